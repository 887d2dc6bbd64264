// The bot fights with the player's own input: the look axes turn whatever turns the view,
// the move axes walk, "Fire1" shoots through the kit's weapons. Each case ends with the
// enemy shot dead by the kit, or not at all.
#include "app/autoplay/FightPilot.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "kit/shooter/CharacterDamage.hpp"
#include "kit/shooter/LookCameraFields.hpp"
#include "kit/shooter/Prefabs.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {
constexpr float Frame = 1.0f / 60;

// Stands in for the game's look camera on the player's view object: adds the look input,
// scaled by the sensitivity in effect, to two angles and turns the view toward them, all at
// once (share 1) or easing part of the way each frame.
class TestLook : public Behaviour, public LookCameraFields {
  public:
    Ref<InputControl> input;
    float share = 1;

    void Update() override {
        if (!input) return;
        rotationX += input->lookX * sensitivityAmt;
        rotationY += input->lookY * sensitivityAmt;
        const Quaternion aim = Quaternion::Euler(-(rotationY + recoilY), rotationX + recoilX, 0);
        transform->localRotation = Quaternion::Slerp(transform->localRotation, aim, share);
    }
};

struct Arena {
    CharacterDamage* enemy = nullptr;
    FPSPlayer* player = nullptr;
};

class FightPilotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        Input::ResetAll();
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    }
    void TearDown() override {
        Input::ResetAll();
        Engine::Reset();
    }

    static void Solid(const char* name, Vector3 centre, Vector3 size) {
        GameObject* go = GameObject::Create(name);
        go->transform->localPosition = centre;
        go->AddComponent<BoxCollider>()->size = size;
    }

    // A floor, an enemy at `enemyAt`, the kit's player at the origin facing +z, and, when
    // given, a look camera easing by that share.
    static Arena Build(Vector3 enemyAt, std::optional<float> lookShare) {
        Solid("Floor", {0, -0.1f, 0}, {40, 0.2f, 40});
        Arena arena;
        EnemyStyle style;
        style.difficulty.damage = 0; // the fight is the bot's; its health is not the point
        GameObject* npc =
            Instantiate(MakeEnemyTemplate(style), enemyAt, Quaternion::Euler(0, 180, 0));
        npc->SetActive(true);
        arena.enemy = npc->GetComponent<CharacterDamage>();
        PlayerParts parts = MakePlayer();
        arena.player = parts.fpsPlayer;
        if (lookShare) {
            auto* look = parts.view->AddComponent<TestLook>();
            look->input = parts.player->GetComponent<InputControl>();
            look->share = *lookShare;
        }
        Engine::Step(Frame);
        return arena;
    }

    // Fights for up to `seconds` of game time; whether the enemy died.
    static bool Fight(const Arena& arena, float seconds) {
        FightPilot pilot;
        for (int frame = 0; frame < static_cast<int>(seconds / Frame); ++frame) {
            if (arena.enemy->IsDead()) return true;
            pilot.Drive();
            Engine::Step(Frame);
        }
        return arena.enemy->IsDead();
    }
};

TEST_F(FightPilotTest, ShootsTheEnemyWhereverItStands) {
    struct Case {
        const char* what;
        Vector3 enemyAt;
        std::optional<float> lookShare;
    };
    const Case cases[] = {
        {"ahead, a view that turns at once", {0, 0, 10}, 1.0f},
        {"to the right", {10, 0, 2}, 1.0f},
        {"behind, a view that eases", {-2, 0, -10}, 0.35f},
        {"to the left, a slow view", {-9, 0, 4}, 0.15f},
        {"ahead and aside, and nothing turns the view", {4, 0, 10}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Reset();
        Input::ResetAll();
        const Arena arena = Build(c.enemyAt, c.lookShare);
        EXPECT_TRUE(Fight(arena, 10)) << "the enemy still has " << arena.enemy->hitPoints;
    }
}

TEST_F(FightPilotTest, GoesAroundAWallToFindTheEnemy) {
    // The enemy waits behind a long wall, out of sight.
    Solid("Wall", {-2, 1.5f, 6}, {16, 3, 1});
    const Arena arena = Build({-2, 0, 10}, 0.35f);
    EXPECT_TRUE(Fight(arena, 20));
}

TEST_F(FightPilotTest, HoldsNothingWhenThereIsNoOneToDrive) {
    Input::SetAxis("Vertical", 1);
    Input::SetButton("Fire1", true);
    Engine::Step(Frame);
    ASSERT_TRUE(Input::GetButton("Fire1"));
    FightPilot pilot;
    pilot.Drive(); // no player in this scene
    Engine::Step(Frame);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    EXPECT_FALSE(Input::GetButton("Fire1"));
}
} // namespace
