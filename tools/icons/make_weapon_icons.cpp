// Draws every weapon's icon, assets/WeaponIcons/<id>.png (or under the folder given), from
// the weapon's own model with the game's renderer, so the icons on the shop cards, the weapon
// bar, the profile and the daily reward look like the gun in the player's hands. With --check
// it only compares: it fails when a committed icon no longer looks like its model, is missing,
// or belongs to no weapon.
#include "app/render/ImageFile.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/platform/Resources.hpp"
#include "game/data/WeaponTable.hpp"
#include "game/widgets/GunPreview.hpp"
#include "icons/ClearBackgroundShot.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// The size the shop cards, the weapon bar and the profile are laid out for.
constexpr int IconWidth = 256, IconHeight = 128;
constexpr int Supersample = 4;
// Drivers may round an edge pixel differently; a picture of another model differs by far
// more than this.
constexpr int ChannelTolerance = 40;
constexpr double MostPixelsOff = 0.01;

std::vector<std::uint8_t> DrawIcon(const WeaponData& slot) {
    Engine::Reset();
    Camera* camera =
        GunPreview::BuildSideView(slot.name, slot, static_cast<float>(IconWidth) / IconHeight);
    std::vector<std::uint8_t> pixels =
        ClearBackgroundShot(*camera, IconWidth, IconHeight, Supersample);
    Engine::Reset();
    return pixels;
}

// Why the committed icon does not pass for the one drawn now, or empty.
std::string Compare(const std::string& id, const std::vector<std::uint8_t>& drawn) {
    auto committed = Resources::Load<Sprite>("WeaponIcons/" + id);
    if (!committed) return "missing";
    if (committed->width != IconWidth || committed->height != IconHeight)
        return "is " + std::to_string(committed->width) + " x " +
               std::to_string(committed->height) + ", not " + std::to_string(IconWidth) + " x " +
               std::to_string(IconHeight);
    std::size_t off = 0;
    for (std::size_t i = 0; i < drawn.size(); i += 4)
        for (std::size_t c = 0; c < 4; ++c)
            if (std::abs(drawn[i + c] - committed->pixels[i + c]) > ChannelTolerance) {
                ++off;
                break;
            }
    if (static_cast<double>(off) > MostPixelsOff * IconWidth * IconHeight)
        return std::to_string(off) + " pixels differ from the model's picture";
    return "";
}
} // namespace

int main(int argc, char** argv) {
    bool check = false;
    fs::path folder = Resources::Root();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check")
            check = true;
        else
            folder = arg;
    }
    PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    int problems = 0;
    std::set<fs::path> expected;
    try {
        const WeaponSlots kit = KitWeaponSlots();
        for (const WeaponRow& row : WeaponTable()) {
            const fs::path file = folder / "WeaponIcons" / (std::string(row.id) + ".png");
            expected.insert(file.lexically_normal());
            const std::vector<std::uint8_t> pixels =
                DrawIcon(kit.slots.at(static_cast<std::size_t>(row.slot)));
            if (check) {
                const std::string problem = Compare(row.id, pixels);
                if (problem.empty()) continue;
                std::printf("%s: %s\n", file.c_str(), problem.c_str());
                ++problems;
                continue;
            }
            fs::create_directories(file.parent_path());
            const std::string failure =
                SavePng(file.string(), {IconWidth, IconHeight, pixels.data(), IconWidth * 4});
            if (!failure.empty()) {
                std::printf("%s: %s\n", file.c_str(), failure.c_str());
                ++problems;
            }
        }
    } catch (const std::exception& e) {
        std::printf("no icons drawn: %s\n", e.what());
        return 1;
    }
    if (fs::is_directory(folder / "WeaponIcons"))
        for (const auto& entry : fs::directory_iterator(folder / "WeaponIcons"))
            if (!expected.count(entry.path().lexically_normal())) {
                std::printf("%s: no weapon has this icon\n", entry.path().c_str());
                ++problems;
            }
    if (problems == 0)
        std::printf("%zu weapon icons %s\n", expected.size(),
                    check ? "look like their models" : "drawn");
    return problems == 0 ? 0 : 1;
}
