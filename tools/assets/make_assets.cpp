// Draws every picture of the game into assets/ (or the folder given), all but the weapon
// icons. With --check it only compares: it fails when a committed picture differs from what
// the generator draws now, is missing, or has no row in the table.
#include "assets/Pictures.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
std::vector<unsigned char> EncodePng(const PictureCanvas& canvas) {
    std::vector<unsigned char> bytes;
    // The lambda captures nothing, so that it converts to the C function pointer stb takes; it
    // reaches `bytes` through the context pointer instead. The last argument is the length of a
    // row in bytes.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<unsigned char>*>(context);
            auto* begin = static_cast<unsigned char*>(data);
            out->insert(out->end(), begin, begin + size);
        },
        &bytes, canvas.width(), canvas.height(), 4, canvas.pixels().data(), canvas.width() * 4);
    return bytes;
}

// A file that cannot be opened reads as empty, and so counts as different from the drawn picture.
std::vector<unsigned char> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

int main(int argc, char** argv) {
    bool check = false;
    fs::path folder = TARNVALE_ASSETS_DIR;
    // Arguments may come in either order; of several folders the last one wins.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--check")
            check = true;
        else
            folder = arg;
    }
    int problems = 0, written = 0;
    std::set<fs::path> expected;
    for (const PictureRecipe& recipe : AllPictures()) {
        // A new, clear canvas for each recipe, so nothing carries over from the picture before.
        PictureCanvas canvas(recipe.width, recipe.height);
        recipe.draw(canvas);
        std::vector<unsigned char> png = EncodePng(canvas);
        fs::path file = folder / (recipe.path + ".png");
        // Stored in normal form, as the sweep below looks paths up, because the set compares
        // spelling: "./out/UI/Dot.png" becomes "out/UI/Dot.png".
        expected.insert(file.lexically_normal());
        // Compares encoded bytes, not pixels, so another compression setting would also count as a
        // change. A file that matches is left untouched and keeps its time stamp.
        bool same = fs::exists(file) && ReadFile(file) == png;
        if (same) continue;
        if (check) {
            std::printf("%s: %s\n", file.c_str(),
                        fs::exists(file) ? "differs from the generator" : "missing");
            ++problems;
            continue;
        }
        // An ofstream does not create folders, so they have to exist first.
        fs::create_directories(file.parent_path());
        // The stream is a temporary: it is flushed and closed at the end of this statement.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
        ++written;
    }
    // The weapon icons are drawn from the weapons' models, by make_weapon_icons.
    const fs::path drawnFromModels = (folder / "WeaponIcons").lexically_normal();
    // Runs in both modes, so a stray picture also makes a writing run return 1; it is reported,
    // not deleted. The test for the folder matters because the iterator throws when there is none,
    // as can happen with --check.
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".png" &&
                entry.path().parent_path().lexically_normal() != drawnFromModels &&
                !expected.count(entry.path().lexically_normal())) {
                std::printf("%s: not drawn by the generator\n", entry.path().c_str());
                ++problems;
            }
    if (check) {
        if (problems == 0) std::printf("all %zu pictures match the generator\n", expected.size());
        return problems == 0 ? 0 : 1;
    }
    std::printf("%d of %zu pictures written to %s\n", written, expected.size(), folder.c_str());
    return problems == 0 ? 0 : 1;
}
