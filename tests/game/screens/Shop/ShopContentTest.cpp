/*
 * Checks the shop's data tables against one another, with no scene loaded. Weapons must match the
 * kit slots they switch to, daily rewards must name weapons the shop sells, and early prices are
 * played through the campaign's pay. Talent levels must link up under keys that clash with no
 * other preference. The tables are joined by weapon Id and slot number, so a change to one usually
 * means a change to another.
 */
#include "game/data/Campaign.hpp"
#include "game/data/DailyRewardCalendar.hpp"
#include "game/data/TalentData.hpp"
#include "game/data/WeaponTable.hpp"
#include "game/state/Prefs.hpp"
#include "game/state/ShopWeapons.hpp"
#include "kit/rewards/Reward.hpp"
#include "kit/shooter/WeaponData.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

namespace {

TEST(ShopWeapons, CoverEveryCategoryAndStartWithTheDefaultWeapon) {
    const std::vector<Weapon> weapons = ShopWeapons();
    ASSERT_GE(weapons.size(), 6u);
    EXPECT_EQ(weapons.front().Id, Prefs::CurrentWeapon.defaultValue)
        << "the weapon every new player owns is the one equipped by default";
    // Sets swallow repeats, so the size checks after the loop reveal a category with no weapon or
    // an Id used twice.
    std::set<WeaponType> types;
    std::set<std::string> ids;
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        EXPECT_EQ(weapons[i].index, static_cast<std::int32_t>(i)) << weapons[i].Id;
        EXPECT_FALSE(weapons[i].name.empty()) << weapons[i].Id;
        types.insert(weapons[i].Type);
        ids.insert(weapons[i].Id);
    }
    EXPECT_EQ(types.size(), static_cast<std::size_t>(WeaponTypeCount));
    EXPECT_EQ(ids.size(), weapons.size()) << "two weapons share an Id";
}

TEST(ShopWeapons, SwitchToTheKitSlotTheyAreNamedAfterAndShowItsStatistics) {
    const std::vector<WeaponData> slots = KitWeaponSlots().slots;
    const std::vector<Weapon> weapons = ShopWeapons();
    for (const Weapon& weapon : weapons) {
        // Both bounds are asserted before the cast, since a negative index would turn into a huge
        // std::size_t.
        ASSERT_GE(weapon.Gameindex, 0) << weapon.Id;
        ASSERT_LT(weapon.Gameindex, static_cast<std::int32_t>(slots.size())) << weapon.Id;
        const WeaponData& slot = slots[static_cast<std::size_t>(weapon.Gameindex)];
        EXPECT_EQ(slot.name, weapon.Id);
        EXPECT_FLOAT_EQ(weapon.clipSize, static_cast<float>(slot.clipSize)) << weapon.Id;
        EXPECT_FLOAT_EQ(weapon.reloadTime, slot.reloadTime) << weapon.Id;
        // The shop's bar takes the fire rate as its fill without scaling, so it has to lie above 0
        // and at most 1.
        EXPECT_GT(weapon.fireRate, 0.0f) << weapon.Id;
        EXPECT_LE(weapon.fireRate, 1.0f) << weapon.Id;
    }
    // The bars rank the weapons as the kit's shots do.
    for (const Weapon& a : weapons)
        for (const Weapon& b : weapons) {
            // Each pair is compared both ways round, so ties must agree as well: weapons equal in
            // the kit may not differ in the shop. Damage counts all the pellets of a shot, so 10
            // damage with 8 pellets ranks as 80.
            const WeaponData& sa = slots[static_cast<std::size_t>(a.Gameindex)];
            const WeaponData& sb = slots[static_cast<std::size_t>(b.Gameindex)];
            EXPECT_EQ(a.damange < b.damange, sa.damage * static_cast<float>(sa.pellets) <
                                                 sb.damage * static_cast<float>(sb.pellets))
                << a.Id << " against " << b.Id;
            EXPECT_EQ(a.fireRate < b.fireRate, sa.fireRate < sb.fireRate)
                << a.Id << " against " << b.Id;
        }
}

TEST(ShopWeapons, IncludeEveryWeaponTheDailyRewardGives) {
    const std::vector<Weapon> weapons = ShopWeapons();
    for (const Reward& reward : DailyRewardCalendar()) {
        // For a reward of kind 1 the unit is a weapon Id, and one missing from the shop could not
        // be found there; the other kinds are passed over.
        if (reward.reward != 1) continue;
        EXPECT_TRUE(std::any_of(weapons.begin(), weapons.end(), [&](const Weapon& w) {
            return w.Id == reward.unit;
        })) << reward.unit;
    }
}

struct PaceCase {
    int purchase; // the n-th weapon bought, cheapest first
    int withinWins;
};

class EarlyPrices : public ::testing::TestWithParam<PaceCase> {};

// Paid only for the kills a mission asks for (no headshots, no time left, no bonus), a
// player still affords a new weapon every two or three won missions early on.
TEST_P(EarlyPrices, AreWithinReachOfTheFirstMissions) {
    // Pay per won mission is this times the level's target, so a target of 10 would bring in 2000
    // coins.
    constexpr int CoinsPerKill = 200;
    const PaceCase& c = GetParam();
    std::vector<std::int32_t> prices;
    const std::vector<Weapon> weapons = ShopWeapons();
    for (std::size_t i = 1; i < weapons.size(); ++i) // the first one is owned from the start
        prices.push_back(weapons[i].softCost);
    std::sort(prices.begin(), prices.end());
    ASSERT_LE(c.purchase, static_cast<int>(prices.size()));
    // The cost is cumulative: the third purchase needs the sum of the three cheapest prices, not
    // just the third one.
    std::int64_t needed = 0;
    for (int i = 0; i < c.purchase; ++i)
        needed += prices[static_cast<std::size_t>(i)];

    std::int64_t earned = 0;
    int wins = 0;
    for (const Episode& episode : ConfiguredCampaign())
        for (const Level& level : episode.levels)
            if (earned < needed) {
                // Levels are counted in campaign order until the pay covers the sum, and the rest
                // are skipped, so wins is the number of the mission that makes the purchase
                // possible. If the whole campaign pays too little, the first check below fails.
                earned += CoinsPerKill * level.levelTarget;
                ++wins;
            }
    EXPECT_GE(earned, needed);
    EXPECT_LE(wins, c.withinWins);
    // Together the two limits form a window: PaceCase{2, 6} accepts 3 to 6 wins for the second
    // weapon.
    EXPECT_GE(wins, c.withinWins - 3) << "the weapon comes too cheap to be worth a goal";
}

INSTANTIATE_TEST_SUITE_P(Purchases, EarlyPrices,
                         ::testing::Values(PaceCase{1, 3}, PaceCase{2, 6}, PaceCase{3, 9}));

// Gathers the names of the fixed preference keys. The list is kept by hand, so a new preference
// has to be added here before the talent test can notice a clash with it. The locked flags have
// one key per weapon and are tested by prefix instead.
std::set<std::string_view> StoreKeys() {
    return {Prefs::GState.name,
            Prefs::Coins.name,
            Prefs::TotalKills.name,
            Prefs::HeadshotKills.name,
            Prefs::CurrentWeapon.name,
            Prefs::GameGunIndex.name,
            Prefs::IsFirstPlay.name,
            Prefs::Sensitivity.name,
            Prefs::Music.name,
            Prefs::Sound.name,
            Prefs::TargetAssit.name,
            Prefs::CombatLevel.name,
            Prefs::UpgradedTime.name,
            Prefs::MapCompletedLevel.name,
            Prefs::MapLevelLocked.name,
            Prefs::MyRewardKey.name,
            Prefs::Kit::GrenadesKit.name,
            Prefs::Kit::HealthKit.name,
            Prefs::Kit::GameType.name,
            Prefs::Kit::LastReward.name,
            Prefs::Kit::LastRewardTime.name,
            Prefs::Kit::DebugTime.name,
            Prefs::Kit::MinimapCameraHeight.name};
}

TEST(TalentData, SixTalentsOfThreeToFiveLevelsWithKeysOfTheirOwn) {
    const std::vector<TalentCellData> talents = TalentCells();
    ASSERT_GE(talents.size(), 6u);
    const std::set<std::string_view> taken = StoreKeys();
    std::set<std::string> keys;
    bool openAtStart = false;
    for (const TalentCellData& talent : talents) {
        ASSERT_FALSE(talent.levels.empty());
        // The name of a talent's first level stands as the key for the whole talent.
        const std::string key = talent.levels.front().Name;
        EXPECT_GE(talent.levels.size(), 3u) << key;
        EXPECT_LE(talent.levels.size(), 5u) << key;
        EXPECT_FALSE(taken.count(key)) << key << " is another preference's key";
        // rfind from position 0 tests for a leading prefix; such a key could coincide with a
        // weapon's locked flag.
        EXPECT_FALSE(key.rfind(Prefs::IsLocked.prefix, 0) == 0) << key;
        keys.insert(key);
        // A talent without an unlock level does not count as open here; at least one must have a
        // level no higher than the one a new player starts with.
        openAtStart |= talent.unlockCombatLevel &&
                       *talent.unlockCombatLevel <= Prefs::CombatLevel.defaultValue;
        // Each level announces the values of the next, so four levels give the pairs 0-1, 1-2 and
        // 2-3. The last level has no successor to agree with.
        for (std::size_t level = 0; level + 1 < talent.levels.size(); ++level) {
            EXPECT_EQ(talent.levels[level].NextTalentValue, talent.levels[level + 1].talentValue)
                << key << " level " << level;
            EXPECT_EQ(talent.levels[level].NextCombatLevelValue,
                      talent.levels[level + 1].CombatLevelValue)
                << key << " level " << level;
        }
        // This loop takes in the last level too, which the pairs above leave unchecked on this
        // side.
        for (const Talent& record : talent.levels)
            EXPECT_GT(record.NextCombatLevelValue, 0) << record.Name;
    }
    EXPECT_EQ(keys.size(), talents.size()) << "two talents share a key";
    EXPECT_TRUE(openAtStart) << "a new player could never upgrade anything";
}

TEST(TalentData, UpgradePricesNeverFall) {
    const std::vector<std::int32_t> prices = TalentUpgradeCosts();
    ASSERT_FALSE(prices.empty());
    EXPECT_GT(prices.front(), 0);
    // Equal neighbours pass, so a price may repeat but not drop; with the first one above 0, all
    // of them are positive.
    EXPECT_TRUE(std::is_sorted(prices.begin(), prices.end()));
}

} // namespace

namespace {
TEST(WeaponTable, EveryRowHasItsOwnIdAndSlotAndTheDefaultWeaponIsTheKitsDefault) {
    std::set<std::string> ids;
    std::set<int> slots;
    for (const WeaponRow& row : WeaponTable()) {
        ids.insert(row.id);
        slots.insert(row.slot);
    }
    EXPECT_EQ(ids.size(), WeaponTable().size()) << "two rows share an id";
    ASSERT_EQ(slots.size(), WeaponTable().size()) << "two rows share a kit slot";
    // Distinct slots, as many as there are rows, running from 0 to one less than that count, leave
    // no room for a gap: eight rows must use exactly 0 to 7.
    EXPECT_EQ(*slots.begin(), 0);
    EXPECT_EQ(*slots.rbegin(), static_cast<int>(WeaponTable().size()) - 1) << "a gap in the slots";

    const WeaponSlots kit = KitWeaponSlots();
    ASSERT_GE(kit.defaultSlot, 0);
    ASSERT_LT(kit.defaultSlot, static_cast<int>(kit.slots.size()));
    // The kit's default slot, the default weapon Id and the default gun index are kept in separate
    // places; these two checks hold all three to the same weapon.
    EXPECT_EQ(kit.slots[static_cast<std::size_t>(kit.defaultSlot)].name,
              Prefs::CurrentWeapon.defaultValue);
    EXPECT_EQ(kit.defaultSlot, Prefs::GameGunIndex.defaultValue)
        << "the shop's default slot and the kit's differ";
}
} // namespace
