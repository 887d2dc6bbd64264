#include "app/render/OffscreenFrame.hpp"

#include "app/AppFixture.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/Prefs.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace {
struct Pixel {
    int r, g, b;
};

// Draws through the same code as the window, then reads pixels back from the PNG it wrote.
struct OffscreenFrameTest : AppFixture {
    static constexpr int W = 320, H = 180;
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tarnvale-shot-" + std::to_string(::getpid()));
    std::shared_ptr<const Sprite> shot;
    std::filesystem::path assets = Resources::Root();

    void SetUp() override {
        AppFixture::SetUp();
        Screen::width = W;
        Screen::height = H;
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        Resources::SetRoot(assets);
        std::filesystem::remove_all(folder);
        AppFixture::TearDown();
    }
    // Pictures are read from the game's assets again for the next shot.
    void Shoot(int width = W, int height = H) {
        OffscreenFrame frame(width, height);
        ASSERT_EQ(frame.Save((folder / "shot.png").string()), "");
        Resources::SetRoot(folder);
        shot = Resources::Load<Sprite>("shot");
        Resources::SetRoot(assets);
        ASSERT_TRUE(shot);
        ASSERT_EQ(shot->width, width);
        ASSERT_EQ(shot->height, height);
    }
    // x from the left, y from the top.
    Pixel At(int x, int y) const {
        const std::uint8_t* p =
            &shot->pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(shot->width) +
                           static_cast<std::size_t>(x)) *
                          4];
        return {p[0], p[1], p[2]};
    }
};

TEST_F(OffscreenFrameTest, WithoutACameraTheFrameIsBlack) {
    Shoot();
    Pixel p = At(W / 2, H / 2);
    EXPECT_EQ(p.r + p.g + p.b, 0);
}

TEST_F(OffscreenFrameTest, TheSkyIsTheCamerasBackgroundAndTheNearBoxHidesTheFarOne) {
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    camera->backgroundColor = Color::Hex(0x204060);
    MakeBox("Near", {0, 0, 3}, {1, 1, 1}, Color::red());
    MakeBox("Far", {0, 0, 8}, {4, 4, 1}, Color::blue());
    Shoot();
    Pixel sky = At(2, 2);
    EXPECT_EQ(sky.r, 0x20);
    EXPECT_EQ(sky.g, 0x40);
    EXPECT_EQ(sky.b, 0x60);
    Pixel middle = At(W / 2, H / 2);
    EXPECT_GT(middle.r, 100);
    EXPECT_EQ(middle.b, 0);
    Pixel beside = At(W / 2 + 40, H / 2); // outside the near box, inside the far one
    EXPECT_GT(beside.b, 100);
    EXPECT_LT(beside.r, 20); // a touch of the sky's fog, no red
}

TEST_F(OffscreenFrameTest, TheFloorNearTheFeetCoversEveryPixelBelowTheHorizon) {
    // Standing on a tile corner and looking along the grid, tile corners line up on screen
    // so that a tile's two triangles can each have a vertical and a horizontal side.
    struct Spot {
        Vector3 eye;
        float yaw;
    };
    const Spot spots[] = {
        {{0, 1.6f, 0}, 0},       {{3, 1.6f, -2}, 90}, {{-4, 1.6f, 5}, 180},
        {{0.5f, 1.6f, 0.5f}, 0}, {{2, 1.6f, 2}, 45},
    };
    const Color sky = Color::Hex(0x204060);
    for (const Spot& spot : spots) {
        Engine::Reset();
        Camera* camera = MakeCamera(spot.eye, {0, spot.yaw, 0}, 65);
        camera->nearClipPlane = 0.05f;
        camera->backgroundColor = sky;
        MakeBox("Floor", {0, -0.25f, 0}, {40, 0.5f, 40}, Color::green());
        Shoot();
        int bare = 0;
        for (int y = 2 * H / 3; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                Pixel p = At(x, y);
                bare += p.r == 0x20 && p.g == 0x40 && p.b == 0x60;
            }
        EXPECT_EQ(bare, 0) << "from " << ToString(spot.eye) << " turned " << spot.yaw;
    }
}

TEST_F(OffscreenFrameTest, TheCanvasIsDrawnOverTheWorldWithFillsAndLabels) {
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    camera->backgroundColor = Color::black();
    MakeBox("Wall", {0, 0, 3}, {20, 20, 1}, Color::red());
    Canvas* canvas = MakeCanvas("Canvas");
    // At 320 x 180 the 1280 x 720 canvas is drawn at a quarter of its size.
    Image* bar = MakeImage("Bar", canvas->transform, {640, 600}, {1280, 100});
    bar->color = Color::green();
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->SetFillAmount(0.5f);
    RectTransform* labelRect = MakeRect("Label", canvas->transform, {640, 200}, {1000, 200});
    auto* label = labelRect->gameObject->AddComponent<Text>();
    label->text = "MMMMMMMM";
    label->fontSize = 120;
    label->color = Color::white();
    label->alignment = TextAnchor::MiddleCenter;
    Shoot();
    Pixel filled = At(W / 4, 30), unfilled = At(3 * W / 4, 30); // the bar's middle row
    EXPECT_GT(filled.g, 200);
    EXPECT_EQ(filled.r, 0);
    EXPECT_GT(unfilled.r, 100); // the wall shows where the bar is not filled
    int white = 0;
    for (int y = H - 75; y < H - 25; ++y)
        for (int x = 40; x < W - 40; ++x) {
            Pixel p = At(x, y);
            white += p.r > 200 && p.g > 200 && p.b > 200;
        }
    EXPECT_GT(white, 300); // the label's letters
}

TEST_F(OffscreenFrameTest, AScrolledAwayItemIsClippedToItsViewport) {
    MakeCamera({0, 0, 0}, {0, 0, 0})->backgroundColor = Color::black();
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* viewport = MakeRect("Viewport", canvas->transform, {320, 360}, {400, 400});
    viewport->gameObject->AddComponent<RectMask2D>();
    // Half inside the viewport, half outside it.
    Image* item = MakeImage("Item", viewport->transform, {400, 200}, {400, 200});
    item->color = Color::white();
    Shoot();
    // Viewport spans canvas x 120..520 (screen 30..130); the item 200..600 (screen 50..150).
    Pixel inside = At(100, H / 2), outside = At(140, H / 2);
    EXPECT_GT(inside.r, 200);
    EXPECT_EQ(outside.r, 0);
}

// The damage vignette over the whole of a large frame is drawn from its mesh, without reading
// its texels, a coarser one when it is fainter; strong or faint, it must come out as its texels
// filtered over the frame would, to a few 255ths.
TEST_F(OffscreenFrameTest, ALargeSoftPictureLooksAsItsFilteredTexels) {
    constexpr int Width = 1280, Height = 720;
    Screen::width = Width;
    Screen::height = Height;
    const auto picture = Resources::Load<Sprite>("UI/DamageVignette");
    ASSERT_TRUE(picture);
    MakeCamera({0, 0, 0}, {0, 0, 0})->backgroundColor = Color(0.2f, 0.5f, 0.9f);
    Canvas* canvas = MakeCanvas("Canvas");
    Image* vignette = MakeImage("Vignette", canvas->transform, {640, 360}, {1280, 720});
    vignette->spritePath = "UI/DamageVignette";
    vignette->color = Color(0.75f, 0, 0, 0);
    Shoot(Width, Height);
    const std::shared_ptr<const Sprite> under = shot;
    const auto texel = [&](int x, int y) {
        x = std::clamp(x, 0, picture->width - 1);
        y = std::clamp(y, 0, picture->height - 1);
        return static_cast<float>(
                   picture->pixels[(static_cast<std::size_t>(y * picture->width + x)) * 4 + 3]) /
               255;
    };
    for (float alpha : {0.85f, 0.6f, 0.3f}) {
        SCOPED_TRACE(alpha);
        vignette->color = vignette->color.WithAlpha(alpha);
        Shoot(Width, Height);
        int worst = 0, offByMoreThanThree = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const float fx = (static_cast<float>(x) + 0.5f) * picture->width / Width - 0.5f;
                const float fy = (static_cast<float>(y) + 0.5f) * picture->height / Height - 0.5f;
                const int x0 = static_cast<int>(std::floor(fx)),
                          y0 = static_cast<int>(std::floor(fy));
                const float ax = fx - static_cast<float>(x0), ay = fy - static_cast<float>(y0);
                const float a =
                    alpha * ((texel(x0, y0) * (1 - ax) + texel(x0 + 1, y0) * ax) * (1 - ay) +
                             (texel(x0, y0 + 1) * (1 - ax) + texel(x0 + 1, y0 + 1) * ax) * ay);
                const std::uint8_t* below =
                    &under->pixels[(static_cast<std::size_t>(y) * Width + x) * 4];
                const Pixel got = At(x, y);
                const float want[3] = {0.75f * 255 * a + below[0] * (1 - a), below[1] * (1 - a),
                                       below[2] * (1 - a)};
                const int off = static_cast<int>(
                    std::lround(std::max({std::fabs(got.r - want[0]), std::fabs(got.g - want[1]),
                                          std::fabs(got.b - want[2])})));
                worst = std::max(worst, off);
                offByMoreThanThree += off > 3;
            }
        EXPECT_LE(worst, 5);
        EXPECT_LT(offByMoreThanThree, 500) << "of " << Width * Height;
    }
}

TEST_F(OffscreenFrameTest, APressedButtonIsDrawnDarker) {
    MakeCamera({0, 0, 0}, {0, 0, 0})->backgroundColor = Color::black();
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton("Button", canvas->transform, {640, 360}, {400, 200}, clicks);
    Shoot();
    int normal = At(W / 2, H / 2).r;
    EventSystem::PointerDown({W / 2.0f, H / 2.0f});
    Shoot();
    int pressed = At(W / 2, H / 2).r;
    EventSystem::PointerUp({W / 2.0f, H / 2.0f});
    EXPECT_EQ(normal, 255);
    EXPECT_LT(pressed, 220);
    EXPECT_EQ(clicks, 1);
}
} // namespace

namespace {
// Pixels along the middle row that are neither the red box nor the blue sky: the blur of an
// edge drawn at a lower resolution and stretched.
int BlurredAcrossTheMiddle(const OffscreenFrameTest& test) {
    int blurred = 0;
    for (int x = 0; x < OffscreenFrameTest::W; ++x) {
        Pixel p = test.At(x, OffscreenFrameTest::H / 2);
        if (p.r > 30 && p.r < 130) ++blurred;
    }
    return blurred;
}

TEST_F(OffscreenFrameTest, AResolutionScaleDrawsTheWorldSmallerAndStretchesItOverTheFrame) {
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    camera->backgroundColor = Color::blue();
    MakeBox("Box", {0, 0, 3}, {1, 1, 1}, Color::red());
    Shoot();
    const int sharp = BlurredAcrossTheMiddle(*this);
    Prefs::RenderScale.Set(0.5f);
    Shoot();
    EXPECT_GE(BlurredAcrossTheMiddle(*this), sharp + 2) << "each edge of the box blurs";
    EXPECT_GT(At(W / 2, H / 2).r, 100) << "the box is still in the middle";
    for (Pixel corner : {At(0, 0), At(W - 1, H - 1)})
        EXPECT_GT(corner.b, 150) << "the sky reaches every corner";
}

// A still screen is gathered every frame but drawn only when something of it changed; any
// change that shows draws it again.
TEST_F(OffscreenFrameTest, AStillScreenIsNotDrawnAgainAndEveryChangeThatShowsIs) {
    struct Scene {
        Camera* camera;
        BoxRenderer* box;
        Image* bar;
        Text* label;
    };
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        bool drawn;
    };
    const Case cases[] = {
        {"nothing", [](Scene&) {}, false},
        {"a step of time alone", [](Scene&) { Engine::Step(1.0f / 60); }, false},
        {"a part moved",
         [](Scene& s) {
             s.box->transform->localPosition = {0.1f, 0, 3};
         },
         true},
        {"a part's colour", [](Scene& s) { s.box->color = Color::blue(); }, true},
        {"a part hidden", [](Scene& s) { s.box->gameObject->SetActive(false); }, true},
        {"the camera turned",
         [](Scene& s) { s.camera->transform->localRotation = Quaternion::Euler(0, 1, 0); }, true},
        {"the sky's colour", [](Scene& s) { s.camera->backgroundColor = Color::white(); }, true},
        {"a bar filled further", [](Scene& s) { s.bar->SetFillAmount(0.75f); }, true},
        {"a picture's colour", [](Scene& s) { s.bar->color = Color::white(); }, true},
        {"a caption", [](Scene& s) { s.label->text = "MMMMMMMN"; }, true},
        {"a caption's colour", [](Scene& s) { s.label->color = Color::red(); }, true},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        Scene scene{};
        scene.camera = MakeCamera({0, 0, 0}, {0, 0, 0});
        scene.camera->backgroundColor = Color::black();
        scene.box = MakeBox("Wall", {0, 0, 3}, {2, 2, 1}, Color::red());
        Canvas* canvas = MakeCanvas("Canvas");
        scene.bar = MakeImage("Bar", canvas->transform, {640, 600}, {1280, 100});
        scene.bar->color = Color::green();
        scene.bar->type = Image::Type::Filled;
        scene.bar->fillMethod = Image::FillMethod::Horizontal;
        scene.bar->SetFillAmount(0.5f);
        RectTransform* labelRect = MakeRect("Label", canvas->transform, {640, 200}, {1000, 200});
        scene.label = labelRect->gameObject->AddComponent<Text>();
        scene.label->text = "MMMMMMMM";
        scene.label->fontSize = 120;
        OffscreenFrame frame(W, H);
        ASSERT_TRUE(frame.RenderIfChanged()) << c.name; // the first frame is always drawn
        ASSERT_FALSE(frame.RenderIfChanged()) << c.name;
        c.change(scene);
        EXPECT_EQ(frame.RenderIfChanged(), c.drawn) << c.name;
        EXPECT_FALSE(frame.RenderIfChanged()) << c.name << ", once more";
    }
}

// The first frame draws its plain fills with the textured program (the driver has one program
// fewer to build before anything shows); every later one with the plain program. Both must
// give the same bytes: opaque and see-through fills, over the world and beside a label.
TEST_F(OffscreenFrameTest, TheFirstFrameDrawsPlainFillsAsEveryLaterFrameDoes) {
    MakeCamera({0, 0, 0}, {0, 0, 0})->backgroundColor = Color::Hex(0x204060);
    MakeBox("Near", {0, 0, 3}, {1, 1, 1}, Color::red());
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("Opaque", canvas->transform, {320, 200}, {400, 200})->color =
        Color(0.3f, 0.6f, 0.9f, 1);
    MakeImage("SeeThrough", canvas->transform, {640, 360}, {1280, 400})->color =
        Color(0.9f, 0.2f, 0.45f, 0.55f);
    RectTransform* labelRect = MakeRect("Label", canvas->transform, {900, 600}, {600, 150});
    auto* label = labelRect->gameObject->AddComponent<Text>();
    label->text = "MMMM";
    label->fontSize = 80;
    label->color = Color(1, 1, 0.5f, 0.8f);
    OffscreenFrame frame(W, H);
    frame.Render();
    const std::vector<std::uint8_t> first = ReadFramebuffer(W, H);
    frame.Render();
    EXPECT_EQ(ReadFramebuffer(W, H), first);
}

TEST_F(OffscreenFrameTest, AFrameLeftUndrawnStillShowsTheLastOne) {
    MakeCamera({0, 0, 0}, {0, 0, 0})->backgroundColor = Color::Hex(0x204060);
    MakeBox("Near", {0, 0, 3}, {1, 1, 1}, Color::red());
    OffscreenFrame frame(W, H);
    ASSERT_TRUE(frame.RenderIfChanged());
    const std::vector<std::uint8_t> drawn = ReadFramebuffer(W, H);
    ASSERT_FALSE(frame.RenderIfChanged());
    EXPECT_EQ(ReadFramebuffer(W, H), drawn);
    // Asked to draw whatever the screen, it draws.
    frame.Render();
    EXPECT_EQ(ReadFramebuffer(W, H), drawn);
}
} // namespace
