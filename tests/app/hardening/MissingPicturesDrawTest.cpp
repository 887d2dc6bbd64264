// The renderer meets pictures the assets folder lacks: the home screen and a level are still
// drawn, with plain plates where the pictures would be. The world's textures are kept.
#include "app/AppFixture.hpp"
#include "app/render/OffscreenFrame.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Resources.hpp"
#include "game/data/BuildIndex.hpp"
#include "game/scenes/GameScenes.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;

struct MissingPicturesDraw : AppFixture, ::testing::WithParamInterface<int> {
    static constexpr int W = 640, H = 360;
    const fs::path assets = Resources::Root();
    const fs::path folder =
        fs::temp_directory_path() / ("tarnvale-no-assets-" + std::to_string(::getpid()));

    void SetUp() override {
        AppFixture::SetUp();
        Screen::width = W;
        Screen::height = H;
        fs::create_directories(folder / "empty");
        // The world's textures stay: they cover nearly every pixel of a level, so without them
        // every pixel would change; what is checked here is the pictures on the screens.
        fs::copy(assets / "Textures", folder / "empty" / "Textures");
    }
    void TearDown() override {
        Resources::SetRoot(assets);
        fs::remove_all(folder);
        AppFixture::TearDown();
    }

    // Draws the scene at the build index with the pictures of the folder and reads the frame
    // back.
    std::vector<std::uint8_t> Draw(int buildIndex, const fs::path& pictures) {
        Engine::Reset();
        InstallGameScenes();
        Resources::SetRoot(pictures);
        // Levels are entered from the menu, which brings the game manager.
        SceneManager::LoadSceneNow(BuildIndex::Menu);
        if (buildIndex != BuildIndex::Menu) SceneManager::LoadSceneNow(buildIndex);
        for (int i = 0; i < 10; ++i)
            Engine::Step(1.0f / 60);
        OffscreenFrame frame(W, H);
        EXPECT_EQ(frame.Save((folder / "shot.png").string()), "");
        Resources::SetRoot(folder);
        auto picture = Resources::Load<Sprite>("shot");
        return picture ? picture->pixels : std::vector<std::uint8_t>{};
    }
};

TEST_P(MissingPicturesDraw, EverythingButThePicturesIsDrawnAllTheSame) {
    const std::vector<std::uint8_t> with = Draw(GetParam(), assets);
    const std::vector<std::uint8_t> without = Draw(GetParam(), folder / "empty");
    ASSERT_EQ(with.size(), static_cast<std::size_t>(W * H * 4));
    ASSERT_EQ(without.size(), with.size());
    int changed = 0;
    for (std::size_t i = 0; i < with.size(); i += 4)
        if (with[i] != without[i] || with[i + 1] != without[i + 1] || with[i + 2] != without[i + 2])
            ++changed;
    EXPECT_GT(changed, 0) << "no picture was missed";
    // Pictures cover part of the screen; the rest (panels, texts, the world) is unchanged.
    EXPECT_LT(changed, W * H / 2);
}

INSTANTIATE_TEST_SUITE_P(Scenes, MissingPicturesDraw,
                         ::testing::Values(BuildIndex::Menu, BuildIndex::FirstLevel),
                         [](const auto& test) {
                             return test.param == BuildIndex::Menu ? "Menu" : "FirstLevel";
                         });
} // namespace
