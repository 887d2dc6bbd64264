// Reads every #include under src/ and tests/ and reports each one against the order of the
// libraries and of game/'s folders; fails when there is any.
#include "layers/IncludeOrder.hpp"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    // Exit status 2 means the check could not run, which keeps it apart from 1, an include against
    // the order.
    if (argc != 2) {
        std::cerr << "usage: include_order REPOSITORY\n";
        return 2;
    }
    const fs::path root = argv[1];
    // Takes quoted includes only, with blanks allowed around the #, and captures the path between
    // the quotes. An include behind // does not match, but one on its own line inside a block
    // comment does.
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    int files = 0, broken = 0;
    for (const char* top : {"src", "tests"}) {
        if (!fs::is_directory(root / top)) {
            std::cerr << "include_order: no " << top << "/ under " << root << "\n";
            return 2;
        }
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".hpp")) continue;
            ++files;
            // Violation splits at '/' and expects "src" or "tests" first, so the path is made
            // relative to the root and given forward slashes on every platform.
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch match;
                if (!std::regex_search(line, match, include)) continue;
                if (auto why = IncludeOrder::Violation(file, match[1].str())) {
                    std::cout << file << ":" << number << ": " << match[1] << ": " << *why << "\n";
                    ++broken;
                }
            }
        }
    }
    // Without this, a tree with no sources would report 0 broken includes and pass.
    if (files == 0) {
        std::cerr << "include_order: no C++ files found under " << root << "\n";
        return 2;
    }
    std::cout << "include_order: " << files << " files, " << broken
              << " includes against the order\n";
    return broken == 0 ? 0 : 1;
}
