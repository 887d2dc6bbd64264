// What an opaque plain panel over the whole frame hides (a loading cover) is left undrawn, its
// pictures not even loaded until they show; whatever lets any of it through draws it as ever.
#include "app/render/OffscreenFrame.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/ui/UiBuilder.hpp"

#include "app/AppFixture.hpp"
#include "engine/platform/TempFolder.hpp"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <functional>

namespace {
constexpr int W = 320, H = 180;

// One way to alter a full, opaque, plain cover, and whether it should still hide what lies
// beneath.
struct Cover {
    const char* name;
    std::function<void(Image&)> make;
    bool hides;
};

struct CoveredItems : AppFixture, ::testing::WithParamInterface<Cover> {
    TempFolder folder;
    // Resources' root is shared by the whole process, so the one in use is kept here and put back
    // in TearDown for later tests.
    std::filesystem::path originalRoot = Resources::Root();
    CapturingLogSink log;

    void SetUp() override {
        AppFixture::SetUp();
        Screen::width = W;
        Screen::height = H;
        // Fully opaque, so the case with a picture on the cover shows that having a picture is
        // enough to stop it hiding things, even with no see-through texel.
        const unsigned char texel[4] = {200, 40, 40, 255};
        for (const char* name : {"Beneath.png", "Opaque.png"})
            ASSERT_NE(stbi_write_png((folder / name).c_str(), 1, 1, 4, texel, 4), 0);
        Resources::SetRoot(folder.path);
    }
    void TearDown() override {
        Resources::SetRoot(originalRoot);
        AppFixture::TearDown();
    }
};

// Whether the picture beneath was loaded is learnt from the log: its file is deleted between two
// frames, and the second frame uncovers it. A picture already loaded needs no file, while one left
// out of the first frame is looked for now and its failure logged.
TEST_P(CoveredItems, AreLeftOutOnlyWhereNothingOfThemShows) {
    Canvas* canvas = UiBuilder::RootCanvas("Canvas", 0);
    Image* beneath = UiBuilder::Panel("Beneath", canvas->transform, Place::Fill(), Color::white());
    beneath->spritePath = "Beneath";
    UiBuilder::Label("BeneathText", canvas->transform, Place::Fill(), "HIDDEN", 40,
                     TextAnchor::MiddleCenter);
    Image* cover =
        UiBuilder::Panel("Cover", canvas->transform, Place::Fill(), Color(0.1f, 0.2f, 0.3f, 1));
    GetParam().make(*cover);
    // Sorted over the cover's canvas, so it must be drawn in every case, whether or not the cover
    // hides what is below.
    Canvas* above = UiBuilder::RootCanvas("Above", 1);
    UiBuilder::Panel("AbovePlate", above->transform, Place::Centered({0, 0}, {200, 100}),
                     Color::green());
    OffscreenFrame frame(W, H);
    frame.Render();
    const std::vector<std::uint8_t> pixels = ReadFramebuffer(W, H);
    // Four bytes a pixel: (90 * 320 + 160) * 4 = 115840, and the next byte is its green. The 200 x
    // 100 plate reaches well past this point.
    const std::size_t middle = (static_cast<std::size_t>(H / 2) * W + W / 2) * 4;
    EXPECT_EQ(pixels[middle + 1], 255) << "what is over the cover is drawn";
    // Loaded while covered, the picture stays; left out, it is looked for only now.
    std::filesystem::remove(folder / "Beneath.png");
    cover->gameObject->SetActive(false);
    frame.Render();
    EXPECT_EQ(log.Contains("Could not load the picture"), GetParam().hides);
}

INSTANTIATE_TEST_SUITE_P(
    Covers, CoveredItems,
    ::testing::Values(Cover{"OpaqueOverEverything", [](Image&) {}, true},
                      Cover{"SeeThrough", [](Image& cover) { cover.color.a = 0.9f; }, false},
                      Cover{"ShortOfAnEdge",
                            [](Image& cover) {
                                // Four units narrower than the canvas, which leaves a strip at the
                                // side where things beneath show.
                                UiBuilder::RectOf(cover.gameObject)->sizeDelta = {-4, 0};
                            },
                            false},
                      Cover{"Turned",
                            [](Image& cover) {
                                // A turned rectangle cannot cover an upright one of its own size,
                                // so corners of the frame stay open.
                                cover.transform->localRotation = Quaternion::Euler({0, 0, 10});
                            },
                            false},
                      Cover{"APicture", [](Image& cover) { cover.spritePath = "Opaque"; }, false}),
    [](const auto& test) { return std::string(test.param.name); });
} // namespace
