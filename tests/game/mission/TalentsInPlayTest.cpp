// The talents bought in the menus, felt in a level: the real level scene's player starts with
// what the stored talent levels promise.
#include "game/data/TalentData.hpp"
#include "game/data/WeaponTable.hpp"
#include "game/state/Prefs.hpp"
#include "game/state/TalentEffects.hpp"
#include "kit/shooter/PlayerMotor.hpp"
#include "kit/shooter/PlayerWeapons.hpp"
#include "kit/shooter/ShooterHooks.hpp"

#include "game/support/MissionFixture.hpp"

namespace {

// Returns a reference into the caller's vector, so that vector must outlive every use of the
// result. An effect that is not in the list throws instead of handing back a dangling or null
// talent.
const TalentCellData& TalentOf(const std::vector<TalentCellData>& talents, TalentEffect effect) {
    for (const TalentCellData& talent : talents)
        if (talent.effect == effect) return talent;
    throw std::logic_error("no such talent");
}

// Levels are zero-based with -1 for locked, so level 4 of MaxHealth means 150 hit points. Call
// this before PlayFirstLevel: the tests check what a player loaded after the level was stored
// starts with.
void StoreLevel(TalentEffect effect, std::int32_t level) {
    const std::vector<TalentCellData> talents = TalentCells();
    Prefs::TalentLevel.Set(TalentOf(talents, effect).saveKey, level);
}

// The temporary list lives until the end of the return statement, and the value is copied out as
// an integer before it goes.
std::int32_t TopValue(TalentEffect effect) {
    return TalentOf(TalentCells(), effect).levels.back().NextTalentValue;
}

struct ValueCase {
    const char* name;
    std::int32_t level; // -1 locked
    std::int32_t value; // of Toughness: 100, 110, 120, 135, 150
};

class ToughnessValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ToughnessValue, FollowsTheStoredLevel) {
    const std::vector<TalentCellData> talents = TalentCells();
    const TalentCellData& toughness = TalentOf(talents, TalentEffect::MaxHealth);
    EXPECT_EQ(TalentValueAt(toughness, GetParam().level), GetParam().value);
}

// Locked and the first level both give the base of 100, so the first gain comes at level 1. Level
// 9 lies past the five entries and is held at the last one, 150.
INSTANTIATE_TEST_SUITE_P(Levels, ToughnessValue,
                         ::testing::Values(ValueCase{"Locked", -1, 100}, ValueCase{"First", 0, 100},
                                           ValueCase{"Second", 1, 110}, ValueCase{"Top", 4, 150},
                                           ValueCase{"BeyondTheTop", 9, 150}),
                         [](const auto& test) { return std::string(test.param.name); });

class TalentsInPlay : public RealLevelTest {
  protected:
    void TearDown() override {
        // The hook is shared by the whole program, so it is cleared here to keep one test's
        // talents out of the next test's player.
        ShooterHooks::talents = nullptr;
        RealLevelTest::TearDown();
    }
    void PlayFirstLevel() {
        LoadLevel(0, 0);
        StepSeconds(0.1f);
    }
    // Gives null when there is no player or no such component, so the tests assert on the player
    // before they use the result.
    template <class T> static T* OnPlayer() {
        return FPSPlayer::Instance ? FPSPlayer::Instance->GetComponent<T>() : nullptr;
    }
};

TEST_F(TalentsInPlay, WithoutTalentsThePlayerIsTheKitsOwn) {
    PlayFirstLevel();
    ASSERT_TRUE(FPSPlayer::Instance);
    EXPECT_EQ(FPSPlayer::Instance->maximumHitPoints, 100.0f);
    EXPECT_EQ(FPSPlayer::Instance->hitPoints, 100.0f);
    EXPECT_EQ(FPSPlayer::Instance->healthKitAmount, 50.0f);
    EXPECT_EQ(OnPlayer<PlayerWeapons>()->HeadshotScale(), 1.0f);
}

TEST_F(TalentsInPlay, EveryTalentAtItsTopLevelShowsInTheLevel) {
    // Stores the number of levels, which is one past the last index. For MaxHealth that is 5 where
    // the last index is 4, and it must still count as the top level.
    for (TalentEffect effect :
         {TalentEffect::HeadshotBonus, TalentEffect::MaxHealth, TalentEffect::ReloadSpeed,
          TalentEffect::RecoilControl, TalentEffect::HealthKit, TalentEffect::MoveSpeed})
        StoreLevel(effect,
                   static_cast<std::int32_t>(TalentOf(TalentCells(), effect).levels.size()));
    PlayFirstLevel();
    ASSERT_TRUE(FPSPlayer::Instance);
    const auto top = [](TalentEffect effect) { return static_cast<float>(TopValue(effect)); };
    EXPECT_EQ(FPSPlayer::Instance->maximumHitPoints, top(TalentEffect::MaxHealth));
    EXPECT_EQ(FPSPlayer::Instance->hitPoints, 150.0f) << "the level starts at full health";
    EXPECT_EQ(FPSPlayer::Instance->healthKitAmount, top(TalentEffect::HealthKit));

    PlayerWeapons* weapons = OnPlayer<PlayerWeapons>();
    const WeaponSlots plain = KitWeaponSlots();
    ASSERT_EQ(weapons->weapons.size(), plain.slots.size());
    for (std::size_t i = 0; i < plain.slots.size(); ++i) {
        // The talent speeds the reload up by a percentage, so the time is divided: a bonus of 25
        // turns 2 seconds into 2 * 100 / 125 = 1.6.
        EXPECT_FLOAT_EQ(weapons->weapons[i].reloadTime,
                        plain.slots[i].reloadTime * 100 / (100 + top(TalentEffect::ReloadSpeed)));
        // One factor scales both recoil and spread. A talent value of 20 leaves 0.8 of each.
        const float calm = 1 - top(TalentEffect::RecoilControl) / 100;
        EXPECT_FLOAT_EQ(weapons->weapons[i].recoil, plain.slots[i].recoil * calm);
        EXPECT_FLOAT_EQ(weapons->weapons[i].spread, plain.slots[i].spread * calm);
    }
    EXPECT_FLOAT_EQ(weapons->HeadshotScale(), 1 + top(TalentEffect::HeadshotBonus) / 100);
    EXPECT_FLOAT_EQ(OnPlayer<PlayerMotor>()->walkSpeed,
                    PlayerMotor{}.walkSpeed * (1 + top(TalentEffect::MoveSpeed) / 100));
}

TEST_F(TalentsInPlay, AHealthKitHealsWhatFieldMedicPromises) {
    // Toughness is raised as well so that the numbers stay clear of both ends: 150 - 100 leaves
    // 50, and the kit's 70 makes 120, still below the maximum of 150.
    StoreLevel(TalentEffect::HealthKit, 2);
    StoreLevel(TalentEffect::MaxHealth, 4);
    PlayFirstLevel();
    FPSPlayer& player = *FPSPlayer::Instance;
    player.ApplyDamage(100, Vector3::zero());
    ASSERT_TRUE(player.UseHealthKit());
    EXPECT_EQ(player.hitPoints, 50.0f + 70.0f);
}

} // namespace
