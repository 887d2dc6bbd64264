#include "game/state/Prefs.hpp"

#include "GameStateFixture.hpp"

#include <functional>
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
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
