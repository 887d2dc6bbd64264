/*
 * Checks which objects hear trigger enter and exit events, and how often, when colliders move, are
 * switched off, are destroyed or change scene. A logging behaviour on each object turns its
 * callbacks into strings such as "enter Player". The tests change the scene, step the engine for
 * some frames and then compare whole logs, so a repeated, missing or misordered event fails.
 */
#include "PhysicsFixture.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
using Events = std::vector<std::string>;

// What it heard outlives it, so a test can still read the log of an object it destroyed.
struct TriggerLog : Behaviour {
    std::shared_ptr<Events> events = std::make_shared<Events>();
    void OnTriggerEnter(Collider* other) override {
        // Names the other party: the zone's log says "enter Player" and the player's says "enter
        // Zone".
        events->push_back("enter " + other->gameObject->name);
    }
    void OnTriggerExit(Collider* other) override {
        events->push_back("exit " + other->gameObject->name);
    }
};

// A trigger "Zone" and a kinematic "Player" body, each with a log of what it heard.
struct TriggerScene : PhysicsFixture {
    BoxCollider* zone = nullptr;
    BoxCollider* player = nullptr;
    TriggerLog* zoneLog = nullptr;
    TriggerLog* playerLog = nullptr;

    void SetUp() override {
        // This override replaces the base's SetUp, so it has to be called by hand, before the
        // first box is made.
        PhysicsFixture::SetUp();
        // Zone spans x = 4 to 6 and Player -0.5 to 0.5, so they start apart and both logs stay
        // empty until a test moves something.
        zone = MakeBox("Zone", {5, 0, 0}, {2, 2, 2}, 0, true);
        zoneLog = zone->gameObject->AddComponent<TriggerLog>();
        player = MakeBody("Player", {0, 0, 0}, {1, 1, 1});
        playerLog = player->gameObject->AddComponent<TriggerLog>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Step(kStep);
    }
};

// leave runs with the player inside the zone and both logs cleared. The two lists are the full
// logs expected afterwards; an empty one means that side hears nothing.
struct LeaveCase {
    const char* name;
    std::function<void(TriggerScene&)> leave;
    Events zoneHears;
    Events playerHears;
};

// An object that is deactivated or destroyed hears no exit itself, while the other side does.
// Disabling only a collider, or removing the body, leaves both objects active, so both hear it.
const LeaveCase kLeaveCases[] = {
    {"walks out",
     [](TriggerScene& s) {
         s.player->transform->localPosition = {0, 0, 0};
     },
     {"exit Player"},
     {"exit Zone"}},
    {"player collider disabled",
     [](TriggerScene& s) { s.player->SetEnabled(false); },
     {"exit Player"},
     {"exit Zone"}},
    {"player deactivated",
     [](TriggerScene& s) { s.player->gameObject->SetActive(false); },
     {"exit Player"},
     {}},
    {"player destroyed",
     [](TriggerScene& s) { Destroy(s.player->gameObject); },
     {"exit Player"},
     {}},
    {"zone deactivated",
     [](TriggerScene& s) { s.zone->gameObject->SetActive(false); },
     {},
     {"exit Zone"}},
    {"zone disabled",
     [](TriggerScene& s) { s.zone->SetEnabled(false); },
     {"exit Player"},
     {"exit Zone"}},
    {"body removed",
     [](TriggerScene& s) { DestroyImmediate(s.player->GetComponent<Rigidbody>()); },
     {"exit Player"},
     {"exit Zone"}},
};

class Leaving : public TriggerScene, public ::testing::WithParamInterface<LeaveCase> {};
} // namespace

TEST_P(Leaving, EnterAndExitEachArriveOnce) {
    const LeaveCase& c = GetParam();
    // Player now spans x = 4 to 5, inside Zone. Running three frames rather than one shows that
    // staying inside does not repeat the entry.
    player->transform->localPosition = {4.5f, 0, 0};
    Frames(3);
    EXPECT_EQ(*zoneLog->events, Events{"enter Player"});
    EXPECT_EQ(*playerLog->events, Events{"enter Zone"});
    zoneLog->events->clear();
    playerLog->events->clear();
    // Taken before leave runs, because "player destroyed" takes the TriggerLog with it and
    // playerLog must not be followed after that.
    const std::shared_ptr<Events> zoneHeard = zoneLog->events, playerHeard = playerLog->events;

    c.leave(*this);
    Frames(3);
    EXPECT_EQ(*zoneHeard, c.zoneHears);
    EXPECT_EQ(*playerHeard, c.playerHears);
}

INSTANTIATE_TEST_SUITE_P(Cases, Leaving, ::testing::ValuesIn(kLeaveCases), [](const auto& test) {
    std::string name = test.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST_F(TriggerScene, CrossingATriggerWithinOneMoveStillEntersAndExits) {
    // The move goes from x = 0 to 10, past the whole zone, before a frame has run. Both end
    // positions are clear of the zone, so comparing overlaps there alone would miss the crossing.
    Physics::MoveAndSlide(player, {10, 0, 0});
    Frames(2);
    EXPECT_EQ(*zoneLog->events, (Events{"enter Player", "exit Player"}));
    EXPECT_EQ(*playerLog->events, (Events{"enter Zone", "exit Zone"}));
    EXPECT_FLOAT_EQ(player->transform->position().x, 10);
}

TEST_F(TriggerScene, CollidersWithoutABodyDoNotReport) {
    // A floor under a trigger, as level scenes have them everywhere.
    BoxCollider* floor = MakeBox("Floor", {5, -1, 0}, {10, 1, 10});
    auto* floorLog = floor->gameObject->AddComponent<TriggerLog>();
    Frames(2);
    EXPECT_TRUE(floorLog->events->empty());
    EXPECT_TRUE(zoneLog->events->empty());
}

TEST_F(TriggerScene, ABodyChildColliderReportsToTheBodyToo) {
    // Takes the player's own box away from the zone, so that only the child's collider can touch
    // it.
    player->transform->localPosition = {20, 0, 0};
    GameObject* hand = GameObject::Create("Hand", player->transform);
    hand->AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
    auto* handLog = hand->AddComponent<TriggerLog>();
    // A world position: as a local one under a parent at x = 20, it would put the hand at 25.
    hand->transform->SetPosition({5, 0, 0});
    Frames(1);
    EXPECT_EQ(*handLog->events, Events{"enter Zone"});
    EXPECT_EQ(*playerLog->events, Events{"enter Zone"});
    // The zone hears of the collider that touched it, not of the body above it, and only once.
    EXPECT_EQ(*zoneLog->events, Events{"enter Hand"});
}

TEST_F(TriggerScene, AHandlerThatSwitchesOffTheZoneOnEntryGetsNoSecondEntry) {
    struct Pickup : Behaviour {
        int taken = 0;
        void OnTriggerEnter(Collider*) override {
            ++taken;
            // Switches the zone off from inside its own callback. The player must still hear a
            // matching entry and exit.
            gameObject->SetActive(false);
        }
    };
    auto* pickup = zone->gameObject->AddComponent<Pickup>();
    player->transform->localPosition = {5, 0, 0};
    Frames(3);
    EXPECT_EQ(pickup->taken, 1);
    EXPECT_EQ(*playerLog->events, (Events{"enter Zone", "exit Zone"}));
}

TEST_F(TriggerScene, LoadingASceneTellsOnlyThoseWhoStay) {
    // Static because member functions of a local struct cannot use the test's ordinary local
    // variables. It is cleared first, as it would keep its contents if the test were repeated in
    // one process.
    static Events heardInLevel;
    heardInLevel.clear();
    struct LevelZoneLog : Behaviour {
        void OnTriggerExit(Collider* other) override {
            heardInLevel.push_back("exit " + other->gameObject->name);
        }
    };
    SceneManager::SetBuildList(
        {{"Level",
          [] {
              BoxCollider* levelZone = MakeBox("LevelZone", {5, 0, 0}, {2, 2, 2}, 0, true);
              levelZone->gameObject->AddComponent<LevelZoneLog>();
          }},
         {"Menu", [] {}}});
    SceneManager::LoadSceneNow(0); // the fixture's own objects go with the old scene
    // Made after the load, so it belongs to no earlier scene, and placed right inside LevelZone.
    BoxCollider* traveller = MakeBody("Traveller", {5, 0, 0}, {1, 1, 1});
    auto* travellerLog = traveller->gameObject->AddComponent<TriggerLog>();
    DontDestroyOnLoad(traveller->gameObject);
    Frames(1);
    EXPECT_EQ(*travellerLog->events, Events{"enter LevelZone"});
    travellerLog->events->clear();

    // This load is followed by frames before its effect is checked, unlike LoadSceneNow above,
    // whose scene is used at once.
    SceneManager::LoadScene("Menu");
    Frames(2);
    EXPECT_EQ(*travellerLog->events, Events{"exit LevelZone"});
    EXPECT_TRUE(heardInLevel.empty());
}
