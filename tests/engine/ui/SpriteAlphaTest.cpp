#include "UiFixture.hpp"

#include "../platform/TempFolder.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/Resources.hpp"

#include <cstdint>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {
// A 2 x 2 picture: the top row opaque, the bottom row clear.
struct SpriteAlpha : UiFixture {
    TempFolder folder;
    std::filesystem::path originalRoot = Resources::Root();

    void SetUp() override {
        UiFixture::SetUp();
        Resources::SetRoot(folder.path);
        std::vector<std::uint8_t> pixels = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0};
        ASSERT_NE(stbi_write_png((folder / "Half.png").c_str(), 2, 2, 4, pixels.data(), 8), 0);
    }
    void TearDown() override {
        Resources::SetRoot(originalRoot);
        UiFixture::TearDown();
    }
};
} // namespace

TEST_F(SpriteAlpha, ClearPixelsOfTheSpriteLetTapsThrough) {
    Canvas* canvas = MakeCanvas("Canvas");
    int underClicks = 0, roundClicks = 0;
    MakeButton("Under", canvas->transform, {640, 360}, {400, 400}, underClicks);
    Button* round = MakeButton("Round", canvas->transform, {640, 360}, {200, 200}, roundClicks);
    auto* image = round->GetComponent<Image>();
    image->spritePath = "Half";
    image->alphaHitTestMinimumThreshold = 0.5f;

    EXPECT_EQ(EventSystem::Click({640, 400}), round->gameObject); // upper half: opaque
    EXPECT_EQ(EventSystem::Click({640, 320})->name, "Under");     // lower half: clear

    CapturingLogSink log;
    image->spritePath = "Missing";
    EXPECT_EQ(EventSystem::Click({640, 320}), round->gameObject); // unknown alpha counts as opaque
    EventSystem::Click({640, 320});
    EXPECT_EQ(log.CountErrors(), 1u); // the missing picture is reported once, not per tap
}
