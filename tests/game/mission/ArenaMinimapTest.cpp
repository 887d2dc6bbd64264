#include "game/mission/ArenaMinimap.hpp"

#include "engine/core/EngineCore.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {
constexpr float Scale = 2; // panel units per metre

// A wall 8 m long across x and 1 m deep, 10 m ahead of the origin, on a 200 x 200 map.
struct ArenaMinimapScene {
    GameObject* focus = nullptr;
    RectTransform* shapes = nullptr;
    RectTransform* wall = nullptr;

    ArenaMinimapScene() {
        DeferMoments scope;
        GameObject* canvas = GameObject::Create("HUD");
        RectTransform::GetOrAdd(canvas);
        canvas->AddComponent<Canvas>();
        GameObject* panel = GameObject::Create("MinimapPanel", canvas->transform);
        RectTransform::GetOrAdd(panel)->sizeDelta = {200, 200};
        GameObject* root = GameObject::Create("MinimapArena", panel->transform);
        shapes = RectTransform::GetOrAdd(root);
        shapes->StretchToParent();
        GameObject* icons = GameObject::Create("MinimapIcons", panel->transform);
        focus = GameObject::Create("Player");
        auto* map = GameObject::Create("Minimap")->AddComponent<ArenaMinimap>(
            focus->transform, RectTransform::GetOrAdd(icons), nullptr, 100.0f, Scale, shapes);
        wall =
            RectTransform::On(map->AddShape({{0, 1.5f, 10}, {8, 1}, Color::white()})->gameObject);
    }

    // Whether the wall's shape covers the map point (panel units from the map's centre).
    bool WallAt(Vector2 mapPoint) const {
        const Vector2 screen = shapes->ScreenFrame().ToScreen(mapPoint);
        return wall->ScreenFrame().Covers(wall->rect(), screen);
    }
};

struct WallCase {
    const char* name;
    Vector3 focusAt;
    float focusYaw;
    Vector2 wallCentre; // where the map shows the wall's middle
    Vector2 along;      // the way its length runs on the map
};

class ArenaMinimapTest : public ::testing::TestWithParam<WallCase> {
  protected:
    void SetUp() override {
        Engine::Reset();
        Screen::width = 1280;
        Screen::height = 720;
    }
    void TearDown() override { Engine::Reset(); }
};

TEST_P(ArenaMinimapTest, TheMapShowsTheWallWhereTheArenaHasItTurnedWithTheFocus) {
    const WallCase& c = GetParam();
    ArenaMinimapScene scene;
    scene.focus->transform->SetPosition(c.focusAt);
    scene.focus->transform->SetEulerAngles({0, c.focusYaw, 0});
    Engine::Step(1.0f / 60);
    const Vector2 across{-c.along.y, c.along.x};
    EXPECT_TRUE(scene.WallAt(c.wallCentre));
    // 8 m at 2 units a metre: 8 units either way of the middle along the wall, 1 across it.
    EXPECT_TRUE(scene.WallAt(c.wallCentre + c.along * 7));
    EXPECT_TRUE(scene.WallAt(c.wallCentre - c.along * 7));
    EXPECT_FALSE(scene.WallAt(c.wallCentre + c.along * 9));
    EXPECT_FALSE(scene.WallAt(c.wallCentre + across * 2));
    EXPECT_FALSE(scene.WallAt(c.wallCentre - across * 2));
    EXPECT_FALSE(scene.WallAt({0, 0})) << "the player does not stand in it";
}

INSTANTIATE_TEST_SUITE_P(
    Focus, ArenaMinimapTest,
    ::testing::Values(
        WallCase{"AheadAcrossTheWay", {0, 0, 0}, 0, {0, 20}, {1, 0}},
        WallCase{"TurnedRightTheWallIsOnTheLeft", {0, 0, 0}, 90, {-20, 0}, {0, 1}},
        WallCase{"HalfRightItLiesAskew", {0, 0, 0}, 45, {-14.142f, 14.142f}, {0.7071f, 0.7071f}},
        WallCase{"TurnedAroundItIsBehind", {0, 0, 0}, 180, {0, -20}, {1, 0}},
        WallCase{"SteppedForwardItIsNearer", {0, 0, 6}, 0, {0, 8}, {1, 0}},
        WallCase{"SteppedRightItIsToTheLeft", {5, 0, 0}, 0, {-10, 20}, {1, 0}}),
    [](const auto& test) { return std::string(test.param.name); });
} // namespace
