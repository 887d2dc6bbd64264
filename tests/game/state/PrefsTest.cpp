#include "game/state/Prefs.hpp"

#include "GameStateFixture.hpp"

#include <functional>
#include <limits>
#include <string>

namespace {
TEST_F(GameStateTest, UnseededWeaponIsNotOwnedAndOneMeansOwned) {
    EXPECT_EQ(Prefs::IsLocked.Get("Scar"), Prefs::NotOwned);
    Prefs::IsLocked.Set("Scar", Prefs::Owned);
    EXPECT_EQ(Prefs::IsLocked.Get("Scar"), "1");
    EXPECT_EQ(Prefs::IsLocked.Get("AK47"), "0");
}

// Composed keys must land on the texts other runs (and the map) read back.
struct StoredKeyCase {
    const char* name;
    std::function<void()> write;
    std::string key;
    PrefValue value;
};

class StoredKeyTest : public GameStateTest, public ::testing::WithParamInterface<StoredKeyCase> {};

TEST_P(StoredKeyTest, WritesUnderItsText) {
    GetParam().write();
    ASSERT_EQ(PlayerPrefs::Entries().size(), 1u);
    auto it = PlayerPrefs::Entries().find(GetParam().key);
    ASSERT_NE(it, PlayerPrefs::Entries().end());
    EXPECT_EQ(it->second, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StoredKeyTest,
    ::testing::Values(
        StoredKeyCase{"WeaponOwnership", [] { Prefs::IsLocked.Set("AK47", Prefs::Owned); },
                      "IsLockedAK47", std::string("1")},
        StoredKeyCase{"TalentLevel", [] { Prefs::TalentLevel.Set("Armor1", 2); }, "Armor1", 2},
        StoredKeyCase{"MapCompletedLevel", [] { Prefs::MapCompletedLevel.Set(5); },
                      "0CompletedLevel", 5},
        StoredKeyCase{"MapLevelLocked", [] { Prefs::MapLevelLocked.Set(false); }, "0IsLockedLevel0",
                      0},
        StoredKeyCase{"FirstPlay", [] { Prefs::IsFirstPlay.Set(1); }, "ISFIRSTPLAY", 1},
        StoredKeyCase{"Sensitivity", [] { Prefs::Sensitivity.Set(0.5f); }, "Sensitivity", 0.5f},
        StoredKeyCase{"CoinsAdd", [] { Prefs::Coins.Add(40); }, "Coins", 40}),
    [](const auto& test) { return std::string(test.param.name); });
} // namespace

namespace {
struct SumCase {
    const char* name;
    std::int32_t stored, added, expected;
};
class CounterSum : public GameStateTest, public ::testing::WithParamInterface<SumCase> {};

TEST_P(CounterSum, StopsAtTheEndsOfItsType) {
    Prefs::Coins.Set(GetParam().stored);
    EXPECT_EQ(Prefs::Coins.Add(GetParam().added), GetParam().expected);
    EXPECT_EQ(Prefs::Coins.Get(), GetParam().expected);
}

constexpr std::int32_t Top = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Bottom = std::numeric_limits<std::int32_t>::min();
INSTANTIATE_TEST_SUITE_P(Sums, CounterSum,
                         ::testing::Values(SumCase{"Plain", 5, 3, 8},
                                           SumCase{"Subtracted", 5, -8, -3},
                                           SumCase{"JustToTheTop", Top - 3, 3, Top},
                                           SumCase{"PastTheTop", Top, 1054, Top},
                                           SumCase{"PastTheBottom", Bottom + 1, -5, Bottom},
                                           SumCase{"FromTheTopDown", Top, Bottom, -1}),
                         [](const auto& test) { return std::string(test.param.name); });
} // namespace
