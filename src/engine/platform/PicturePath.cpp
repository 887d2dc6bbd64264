#include "engine/platform/PicturePath.hpp"

#include <deque>
#include <map>

namespace {
struct Numbering {
    std::map<std::string, std::uint32_t, std::less<>> numbers{{"", 0}};
    // A deque, so the texts handed out stay where they are as more come in.
    std::deque<std::string> texts{""};
};

Numbering& Paths() {
    static Numbering paths;
    return paths;
}
} // namespace

std::uint32_t PicturePath::Number(std::string_view path) {
    Numbering& paths = Paths();
    auto it = paths.numbers.find(path);
    if (it != paths.numbers.end()) return it->second;
    const auto id = static_cast<std::uint32_t>(paths.texts.size());
    paths.texts.emplace_back(path);
    paths.numbers.emplace(std::string(path), id);
    return id;
}

const std::string& PicturePath::Text(std::uint32_t id) {
    return Paths().texts[id];
}
