// A fight depends on its level, the seed and the clock alone: nothing of a level played
// before it, in this run or in an earlier one, changes how the enemies fight.
#include "ShooterFixture.hpp"

#include <cstring>

namespace {
constexpr int FightFrames = 20 * 60;

struct SameFightTest : ShooterFixture {
    std::vector<Ref<GameObject>> enemies;
    Time::Clocks loadedAt;

    // A player who stays put, and three enemies with cover to hide behind and go round.
    void BuildFight() {
        Random::InitState(11);
        loadedAt = Time::Save();
        MakeArena();
        parts.fpsPlayer->hitPoints = 1e6f;
        Face(0);
        Wall("Cover", {0, 1.3f, 8}, {2, 2.6f, 0.6f});
        Wall("Crate", {-5, 0.5f, 9}, {1.2f, 1, 1.2f});
        Wall("Pillar", {5, 1.5f, 10}, {1, 3, 1});
        EnemyStyle style;
        style.difficulty.reactionTime = 0.2f;
        style.difficulty.aggression = 1.0f;
        enemies.clear();
        for (const Vector3 at : {Vector3{0, 0, 12}, Vector3{-4, 0, 13}, Vector3{4, 0, 14}}) {
            GameObject* npc = PlaceEnemy(at, 180, style);
            npc->GetComponent<CharacterDamage>()->ApplyDamage(1, false, {0, 1.6f, 0});
            enemies.emplace_back(npc);
        }
    }
    void UseFightScene() {
        SceneManager::SetBuildList({{"Fight", [this] { BuildFight(); }}});
    }

    // Each enemy's place, state and health a few times a second; the frame an enemy first
    // took cover and first went round.
    struct Fight {
        std::vector<float> trace;
        std::int64_t firstCover = -1, firstFlank = -1;
    };
    Fight Play(int frames) {
        Fight fight;
        for (int f = 0; f < frames; ++f) {
            Engine::Step(1.0f / 60);
            for (const Ref<GameObject>& npc : enemies) {
                const EnemyAI::State state = npc->GetComponent<EnemyAI>()->CurrentState();
                if (state == EnemyAI::State::Cover && fight.firstCover < 0)
                    fight.firstCover = Time::frameCount;
                if (state == EnemyAI::State::Flank && fight.firstFlank < 0)
                    fight.firstFlank = Time::frameCount;
                if (f % 15) continue;
                const Vector3 at = npc->transform->position();
                fight.trace.insert(fight.trace.end(),
                                   {at.x, at.z, static_cast<float>(state),
                                    npc->GetComponent<CharacterDamage>()->hitPoints});
            }
            if (f % 15 == 0) fight.trace.push_back(parts.fpsPlayer->hitPoints);
        }
        return fight;
    }
    Fight FreshRun(const Time::Clocks& from = {}) {
        Engine::Reset();
        Time::Restore(from);
        UseFightScene();
        SceneManager::LoadSceneNow(0);
        return Play(FightFrames);
    }
    // The fight, cut off at `frame` of its run.
    void RunCutAt(std::int64_t frame) {
        Engine::Reset();
        UseFightScene();
        SceneManager::LoadSceneNow(0);
        while (Time::frameCount < frame)
            Engine::Step(1.0f / 60);
    }
};
} // namespace

TEST_F(SameFightTest, ARunAfterAnotherFightsTheSameFight) {
    const Fight fresh = FreshRun();
    ASSERT_GT(fresh.firstCover, 0) << "nobody took cover: the fight shows nothing";
    ASSERT_GT(fresh.firstFlank, 0) << "nobody went round: the fight shows nothing";
    // Cut just after a cover search, and while one goes round the player.
    for (const std::int64_t cut : {fresh.firstCover, fresh.firstFlank + 1}) {
        RunCutAt(cut);
        EXPECT_EQ(FreshRun().trace, fresh.trace) << "after a run cut at frame " << cut;
    }
}

TEST_F(SameFightTest, ALevelLoadedAfterAnotherFightsAsInAFreshRun) {
    const Fight first = FreshRun();
    ASSERT_GT(first.firstFlank, 0);
    // The same level again in this run, loaded while one goes round the player.
    RunCutAt(first.firstFlank + 1);
    SceneManager::LoadScene(0);
    Engine::Step(1.0f / 60); // the old level's last frame; the new one is built at its end
    const Time::Clocks loaded = loadedAt;
    const Fight again = Play(FightFrames);
    EXPECT_EQ(again.trace, FreshRun(loaded).trace);
}
