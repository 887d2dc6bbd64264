/*
 * Runs mission HUD components and the static damage events through small scenes and checks the
 * state they leave behind. The fixture resets the engine and the screen size around its tests,
 * since both outlive a single test. Scenes whose components need references are filled inside a
 * DeferMoments scope; frames are then stepped and public fields read. The damage events are static
 * too, so whoever subscribes keeps the token and removes the listener before the captured object
 * goes away.
 */
#include "engine/core/EngineCore.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/platform/Camera.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/Text.hpp"
#include "game/mission/HealthText.hpp"
#include "game/mission/bl_DamageDelegate.hpp"
#include "game/mission/unplaced/CameraResolution.hpp"
#include "game/mission/unplaced/EdgeClimbTriggerActivate.hpp"
#include "game/mission/unplaced/bl_DamageCallback.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {
constexpr float FrameSeconds = 1.0f / 60;

class HudTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        Screen::width = 1280;
        Screen::height = 720;
    }
    // Restores the screen size as well as the engine, because the camera test leaves the screen at
    // 640 x 640.
    void TearDown() override {
        Engine::Reset();
        Screen::width = 1280;
        Screen::height = 720;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Step(FrameSeconds);
    }
};

// Counts the hub's damage and death notices while it lives.
struct HubListener {
    std::vector<float> damages;
    int deaths = 0;
    // The destructor needs these to take off exactly the two listeners that the constructor added.
    EventToken damageToken, dieToken;
    HubListener() {
        // Both lambdas capture this, so the listener must stay at one address and leave the events
        // before it dies.
        damageToken = bl_DamageDelegate::OnDamageEvent.Add(
            [this](bl_DamageInfo info) { damages.push_back(info.Damage); });
        dieToken = bl_DamageDelegate::OnDieEvent.Add([this] { ++deaths; });
    }
    ~HubListener() {
        bl_DamageDelegate::OnDamageEvent.Remove(damageToken);
        bl_DamageDelegate::OnDieEvent.Remove(dieToken);
    }
    // A copy would share the tokens while the lambdas still pointed at the first object, so
    // destroying the copy would unsubscribe the original.
    HubListener(const HubListener&) = delete;
    HubListener& operator=(const HubListener&) = delete;
};

struct HitCase {
    const char* name;
    std::vector<float> hits;
    float health;
    bool dead;
    // Expected notices in order. They carry the full hit, not the health lost: the second 60 is
    // reported as 60 although only 40 health was left.
    std::vector<float> damageNotices;
    int deathNotices;
};

// The bool says whether a HubListener is subscribed. Combine crosses it with the five hit cases,
// which makes ten tests.
class DamageHolder : public HudTest,
                     public ::testing::WithParamInterface<std::tuple<HitCase, bool>> {};

TEST_P(DamageHolder, TakesHitsUntilItDiesOnceWithOrWithoutListeners) {
    const auto& [c, listened] = GetParam();
    // Stays empty in the unheard runs, so the holder also raises its events with no HubListener
    // subscribed. The listener cannot be copied or moved, hence the emplace in place.
    std::optional<HubListener> listener;
    if (listened) listener.emplace();
    auto* holder = GameObject::Create("Target")->AddComponent<bl_DamageCallback>();
    for (float hit : c.hits)
        holder->OnDamage(bl_DamageInfo(hit));
    EXPECT_FLOAT_EQ(holder->Health, c.health);
    EXPECT_EQ(holder->isDie, c.dead);
    if (listener) {
        EXPECT_EQ(listener->damages, c.damageNotices);
        EXPECT_EQ(listener->deaths, c.deathNotices);
    }
}

// The holder starts at 100 health, so {30} leaves 70. With {60, 60} health goes to 40 and then
// stops at 0 instead of -20. A third hit on the dead holder adds neither a damage nor a death
// notice.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageHolder,
    ::testing::Combine(
        ::testing::Values(HitCase{"twoBigHits", {60, 60}, 0, true, {60, 60}, 1},
                          HitCase{"aThirdHitChangesNothing", {60, 60, 60}, 0, true, {60, 60}, 1},
                          HitCase{"exactlyZeroIsDeath", {40, 60}, 0, true, {40, 60}, 1},
                          HitCase{"justAlive", {99.5f}, 0.5f, false, {99.5f}, 0},
                          HitCase{"oneSmallHit", {30}, 70, false, {30}, 0}),
        ::testing::Bool()),
    [](const auto& test) {
        // Gives names such as twoBigHitsListened and twoBigHitsUnheard; the suffix keeps them
        // unique, as gtest requires.
        return std::string(std::get<0>(test.param).name) +
               (std::get<1>(test.param) ? "Listened" : "Unheard");
    });

// Only the direction is passed in; the other values are the type's defaults. The colour is white
// with zero alpha.
TEST(IndicatorInfo, ANewOneIsClearWhiteForSevenSecondsWithNoSender) {
    const bl_IndicatorInfo info(Vector3{3, 1, -2});
    EXPECT_EQ(info.Direction, (Vector3{3, 1, -2}));
    EXPECT_EQ(info.Color, Color(1, 1, 1, 0));
    EXPECT_FALSE(info.Sender);
    EXPECT_EQ(info.Size, Vector2::zero());
    EXPECT_FALSE(info.ShowDistance);
    EXPECT_FLOAT_EQ(info.TimeToShow, 7);
    EXPECT_FLOAT_EQ(info.PivotSize, 20);
}

TEST(DamageDelegate, EntriesReachTheirListenersInOrder) {
    std::vector<Vector3> directions;
    const EventToken token = bl_DamageDelegate::OnIndicator.Add(
        [&](bl_IndicatorInfo info) { directions.push_back(info.Direction); });
    bl_DamageDelegate::NewEntry(bl_IndicatorInfo({1, 0, 0}));
    bl_DamageDelegate::NewEntry(bl_IndicatorInfo({0, 0, 5}));
    // Removed before the third entry, so {9, 9, 9} must not be recorded. The lambda also refers to
    // a local vector, and no fixture cleans up after this test.
    bl_DamageDelegate::OnIndicator.Remove(token);
    bl_DamageDelegate::NewEntry(bl_IndicatorInfo({9, 9, 9}));
    EXPECT_EQ(directions, (std::vector<Vector3>{{1, 0, 0}, {0, 0, 5}}));
}

struct SizerCase {
    const char* name;
    int screenWidth, screenHeight;
    Vector2 rinkSize;
    // Screen aspect times widget aspect. For wideWide that is 1280 / 720 * 200 / 100 = 3.5556, and
    // for wideTall 1920 / 1080 * 100 / 400 = 0.4444.
    float orthographicSize;
};

class CameraSizer : public HudTest, public ::testing::WithParamInterface<SizerCase> {};

TEST_P(CameraSizer, FitsTheCameraToTheScreenAndTheWidgetOnceAtStart) {
    const SizerCase& c = GetParam();
    Screen::width = c.screenWidth;
    Screen::height = c.screenHeight;
    CameraResolution* sizer = nullptr;
    {
        // The sizer's rink and camera are assigned after AddComponent, so the scope stays open
        // until both are set.
        DeferMoments scope;
        GameObject* canvas = GameObject::Create("HUD");
        RectTransform::GetOrAdd(canvas);
        canvas->AddComponent<Canvas>();
        GameObject* rink = GameObject::Create("rink", canvas->transform);
        RectTransform::GetOrAdd(rink)->sizeDelta = c.rinkSize;
        sizer = GameObject::Create("CameraResolution")->AddComponent<CameraResolution>();
        sizer->rink = rink->AddComponent<RawImage>();
        auto* camera = GameObject::Create("MapCamera")->AddComponent<Camera>();
        camera->orthographic = true;
        sizer->camera = camera;
    }
    Frames(1);
    EXPECT_NEAR(sizer->camera->orthographicSize, c.orthographicSize, 1e-4f);
    // A square screen would change the result in each case, for example to 2 instead of 3.5556 for
    // wideWide, so an unchanged size shows that the fit is not repeated.
    Screen::width = 640;
    Screen::height = 640;
    Frames(2);
    EXPECT_NEAR(sizer->camera->orthographicSize, c.orthographicSize, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraSizer,
                         ::testing::Values(SizerCase{"wideSquare", 1920, 1080, {400, 400}, 1.7778f},
                                           SizerCase{"wideWide", 1280, 720, {200, 100}, 3.5556f},
                                           SizerCase{"tallSquare", 1080, 1920, {400, 400}, 0.5625f},
                                           SizerCase{"wideTall", 1920, 1080, {100, 400}, 0.4444f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(HudTest, TheClimbTriggerIsArmedByAnEntryAndStaysArmed) {
    GameObject* zone = GameObject::Create("EdgeZone");
    zone->transform->SetPosition({5, 0, 0});
    auto* volume = zone->AddComponent<BoxCollider>();
    // Centred on x = 5, the zone reaches from x = 4 to 6, so a player at the origin starts outside
    // it.
    volume->size = {2, 2, 2};
    volume->isTrigger = true;
    auto* arm = zone->AddComponent<EdgeClimbTriggerActivate>();
    GameObject* edge = GameObject::Create("ClimbTrigger");
    edge->transform->SetPosition({5, 3, 0});
    auto* climb = edge->AddComponent<BoxCollider>();
    climb->isTrigger = true;
    // Starts disabled, so that finding it enabled later can only come from the entry.
    climb->SetEnabled(false);
    arm->triggerToActivate = climb;

    GameObject* player = GameObject::Create("Player");
    player->AddComponent<BoxCollider>();
    // Kinematic, so the player stays where SetPosition puts it instead of being moved by forces.
    player->AddComponent<Rigidbody>()->isKinematic = true;
    Frames(2);
    ASSERT_FALSE(climb->IsEnabled());

    // The second round enters with the collider already enabled; neither that entry nor either
    // exit may switch it off.
    for (int entry = 0; entry < 2; ++entry) {
        player->transform->SetPosition({5, 0, 0});
        Frames(2);
        EXPECT_TRUE(climb->IsEnabled()) << "entry " << entry;
        player->transform->SetPosition({0, 0, 0});
        Frames(2);
        EXPECT_TRUE(climb->IsEnabled()) << "after leaving, entry " << entry;
    }
}

TEST_F(HudTest, TheHealthLabelTakesItsColourAndKeepsItsText) {
    HealthText* health = nullptr;
    Text* label = nullptr;
    {
        DeferMoments scope;
        GameObject* go = GameObject::Create("HealthText");
        label = go->AddComponent<Text>();
        label->text = "HEALTH";
        label->color = Color::white();
        health = go->AddComponent<HealthText>();
        health->textColor = Color(0.2f, 0.9f, 0.3f, 1);
        // A value different from the -512 expected below, which proves that the component
        // overwrites it itself.
        health->oldHealthGui = 7;
    }
    Frames(1);
    EXPECT_EQ(health->guiTextComponent.get(), label);
    EXPECT_EQ(label->color, Color(0.2f, 0.9f, 0.3f, 1));
    EXPECT_FLOAT_EQ(health->oldHealthGui, -512);
    // New health must not be written into the label, which still reads HEALTH a frame later.
    health->healthGui = 35;
    Frames(1);
    EXPECT_EQ(label->text, "HEALTH");
}
} // namespace
