// What the kit tells of a fight as it happens, raised by the real player, weapons and enemies.
#include "ShooterFixture.hpp"

#include "engine/core/Time.hpp"
#include "kit/shooter/FallingBody.hpp"
#include "kit/shooter/ShooterEvents.hpp"

#include <string>
#include <vector>

namespace {
// Every event as a line of text, in the order raised, with the game clock of each.
struct Told {
    // One text per event heard. times gets its entry in the same handler, so the same index in
    // both means the same event.
    std::vector<std::string> lines;
    std::vector<float> times;
    std::vector<ShotFired> shots;
    // Filled by flesh hits, surface hits and footsteps alike, so an index here does not match one
    // in lines.
    std::vector<Vector3> places;
    std::vector<Vector3> attackers;
    std::vector<EventToken> tokens;
    // One closure for each subscription, run by the destructor to take the handler off its event
    // again.
    std::vector<std::function<void()>> stops;

    // Wraps describe in a handler with the event's own argument types, and keeps a closure that
    // removes it by its token. The handler holds this object's address, so a Told must stay where
    // it was built, and the event is held by reference, so it must outlive the Told.
    template <class... Args, class F> void On(Event<Args...>& event, F describe) {
        EventToken token = event.Add(std::function<void(Args...)>([this, describe](Args... a) {
            lines.push_back(describe(a...));
            times.push_back(Time::time);
        }));
        stops.push_back([&event, token] { event.Remove(token); });
    }
    // Listening starts here, so where a test builds its Told decides what it hears: after the
    // first settling frames to leave them out, before them to check that they are silent.
    Told() {
        On(ShooterEvents::Shot, [this](const ShotFired& s) {
            shots.push_back(s);
            return std::string(s.by == Fighter::Player ? "shot by player" : "shot by enemy");
        });
        // The step goes in as its enum value, so the tests name the first step "reload 0" and the
        // last "reload 3".
        On(ShooterEvents::Reload, [](ReloadStep step, GunShape) {
            return "reload " + std::to_string(static_cast<int>(step));
        });
        On(ShooterEvents::DryFire, [](GunShape) { return std::string("dry fire"); });
        On(ShooterEvents::WeaponSwitched, [](GunShape) { return std::string("switch"); });
        On(ShooterEvents::FleshHit, [this](Vector3 at, bool head) {
            places.push_back(at);
            return std::string(head ? "head hit" : "body hit");
        });
        On(ShooterEvents::SurfaceHit, [this](Vector3 at, Surface s) {
            places.push_back(at);
            return "surface hit " + std::to_string(static_cast<int>(s));
        });
        On(ShooterEvents::Footstep, [this](Fighter who, Vector3 at, Surface s) {
            places.push_back(at);
            return std::string(who == Fighter::Player ? "player" : "enemy") + " step " +
                   std::to_string(static_cast<int>(s));
        });
        On(ShooterEvents::Killed, [](Vector3, bool) { return std::string("killed"); });
        On(ShooterEvents::BodyFell, [](Vector3) { return std::string("body fell"); });
        On(ShooterEvents::PlayerHurt, [this](float, Vector3 from) {
            attackers.push_back(from);
            return std::string("player hurt");
        });
        On(ShooterEvents::EnemySpotted, [](Vector3) { return std::string("spotted"); });
        On(ShooterEvents::EnemyTookCover, [](Vector3) { return std::string("cover"); });
    }
    // Without this the events would go on calling handlers of a destroyed object in the next test,
    // or in the next round of a loop that builds a Told each time.
    ~Told() {
        for (auto& stop : stops)
            stop();
    }
    // Compares whole lines, so a step on another surface or another reload step is not counted.
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

// Has to build the same text as the Footstep handler does for the player, or the comparisons below
// fail.
std::string Step(Surface s) {
    return "player step " + std::to_string(static_cast<int>(s));
}

struct ShooterEventsTest : ShooterFixture {
    // Takes two frames, one with the button down and one with it up, so the next Pull is a fresh
    // press and not a held trigger.
    void Pull() {
        Input::SetButton("Fire1", true);
        Engine::Step(1.0f / 60);
        Input::SetButton("Fire1", false);
        Engine::Step(1.0f / 60);
    }
    // Wall gives a block a collider but no renderer, and the surface is a field of the renderer,
    // so one is added to carry it.
    static void Made(GameObject* block, Surface surface) {
        block->AddComponent<BoxRenderer>()->surface = surface;
    }
};
} // namespace

TEST_F(ShooterEventsTest, AShotOnAnEmptyClipClicksAndTheReloadStepsComeInOrderOnTime) {
    MakeArena();
    parts.weapons->weapons[0].clipSize = 1; // the pistol: one shot, then empty
    PlayerPrefs::SetInt("GameGunIndex", 0);
    // Built before the first frame, so a switch raised for the starting weapon would be caught.
    Told told;
    StepSeconds(1);
    EXPECT_TRUE(told.lines.empty()) << "the weapon a level starts with is no switch";
    Pull();
    ASSERT_EQ(told.shots.size(), 1u);
    EXPECT_EQ(told.shots[0].gun, GunShape::Pistol);
    EXPECT_GT(told.shots[0].to.z, told.shots[0].from.z + 10) << "the shot went ahead";
    StepSeconds(1);
    // Drops whatever the first shot and the second after it raised. Both lists are cleared
    // together to keep their indexes in step.
    told.lines.clear();
    told.times.clear();
    // The clock the pull will be heard at: the first frame inside Pull moves the time on by one
    // sixtieth before the weapon sees the button.
    const float pulled = Time::time + 1.0f / 60;
    Pull();
    StepSeconds(parts.weapons->Current().reloadTime + 0.5f);
    // The whole list is compared, so an extra event fails the test as well as a missing or
    // misplaced one.
    ASSERT_EQ(told.lines, (std::vector<std::string>{"dry fire", "reload 0", "reload 1", "reload 2",
                                                    "reload 3"}));
    const float length = parts.weapons->Current().reloadTime;
    // Index 0 is the dry fire, so step i sits at i + 1. Each step is due at its share of the
    // reload's length: a share of 0.5 in a 2 second reload means 1 second after the pull, give or
    // take a frame and a half.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(told.times[i + 1] - pulled, ReloadStepShare(ReloadSteps[i]) * length, 1.5f / 60)
            << "step " << i;
}

TEST_F(ShooterEventsTest, SwitchingWeaponsIsToldAndCutsTheReloadShort) {
    MakeArena();
    StepSeconds(1);
    Told told;
    // No frame is stepped before the check, so the switch has to be told inside the call itself.
    parts.weapons->SelectWeapon(3);
    EXPECT_EQ(told.lines, std::vector<std::string>{"switch"});
    StepSeconds(0.5f); // the weapon comes into the hands
    Pull();            // one shot out of a full clip, so a reload may start
    Input::SetButton("Reload", true);
    Engine::Step(1.0f / 60);
    Input::SetButton("Reload", false);
    parts.weapons->SelectWeapon(0);
    StepSeconds(4);
    // Counts single lines because the shot and the second switch are in the list too.
    EXPECT_EQ(told.Count("reload 0"), 1);
    EXPECT_EQ(told.Count("reload 3"), 0) << "a reload given up ran on";
}

TEST_F(ShooterEventsTest, FootstepsKeepPaceOnWhatIsUnderfootAndASneakIsSilent) {
    struct Case {
        Surface floor;
        bool crouch;
        int fewest, most; // over ten metres
    };
    // Four to six steps in ten metres is one about every 1.7 to 2.5 metres. The crouched walk
    // allows none.
    const Case cases[] = {
        {Surface::Snow, false, 4, 6}, {Surface::Sand, false, 4, 6}, {Surface::Grass, true, 0, 0}};
    for (const Case& c : cases) {
        Engine::Reset();
        // Laid by hand instead of by MakeArena, whose floor has no renderer to carry the surface
        // under test.
        GameObject* floor = Wall("Floor", {0, -0.5f, 0}, {80, 1, 80});
        Made(floor, c.floor);
        parts = MakePlayer();
        StepSeconds(0.5f);
        // Lives for one case only, and starts after the player has settled, so neither the last
        // case nor the first touchdown adds to the count.
        Told told;
        Input::SetButton("Crouch", c.crouch);
        Input::SetAxis("Vertical", 1);
        const float start = parts.player->transform->position().z;
        // Measured by distance and not by time, so the walking speed has no part in the number of
        // steps.
        while (parts.player->transform->position().z < start + 10)
            Engine::Step(1.0f / 60);
        Input::ResetAll();
        EXPECT_GE(told.Count(Step(c.floor)), c.fewest) << static_cast<int>(c.floor);
        // Bounds all the lines and not just the steps, so for the sneak any event at all is a
        // failure.
        EXPECT_LE(static_cast<int>(told.lines.size()), c.most) << static_cast<int>(c.floor);
    }
}

TEST_F(ShooterEventsTest, ALandingIsAStep) {
    MakeArena();
    StepSeconds(0.5f);
    Told told;
    Input::SetButton("Jump", true);
    Engine::Step(1.0f / 60);
    Input::SetButton("Jump", false);
    StepSeconds(1.5f);
    // One line means that the take-off is silent. Painted is what the arena's floor reports,
    // having no renderer to name a surface.
    EXPECT_EQ(told.lines, std::vector<std::string>{Step(Surface::Painted)});
}

TEST_F(ShooterEventsTest, BulletsTellWhatTheyStruck) {
    MakeArena();
    PlayerPrefs::SetInt("GameGunIndex", 6); // the sniper rifle: one straight bullet
    // Centred at z 10 and 1 deep, so its near face is at 9.5, where the bullet must stop.
    GameObject* crate = Wall("Crate", {0, 1.6f, 10}, {2, 2, 1});
    Made(crate, Surface::Crate);
    StepSeconds(1);
    Told told;
    Pull();
    // The order matters: the hit is told before the shot that caused it.
    ASSERT_EQ(told.lines, (std::vector<std::string>{
                              "surface hit " + std::to_string(static_cast<int>(Surface::Crate)),
                              "shot by player"}));
    EXPECT_NEAR(told.places[0].z, 9.5f, 0.05f) << "struck on the crate's near face";
    EXPECT_EQ(told.shots[0].to, told.places[0]);

    // Clears the line of fire to the enemy placed behind where the crate's face was in the way, at
    // 8 metres.
    crate->SetActive(false);
    PlaceEnemy({0, 0, 8}, 180)->GetComponent<CharacterDamage>()->hitPoints = 1;
    StepSeconds(2);
    // The enemy had two seconds to act, and may act during the pull, so the list is emptied and
    // then searched by count.
    told.lines.clear();
    Pull();
    EXPECT_EQ(told.Count("head hit") + told.Count("body hit"), 1);
    EXPECT_EQ(told.Count("killed"), 1);
}

TEST_F(ShooterEventsTest, AnEnemySpotsThePlayerOnceShootsAndHurtsHimFromWhereItStands) {
    MakeArena();
    EnemyStyle sure;
    sure.difficulty.hitChance = 1;
    sure.difficulty.reactionTime = 0.2f;
    // Listens before the enemy exists, so its first sight of the player cannot be missed.
    Told told;
    GameObject* npc = PlaceEnemy({0, 0, 8}, 180, sure);
    StepSeconds(5);
    // Five seconds in view must still give one spotting and not one for each look.
    EXPECT_EQ(told.Count("spotted"), 1);
    ASSERT_GT(told.Count("shot by enemy"), 0);
    ASSERT_FALSE(told.attackers.empty());
    // From the enemy (its eyes, by its muzzle), as it stood when it fired.
    EXPECT_LT(Vector3::Distance(Flat(told.attackers[0]), Flat(told.shots[0].from)), 1.2f);
    // The player's trigger is not pulled in this test, so the first shot recorded is the enemy's.
    EXPECT_LT(Vector3::Distance(Flat(told.shots[0].from), Flat(npc->transform->position())), 3.0f);
}

TEST_F(ShooterEventsTest, AFallingBodyIsHeardWhenItReachesTheGround) {
    MakeArena();
    GameObject* body = MakeFallingBody({});
    body->SetActive(true);
    Told told;
    const float fall = body->GetComponent<FallingBody>()->fallSeconds;
    // Stops six frames short of the landing, where nothing may have been heard yet.
    StepSeconds(fall - 0.1f);
    EXPECT_TRUE(told.lines.empty());
    StepSeconds(1);
    EXPECT_EQ(told.lines, std::vector<std::string>{"body fell"});
}
