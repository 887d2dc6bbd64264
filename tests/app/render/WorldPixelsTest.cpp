// Faults of the 3D view that only show in the drawn frame: what hides what, fog, the scale of
// textures and the muzzle flash, read back from the offscreen GL frame.
#include "app/AppFixture.hpp"
#include "app/render/OffscreenFrame.hpp"
#include "app/render/ShapeMesh.hpp"
#include "app/render/WorldPass.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/platform/Resources.hpp"
#include "kit/shooter/Prefabs.hpp"
#include "kit/shooter/ShellCasings.hpp"
#include "kit/shooter/ViewModel.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <unistd.h>

// Writes PNG files; the test draws its own texture with it.
#include "app/render/ImageFile.hpp"

namespace {
namespace fs = std::filesystem;

// Channels are ints, so the differences in Distance can go below zero before abs instead of
// wrapping as bytes would.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
    int Distance(Rgb o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

Rgb Of(Color c) {
    // Adding 0.5 rounds to the nearest step; a plain cast would turn 127.99 into 127.
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
            static_cast<int>(c.b * 255 + 0.5f)};
}

// Draws the current scene into a small offscreen frame and keeps a copy of its pixels. At reads
// that copy, so it needs a Draw first and shows the scene as it was then.
struct WorldPixels : AppFixture {
    static constexpr int W = 320, H = 180;
    // Taken when the fixture is constructed, before a test can move the resource root, so that
    // TearDown can put it back for the tests that follow.
    const fs::path assets = Resources::Root();
    std::vector<std::uint8_t> pixels;

    void SetUp() override {
        AppFixture::SetUp();
        // Set after the base set-up, so that nothing done there overrides it, and equal to the
        // size of the frame that Draw makes.
        Screen::width = W;
        Screen::height = H;
    }
    void TearDown() override {
        Resources::SetRoot(assets);
        AppFixture::TearDown();
    }
    void Draw() {
        OffscreenFrame frame(W, H);
        frame.Render();
        // Read while the frame is still alive; it is destroyed when Draw returns.
        pixels = ReadFramebuffer(W, H);
    }
    // x from the left, y from the top.
    Rgb At(int x, int y) const {
        // Four bytes a pixel in rows of W: the middle pixel (160, 90) starts at byte (90 * 320 +
        // 160) * 4 = 115840. The fourth byte is left out of the result.
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * W + x) * 4];
        return {p[0], p[1], p[2]};
    }
};

TEST_F(WorldPixels, ANearCrateHidesAFarEnemyWhicheverIsMadeFirst) {
    for (bool crateFirst : {true, false}) {
        SCOPED_TRACE(crateFirst ? "crate made first" : "enemy made first");
        // Makes a fresh scene with the chosen objects, in the order crateFirst asks for, and
        // returns its middle pixel. The camera looks level at a height of 1.2, straight at the
        // crate's centre with the enemy behind it.
        auto build = [&](bool crate, bool enemy) {
            Engine::Reset();
            MakeCamera({0, 1.2f, 0}, {0, 0, 0})->backgroundColor = Color::black();
            auto makeCrate = [] {
                MakeBox("Crate", {0, 1.2f, 3}, {1.2f, 1.2f, 1.2f}, Color::Hex(0x8a6a3a))->surface =
                    Surface::Crate;
            };
            if (crate && crateFirst) makeCrate();
            if (enemy) {
                GameObject* npc =
                    Instantiate(MakeEnemyTemplate({}), {0, 0, 8}, Quaternion::Euler(0, 180, 0));
                npc->SetActive(true);
            }
            if (crate && !crateFirst) makeCrate();
            Draw();
            return At(W / 2, H / 2);
        };
        const Rgb enemyAlone = build(false, true);
        const Rgb crateAlone = build(true, false);
        const Rgb both = build(true, true);
        // Without this the test could pass with an enemy that never reaches the middle pixel. The
        // comparison after it is exact, so even a slight blend of the two would fail.
        EXPECT_GT(enemyAlone.Distance({0, 0, 0}), 30) << "the enemy stands in the middle";
        EXPECT_EQ(both, crateAlone);
    }
}

TEST_F(WorldPixels, FarWallsTakeTheFogColourAndNearOnesKeepTheirOwn) {
    const Color fog = Color::Hex(0x806a90);
    GameObject* light = GameObject::Create("Light");
    auto* lighting = light->AddComponent<SceneLighting>();
    lighting->fogColor = fog;
    lighting->fogStart = 10;
    lighting->fogEnd = 40;
    // Black differs from the fog, so a far wall that is missing or fades to the background cannot
    // pass for fog.
    MakeCamera({0, 1.5f, 0}, {0, 0, 0})->backgroundColor = Color::black();
    // At 6 m this wall lies before fogStart and the other, at 60 m, beyond fogEnd, so one should
    // get no fog and the other nothing else.
    MakeBox("Near", {-3, 1.5f, 6}, {4, 6, 0.5f}, Color::Hex(0x3050c0));
    MakeBox("Far", {30, 1.5f, 60}, {60, 40, 0.5f}, Color::Hex(0x3050c0));
    Draw();
    EXPECT_LE(At(W - 20, H / 2).Distance(Of(fog)), 3) << "the far wall is the fog";
    EXPECT_GT(At(40, H / 2).Distance(Of(fog)), 60) << "the near wall is itself";
}

// Parts a point light reaches are drawn by programs of their own: where the light adds nothing,
// they must give the same picture, highlight and fog included.
TEST_F(WorldPixels, AFloorAndACrateLookTheSameLitPerVertexOrPerPixel) {
    GameObject* sky = GameObject::Create("Light");
    auto* lighting = sky->AddComponent<SceneLighting>();
    // The sun ahead and low, so its highlight lies on the floor in view; fog over the far half.
    lighting->sunDirection = Vector3{0.2f, -0.5f, -1}.normalized();
    lighting->specular = 1;
    lighting->fogStart = 6;
    lighting->fogEnd = 40;
    MakeCamera({0, 1.5f, 0}, {15, 0, 0})->backgroundColor = Color::black();
    MakeBox("Floor", {0, -0.5f, 20}, {60, 1, 60}, Color::Hex(0xc0b090))->surface = Surface::Sand;
    MakeBox("Crate", {1, 0.6f, 5}, {1.2f, 1.2f, 1.2f}, Color::Hex(0x8a6a3a))->surface =
        Surface::Crate;
    Draw();
    const std::vector<std::uint8_t> perVertex = pixels;
    // Within range of both parts' bounds, so both are drawn per pixel, but under the floor and
    // right under the crate: every face in view turns away from it, and it adds nothing.
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->transform->SetPosition({1, -3, 5});
    lamp->AddComponent<PointLight>()->range = 4.5f;
    Draw();
    int differing = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * W + x) * 4;
            differing += At(x, y).Distance({perVertex[i], perVertex[i + 1], perVertex[i + 2]}) > 3;
        }
    EXPECT_EQ(differing, 0);
    lighting->specular = 0;
    Draw();
    int highlighted = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * W + x) * 4;
            highlighted +=
                At(x, y).Distance({perVertex[i], perVertex[i + 1], perVertex[i + 2]}) > 30;
        }
    EXPECT_GT(highlighted, W * H / 20) << "the highlight shows on the floor";
}

// A lamp lights what it reaches, flat or curved, however far the middle of the part is: in the
// middle of the view is a floor 28 m from the floor's middle, or a crate or a ball standing on
// it, with the lamp before it.
struct LampCase {
    const char* name;
    std::optional<PartShape> standing;
};
class LampLit : public WorldPixels, public ::testing::WithParamInterface<LampCase> {};

TEST_P(LampLit, ALampBrightensThePartBeforeItAndNothingBeyondItsRange) {
    const LampCase& c = GetParam();
    const Vector3 spot{20, 0, 20};
    MakeCamera(spot + Vector3(0, 3, -3), {45, 0, 0})->backgroundColor = Color::black();
    MakeBox("Floor", {0, -0.5f, 0}, {60, 1, 60}, Color::Hex(0x606060));
    if (c.standing)
        MakeBox("Part", spot + Vector3(0, 0.4f, 0), Vector3::one() * 0.8f, Color::Hex(0x808080))
            ->shape = *c.standing;
    Draw();
    const Rgb dark = At(W / 2, H / 2), farFloor = At(W / 2, 4);
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->transform->SetPosition(spot + Vector3(0, 1, -1.2f));
    lamp->AddComponent<PointLight>()->range = 3;
    Draw();
    const Rgb lit = At(W / 2, H / 2);
    EXPECT_GT(lit.r + lit.g + lit.b, dark.r + dark.g + dark.b + 30);
    EXPECT_EQ(At(W / 2, 4), farFloor) << "the floor beyond its range stays as it was";
}

INSTANTIATE_TEST_SUITE_P(Cases, LampLit,
                         ::testing::Values(LampCase{"floor", std::nullopt},
                                           LampCase{"crate", PartShape::Box},
                                           LampCase{"ball", PartShape::Sphere}),
                         [](const auto& test) { return std::string(test.param.name); });

// Where no camera draws, the frame is black, also after a frame a camera filled whole.
TEST_F(WorldPixels, WhatNoCameraCoversIsClearedEvenAfterAFrameOneCoveredWhole) {
    Camera* camera = MakeCamera({0, 1.5f, 0}, {0, 0, 0});
    camera->backgroundColor = Color::Hex(0xc04020);
    OffscreenFrame frame(W, H);
    frame.Render();
    pixels = ReadFramebuffer(W, H);
    EXPECT_EQ(At(W - 10, H / 2), Of(camera->backgroundColor)) << "the camera fills the frame";
    camera->rect = {0, 0, 0.5f, 1};
    frame.Render();
    pixels = ReadFramebuffer(W, H);
    EXPECT_EQ(At(10, H / 2), Of(camera->backgroundColor));
    EXPECT_EQ(At(W - 10, H / 2), (Rgb{0, 0, 0})) << "the right half has no camera";
}

// More parts of one shape and surface than one draw takes: each must still be drawn in its own
// place and colour, the last draw's few too.
TEST_F(WorldPixels, AWallOfMorePartsThanOneDrawTakesShowsEachInItsPlaceAndColour) {
    constexpr int Columns = 31, Rows = 14;
    static_assert(Columns * Rows > 2 * ShapeMesh::PartsPerDraw);
    constexpr float Distance = 10, CellWidth = 0.6f, CellHeight = 0.75f;
    MakeCamera({0, 0, 0}, {0, 0, 0})->backgroundColor = Color::black();
    const auto colourOf = [](int i) { return Rgb{(i % 32) * 8, (i / 32) * 16 + 8, 200}; };
    for (int i = 0; i < Columns * Rows; ++i) {
        const float x = (static_cast<float>(i % Columns) - (Columns - 1) / 2.0f) * CellWidth;
        const float y = (static_cast<float>(i / Columns) - (Rows - 1) / 2.0f) * CellHeight;
        const Rgb c = colourOf(i);
        BoxRenderer* box = MakeBox("Part", {x, y, Distance}, {0.5f, 0.6f, 0.1f},
                                   Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f));
        box->unlit = true;
    }
    Draw();
    // Where each part's middle falls on the screen, through the camera's 60 degrees.
    const float halfHeight = Distance * std::tan(Mathf::PI / 6);
    const float halfWidth = halfHeight * W / H;
    int wrong = 0;
    for (int i = 0; i < Columns * Rows; ++i) {
        const float x = (static_cast<float>(i % Columns) - (Columns - 1) / 2.0f) * CellWidth;
        const float y = (static_cast<float>(i / Columns) - (Rows - 1) / 2.0f) * CellHeight;
        const int px = static_cast<int>(W / 2.0f * (1 + x / halfWidth));
        const int py = static_cast<int>(H / 2.0f * (1 - y / halfHeight));
        if (At(px, py).Distance(colourOf(i)) > 3) {
            ++wrong;
            ADD_FAILURE() << "part " << i << " at " << px << ", " << py;
        }
        if (wrong > 5) break;
    }
}

// The driver builds a program on its first draw, which in play would be a hitch: the first
// frame of a scene draws every kind of solid part with every number of lights first.
TEST_F(WorldPixels, NoProgramOfTheSolidPartsIsMadeAfterTheFirstFrame) {
    MakeCamera({0, 1.5f, 0}, {10, 0, 0})->backgroundColor = Color::black();
    MakeBox("Floor", {0, -0.5f, 10}, {20, 1, 20}, Color::white());
    MakeBox("Barrel", {1, 0.5f, 4}, {0.6f, 0.6f, 1}, Color::white())->shape = PartShape::Cylinder;
    OffscreenFrame frame(W, H);
    frame.Render();
    const WorldPass& world = *frame.frame().world();
    const int made = world.litProgramsMade();
    EXPECT_GT(made, 0);
    for (int lamps = 1; lamps <= WorldDrawList::MaxLights + 1; ++lamps) {
        GameObject* lamp = GameObject::Create("Lamp");
        lamp->transform->SetPosition({static_cast<float>(lamps) - 2, 1, 4});
        lamp->AddComponent<PointLight>();
        frame.Render();
        EXPECT_EQ(world.litProgramsMade(), made) << lamps << " lamps";
    }
}

struct StripeCase {
    const char* name;
    float wallLength;
    float tileMetres;
};
class TextureScale : public WorldPixels, public ::testing::WithParamInterface<StripeCase> {
  public:
    // The process id keeps test processes running side by side from sharing, and deleting, one
    // another's folder.
    const fs::path folder =
        fs::temp_directory_path() / ("tarnvale-stripes-" + std::to_string(::getpid()));
    void TearDown() override {
        fs::remove_all(folder);
        WorldPixels::TearDown();
    }
    // Textures/Brick as one white and one black stripe, side by side.
    void UseStripedBrick() {
        constexpr int Size = 64;
        // All 255 is opaque white. The loops clear red, green and blue in the right half and leave
        // alpha alone, so the black stripe is opaque too.
        std::vector<std::uint8_t> rgba(Size * Size * 4, 255);
        for (int y = 0; y < Size; ++y)
            for (int x = Size / 2; x < Size; ++x)
                for (int c = 0; c < 3; ++c)
                    rgba[(y * Size + x) * 4 + c] = 0;
        fs::create_directories(folder / "Textures");
        ASSERT_EQ(
            SavePng((folder / "Textures/Brick.png").string(), {Size, Size, rgba.data(), Size * 4}),
            "");
        // Must come before the wall is drawn, so that its texture is looked up in the temporary
        // folder.
        Resources::SetRoot(folder);
    }
};

TEST_P(TextureScale, AWallRepeatsItsTextureOncePerTileWhateverItsLength) {
    const StripeCase& c = GetParam();
    UseStripedBrick();
    // Far enough back that the longest wall fits in the view.
    MakeCamera({0, 1.5f, 0}, {0, 0, 0})->backgroundColor = Color::Hex(0x808080);
    BoxRenderer* wall = MakeBox("Wall", {0, 1.5f, 10}, {c.wallLength, 3, 0.5f}, Color::white());
    wall->surface = Surface::Brick;
    wall->tileMetres = c.tileMetres;
    wall->unlit = true;
    Draw();
    int changes = 0;
    // Column 0 is sky, whose red is exactly 128, so this starts as dark and a white stripe at the
    // wall's left end counts as a change.
    bool wasLight = At(0, H / 2).r > 128;
    for (int x = 1; x < W; ++x) {
        Rgb p = At(x, H / 2);
        if (p == Rgb{0x80, 0x80, 0x80}) continue; // the sky beside the wall
        bool light = p.r > 128;
        changes += light != wasLight;
        wasLight = light;
    }
    // Two changes a repeat, give or take the wall's two ends.
    const int expected = static_cast<int>(c.wallLength / c.tileMetres * 2);
    EXPECT_NEAR(changes, expected, 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextureScale,
                         ::testing::Values(StripeCase{"short", 4, 2}, StripeCase{"long", 16, 2},
                                           StripeCase{"longCoarse", 16, 4}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(WorldPixels, TheMuzzleFlashShowsForAShotAndNotAfter) {
    MakeBox("Floor", {0, -0.5f, 0}, {60, 1, 60}, Color::Hex(0x303030));
    PlayerParts parts = MakePlayer();
    parts.camera->GetComponent<Camera>()->backgroundColor = Color::black();
    // The gun is ready once it has been drawn.
    for (int i = 0; i < 60; ++i)
        Engine::Step(1.0f / 60);
    auto bright = [&] {
        Draw();
        int count = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                Rgb p = At(x, y);
                count += p.r > 200 && p.g > 140;
            }
        return count;
    };
    const int before = bright();
    Input::SetButton("Fire1", true);
    Engine::Step(1.0f / 60);
    Input::SetButton("Fire1", false);
    Engine::Step(1.0f / 60);
    const int during = bright();
    for (int i = 0; i < 60; ++i)
        Engine::Step(1.0f / 60);
    const int after = bright();
    EXPECT_GT(during, before + 20);
    EXPECT_LE(after, before + 2);
}

// The player in hand on black, standing on a floor that takes no pixels, with no spent cases
// flying about: only the weapon and the hands draw.
struct GunPixels : WorldPixels {
    PlayerParts parts;
    void SetUp() override {
        WorldPixels::SetUp();
        GameObject* floor = GameObject::Create("Floor");
        floor->transform->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {60, 1, 60};
        parts = MakePlayer();
        parts.camera->GetComponent<Camera>()->backgroundColor = Color::black();
        FindObjectOfType<ShellCasings>()->poolSize = 0;
        Steps(60);
    }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Step(1.0f / 60);
    }
    // Pixels that are not the background, and the mean row of them.
    std::vector<bool> Mask() const {
        std::vector<bool> mask(static_cast<std::size_t>(W * H));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                mask[static_cast<std::size_t>(y * W + x)] = At(x, y).Distance({0, 0, 0}) > 6;
        return mask;
    }
    static float MeanRow(const std::vector<bool>& mask) {
        double sum = 0, count = 0;
        for (std::size_t i = 0; i < mask.size(); ++i)
            if (mask[i]) {
                sum += static_cast<double>(i / W);
                ++count;
            }
        return count > 0 ? static_cast<float>(sum / count) : -1;
    }
    static int Differing(const std::vector<bool>& a, const std::vector<bool>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            n += a[i] != b[i];
        return n;
    }
};

TEST_F(GunPixels, TheGunDrawsKickedUpTheFrameAfterAShotAndAsBeforeOnceItHasRecovered) {
    Draw();
    const std::vector<bool> idle = Mask();
    ASSERT_GT(std::count(idle.begin(), idle.end(), true), 500) << "the gun is in view";
    Input::SetButton("Fire1", true);
    Engine::Step(1.0f / 60);
    Input::SetButton("Fire1", false);
    Engine::Step(1.0f / 60);
    Draw();
    const std::vector<bool> kicked = Mask();
    EXPECT_GT(Differing(idle, kicked), 200);
    EXPECT_LT(MeanRow(kicked), MeanRow(idle) - 1) << "it kicks up the view";
    const float recovery = ViewModel::RecoverySeconds(parts.weapons->Current());
    Steps(static_cast<int>(std::ceil(recovery * 60)));
    Draw();
    EXPECT_LE(Differing(idle, Mask()), 2);
}

// What stands right in front of the player, solid or blended over the world, is still behind
// the gun.
enum class InFront { Wall, SeeThroughWall, Billboard };
class GunBehind : public GunPixels, public ::testing::WithParamInterface<InFront> {};

TEST_P(GunBehind, WhatThePlayerStandsAgainstNeverCutsIntoTheGun) {
    Draw();
    const std::vector<bool> gun = Mask();
    const std::vector<std::uint8_t> alone = pixels;
    // Face to it, as close as the player's body lets it come.
    const Vector3 at{0, 1.5f, 0.32f + 0.05f};
    const Color red = Color::Hex(0xd03030);
    if (GetParam() == InFront::Billboard) {
        GameObject* sign = GameObject::Create("Sign");
        sign->transform->SetPosition(at);
        auto* billboard = sign->AddComponent<BillboardRenderer>();
        billboard->size = {4, 3};
        billboard->color = red;
    } else {
        MakeBox("Wall", at, {4, 3, 0.1f}, GetParam() == InFront::Wall ? red : red.WithAlpha(0.6f));
    }
    Draw();
    int wallPixels = 0, changedGunPixels = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * W + x);
            const Rgb before{alone[i * 4], alone[i * 4 + 1], alone[i * 4 + 2]};
            if (gun[i])
                changedGunPixels += At(x, y).Distance(before) > 6;
            else
                wallPixels += At(x, y).r > 60;
        }
    EXPECT_GT(wallPixels, W * H / 4) << "it fills the view around the gun";
    EXPECT_EQ(changedGunPixels, 0);
}

std::string NameOf(const ::testing::TestParamInfo<InFront>& test) {
    const char* const names[] = {"Wall", "SeeThroughWall", "Billboard"};
    return names[static_cast<int>(test.param)];
}

INSTANTIATE_TEST_SUITE_P(Cases, GunBehind,
                         ::testing::Values(InFront::Wall, InFront::SeeThroughWall,
                                           InFront::Billboard),
                         NameOf);
} // namespace
