/*
 * Checks where a minimap places the icons of marked objects, when it shows them and which system
 * they belong to. BuildMinimap lays out the panel, the icon template, the focus and the system;
 * Marked then creates an object that registers with the current system and so gets an icon under
 * the panel. IconsOf finds that icon again through its target. Build the scene before marking
 * objects, because registration happens during creation, and step frames before reading positions
 * or visibility. The current system is shared state, so the fixture resets the engine before and
 * after each test.
 */
#include "game/mission/MinimapSystem.hpp"

#include "engine/core/EngineCore.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
constexpr float FrameSeconds = 1.0f / 60;
const char* const TemplatePicture = "Minimap/Enemy";
// This text and the next are compared whole with the captured log lines, so they must match the
// system's wording exactly.
const char* const NoTemplateMessage = "Icon prefab is null, aborting icon construction.";
const char* const NotRegisteredMessage =
    "Trying to unregister icon that is not registered, how did this happen?";

// Plain pointers to objects living in the engine's world. iconTemplate stays null when the scene
// is built without a template.
struct MinimapScene {
    GameObject* focus = nullptr;
    RectTransform* panel = nullptr;
    MinimapIcon* iconTemplate = nullptr;
    MinimapSystem* system = nullptr;
};

// A HUD canvas with a 200 x 200 map panel, the icon template parked under an inactive holder,
// the focus at the origin and the system.
MinimapScene BuildMinimap(float scale = 1, bool withTemplate = true) {
    DeferMoments scope;
    MinimapScene scene;
    GameObject* canvas = GameObject::Create("HUD");
    RectTransform::GetOrAdd(canvas);
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("MinimapPanel", canvas->transform);
    scene.panel = RectTransform::GetOrAdd(panel);
    scene.panel->sizeDelta = {200, 200};
    if (withTemplate) {
        GameObject* holder = GameObject::Create("Templates");
        // The holder is switched off rather than the template, so the template is out of sight
        // while its own active flag stays true.
        holder->SetActive(false);
        GameObject* icon = GameObject::Create("MinimapIcon", holder->transform);
        RectTransform::GetOrAdd(icon)->sizeDelta = {12, 12};
        auto* image = icon->AddComponent<Image>();
        image->spritePath = TemplatePicture;
        scene.iconTemplate = icon->AddComponent<MinimapIcon>();
    }
    scene.focus = GameObject::Create("Player");
    // 100 is the radius in panel units, half the width of the 200-unit panel. The scale multiplies
    // world distance before it is compared with that radius.
    scene.system = GameObject::Create("Minimap")->AddComponent<MinimapSystem>(
        scene.focus->transform, scene.panel, scene.iconTemplate, 100.0f, scale);
    return scene;
}

// The object has registered by the time this returns, without a frame being stepped: the look test
// reads its icon straight away, and the test without a template finds its log line.
GameObject* Marked(const std::string& name, Vector3 at, MinimapObject::Config config = {}) {
    DeferMoments scope;
    GameObject* go = GameObject::Create(name);
    go->transform->SetPosition(at);
    go->AddComponent<MinimapObject>(config);
    return go;
}

// Every icon under the map panel that stands for obj, oldest first.
std::vector<MinimapIcon*> IconsOf(const MinimapScene& scene, const GameObject* obj) {
    std::vector<MinimapIcon*> icons;
    for (int i = 0; i < scene.panel->transform->childCount(); ++i) {
        auto* icon = scene.panel->transform->GetChild(i)->gameObject->GetComponent<MinimapIcon>();
        // The panel's children may lack an icon component, and an icon may lack a target, so both
        // are tested before the target is followed.
        if (icon && icon->target && icon->target->gameObject == obj) icons.push_back(icon);
    }
    return icons;
}

// Takes the newest icon, because an object that was disabled and enabled again still has its old
// one under the panel. Returns null if there is none, so callers assert before using it.
MinimapIcon* IconOf(const MinimapScene& scene, const GameObject* obj) {
    const std::vector<MinimapIcon*> icons = IconsOf(scene, obj);
    return icons.empty() ? nullptr : icons.back();
}

Vector2 MapPosition(const MinimapIcon* icon) {
    return RectTransform::On(icon->gameObject)->anchoredPosition;
}

class MinimapTest : public ::testing::Test {
  protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override {
        Engine::Reset();
        // The scene test's build list holds lambdas that refer to its local vectors, so they must
        // not stay callable after the test ends.
        SceneManager::SetBuildList({});
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Step(FrameSeconds);
    }
};

struct RadiusCase {
    const char* name;
    float scale;
    // In world units along the focus's forward axis, whereas expected is in panel units, after
    // scaling.
    float distanceAhead;
    Vector2 expected;
    bool visible;
};

class MinimapRadius : public MinimapTest, public ::testing::WithParamInterface<RadiusCase> {};

TEST_P(MinimapRadius, IconsShowStrictlyInsideTheRadiusInPanelUnits) {
    const RadiusCase& c = GetParam();
    MinimapScene scene = BuildMinimap(c.scale);
    GameObject* enemy = Marked("Enemy", {0, 0, c.distanceAhead});
    // Visibility trails placement by one frame: the first frame places the icon, the second
    // settles whether it is active.
    Frames(2);
    MinimapIcon* icon = IconOf(scene, enemy);
    ASSERT_NE(icon, nullptr);
    EXPECT_NEAR(MapPosition(icon).x, c.expected.x, 1e-4f);
    EXPECT_NEAR(MapPosition(icon).y, c.expected.y, 1e-4f);
    EXPECT_EQ(icon->gameObject->activeSelf(), c.visible);
}

// The comparison is strict: 49 * 2 = 98 is shown, while 50 * 2 = 100 lies on the edge and is
// hidden. Hidden icons are still placed, and without clamping, so 60 * 2 gives 120.
INSTANTIATE_TEST_SUITE_P(Cases, MinimapRadius,
                         ::testing::Values(RadiusCase{"justInside", 1, 99, {0, 99}, true},
                                           RadiusCase{"onTheEdge", 1, 100, {0, 100}, false},
                                           RadiusCase{"doubledInside", 2, 49, {0, 98}, true},
                                           RadiusCase{"doubledOnTheEdge", 2, 50, {0, 100}, false},
                                           RadiusCase{"doubledBeyond", 2, 60, {0, 120}, false}),
                         [](const auto& test) { return std::string(test.param.name); });

struct FocusCase {
    const char* name;
    Vector3 focusPosition;
    Vector3 focusAngles;
    Vector3 focusScale;
    Vector3 object;
    // The object's position in the focus's local space, with local x as panel x and local z as
    // panel y. Height is dropped.
    Vector2 expected;
};

class MinimapFocus : public MinimapTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(MinimapFocus, TheMapTurnsMovesAndScalesWithTheFocus) {
    const FocusCase& c = GetParam();
    MinimapScene scene = BuildMinimap();
    scene.focus->transform->SetPosition(c.focusPosition);
    scene.focus->transform->SetEulerAngles(c.focusAngles);
    scene.focus->transform->localScale = c.focusScale;
    GameObject* enemy = Marked("Enemy", c.object);
    // One frame is enough here, since only the position is read and not the visibility.
    Frames(1);
    MinimapIcon* icon = IconOf(scene, enemy);
    ASSERT_NE(icon, nullptr);
    EXPECT_NEAR(MapPosition(icon).x, c.expected.x, 1e-4f);
    EXPECT_NEAR(MapPosition(icon).y, c.expected.y, 1e-4f);
}

// With the focus at {3, 0, 4}, an object at {0, 0, 10} lands at {0 - 3, 10 - 4} = {-3, 6}. A focus
// scaled by 2 halves the distance, 10 to 5. After a right turn of 90 degrees, what was ahead lies
// to the left, hence {-10, 0}.
INSTANTIATE_TEST_SUITE_P(
    Cases, MinimapFocus,
    ::testing::Values(
        FocusCase{"ahead", {}, {}, Vector3::one(), {0, 0, 10}, {0, 10}},
        FocusCase{"turnedRight", {}, {0, 90, 0}, Vector3::one(), {0, 0, 10}, {-10, 0}},
        FocusCase{"turnedLeft", {}, {0, -90, 0}, Vector3::one(), {0, 0, 10}, {10, 0}},
        FocusCase{"turnedAround", {}, {0, 180, 0}, Vector3::one(), {0, 0, 10}, {0, -10}},
        FocusCase{"toTheRight", {}, {}, Vector3::one(), {4, 0, 0}, {4, 0}},
        FocusCase{"focusMoved", {3, 0, 4}, {}, Vector3::one(), {0, 0, 10}, {-3, 6}},
        FocusCase{"focusScaled", {}, {}, {2, 2, 2}, {0, 0, 10}, {0, 5}},
        FocusCase{"above", {}, {}, Vector3::one(), {0, 25, 0}, {0, 0}},
        FocusCase{"below", {}, {}, Vector3::one(), {0, -8, 0}, {0, 0}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(MinimapTest, AnIconAppearsOneFrameAfterItsObjectComesInsideTheRadius) {
    MinimapScene scene = BuildMinimap();
    GameObject* enemy = Marked("Enemy", {0, 0, 150});
    Frames(2);
    MinimapIcon* icon = IconOf(scene, enemy);
    ASSERT_NE(icon, nullptr);
    ASSERT_FALSE(icon->gameObject->activeSelf());

    // The frame after the move already places the icon at 40 but leaves it hidden; the next one
    // shows it.
    enemy->transform->SetPosition({0, 0, 40});
    Frames(1);
    EXPECT_FALSE(icon->gameObject->activeSelf());
    EXPECT_NEAR(MapPosition(icon).y, 40, 1e-4f); // placed while hidden
    Frames(1);
    EXPECT_TRUE(icon->gameObject->activeSelf());

    // Leaving has the same delay: at 150 the icon stays active for one more frame.
    enemy->transform->SetPosition({0, 0, 150});
    Frames(1);
    EXPECT_TRUE(icon->gameObject->activeSelf());
    Frames(1);
    EXPECT_FALSE(icon->gameObject->activeSelf());
}

TEST_F(MinimapTest, ReenablingAnObjectGivesItAFreshIconAndLeavesTheOldOneInactive) {
    MinimapScene scene = BuildMinimap();
    GameObject* enemy = Marked("Enemy", {0, 0, 10});
    Frames(1);
    // Captures from before the disable, so a complaint of any level while unregistering or
    // registering again fails the test.
    CapturingLogSink log;
    enemy->SetActive(false);
    Frames(1);
    enemy->SetActive(true);
    Frames(2);
    const std::vector<MinimapIcon*> icons = IconsOf(scene, enemy);
    // Both icons still hang under the panel with the same target: index 0 is the one from before
    // the disable, index 1 the fresh one.
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_FALSE(icons[0]->gameObject->activeSelf());
    EXPECT_TRUE(icons[1]->gameObject->activeSelf());
    EXPECT_NEAR(MapPosition(icons[1]).y, 10, 1e-4f);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(MinimapTest, TheHiddenIconOfAnUnregisteredObjectIsNoLongerPlaced) {
    MinimapScene scene = BuildMinimap();
    GameObject* enemy = Marked("Enemy", {0, 0, 10});
    Frames(1);
    MinimapIcon* icon = IconOf(scene, enemy);
    ASSERT_NE(icon, nullptr);
    // Disables the component alone, so the object itself stays active and can still move. Its icon
    // must keep y = 10 and not follow to 20.
    enemy->GetComponent<MinimapObject>()->SetEnabled(false);
    enemy->transform->SetPosition({0, 0, 20});
    Frames(2);
    EXPECT_FALSE(icon->gameObject->activeSelf());
    EXPECT_NEAR(MapPosition(icon).y, 10, 1e-4f);
}

// The objects lie on different axes, so mixed-up icons would show: the first must land at y = 10,
// the second at x = 5.
TEST_F(MinimapTest, EveryMarkedObjectHasItsOwnIcon) {
    MinimapScene scene = BuildMinimap();
    GameObject* first = Marked("First", {0, 0, 10});
    GameObject* second = Marked("Second", {5, 0, 0});
    Frames(1);
    ASSERT_EQ(IconsOf(scene, first).size(), 1u);
    ASSERT_EQ(IconsOf(scene, second).size(), 1u);
    EXPECT_NEAR(MapPosition(IconOf(scene, first)).y, 10, 1e-4f);
    EXPECT_NEAR(MapPosition(IconOf(scene, second)).x, 5, 1e-4f);
}

struct LookCase {
    const char* name;
    MinimapObject::Config config;
    const char* picture;
};

class MinimapIconLook : public MinimapTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(MinimapIconLook, AnIconTakesItsObjectsPictureWhenGivenAndAlwaysItsColour) {
    const LookCase& c = GetParam();
    MinimapScene scene = BuildMinimap();
    GameObject* pickup = Marked("Pickup", {0, 0, 10}, c.config);
    // Read without stepping a frame, because picture and colour are applied on registration.
    MinimapIcon* icon = IconOf(scene, pickup);
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->image);
    EXPECT_EQ(icon->image->spritePath, c.picture);
    EXPECT_EQ(icon->image->color, c.config.color);
    // The icon is a separate copy, so giving it a picture and colour must not write back to the
    // shared template.
    EXPECT_EQ(scene.iconTemplate->GetComponent<Image>()->spritePath, TemplatePicture);
    EXPECT_TRUE(scene.iconTemplate->gameObject->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MinimapIconLook,
    ::testing::Values(
        LookCase{"ownPicture", {"Minimap/Pickup", Color(0, 1, 0, 1)}, "Minimap/Pickup"},
        LookCase{"templatePicture", {"", Color(1, 0, 0, 0.5f)}, TemplatePicture}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(MinimapTest, WithoutATemplateNothingRegistersAndTheDisableReportsIt) {
    BuildMinimap(1, false);
    // Starts after the scene is built, so the first line counted comes from marking the enemy.
    CapturingLogSink log;
    GameObject* enemy = Marked("Enemy", {0, 0, 10});
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, LogLevel::Info);
    EXPECT_EQ(log.lines[0].text, NoTemplateMessage);
    Frames(1);
    // The refused object was never registered, so disabling it logs the error at once, without a
    // frame.
    enemy->SetActive(false);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[1].level, LogLevel::Error);
    EXPECT_EQ(log.lines[1].text, NotRegisteredMessage);
}

TEST_F(MinimapTest, WithoutASystemAMarkedObjectComesAndGoesQuietly) {
    CapturingLogSink log;
    GameObject* enemy = Marked("Enemy", {0, 0, 10});
    Frames(1);
    enemy->SetActive(false);
    EXPECT_EQ(MinimapSystem::Instance(), nullptr);
    EXPECT_EQ(log.CountErrors(), 0u);
}

TEST_F(MinimapTest, AnObjectLeftBehindByItsSystemLeavesQuietlyWhenAnotherSystemCame) {
    MinimapScene first = BuildMinimap();
    GameObject* enemy = Marked("Enemy", {0, 0, 10});
    Frames(1);
    ASSERT_NE(IconOf(first, enemy), nullptr);
    // Removes only the system; the enemy that registered with it lives on and meets the second
    // one.
    DestroyImmediate(first.system->gameObject);
    MinimapScene second = BuildMinimap();
    CapturingLogSink log;
    // The second system never knew this enemy. Unregistering there would log the not-registered
    // error, so the count must stay at zero.
    enemy->SetActive(false);
    EXPECT_EQ(log.CountErrors(), 0u);
    EXPECT_TRUE(IconsOf(second, enemy).empty());
}

TEST_F(MinimapTest, EachSceneHasItsOwnSystemAndItsObjectsRegisterThere) {
    std::vector<MinimapScene> built;
    std::vector<GameObject*> enemies;
    // Runs on each scene load and appends, so index 0 belongs to LevelA and index 1 to LevelB.
    const auto level = [&] {
        built.push_back(BuildMinimap());
        enemies.push_back(Marked("Enemy", {0, 0, 10}));
    };
    SceneManager::SetBuildList({{"LevelA", level}, {"LevelB", level}});
    CapturingLogSink log;
    SceneManager::LoadSceneNow(0);
    Frames(1);
    ASSERT_EQ(MinimapSystem::Instance(), built[0].system);

    SceneManager::LoadScene(1);
    Frames(2);
    // Confirms that the second level was really built before index 1 is used below.
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(MinimapSystem::Instance(), built[1].system);
    MinimapIcon* icon = IconOf(built[1], enemies[1]);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->gameObject->activeSelf());
    EXPECT_NEAR(MapPosition(icon).y, 10, 1e-4f);
    EXPECT_EQ(log.CountErrors(), 0u);
}
} // namespace
