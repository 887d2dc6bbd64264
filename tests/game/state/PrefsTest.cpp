/*
 * Checks how the typed entries of Prefs end up in PlayerPrefs: the key text, the stored type, and
 * the sums of the coin counter. Tests write through Prefs and then look at the raw entries, or put
 * a raw value in first and read it through Prefs. The fixture gives each test an empty in-memory
 * store, which the checks on the number of entries depend on.
 */
#include "game/state/Prefs.hpp"

#include "GameStateFixture.hpp"

#include <functional>
#include <limits>
#include <string>

namespace {
// The values run against the name IsLocked: "1" means owned, and a weapon with no entry reads as
// "0", not owned. Setting one weapon leaves the others alone.
TEST_F(GameStateTest, UnseededWeaponIsNotOwnedAndOneMeansOwned) {
    EXPECT_EQ(Prefs::IsLocked.Get("Scar"), Prefs::NotOwned);
    Prefs::IsLocked.Set("Scar", Prefs::Owned);
    EXPECT_EQ(Prefs::IsLocked.Get("Scar"), "1");
    EXPECT_EQ(Prefs::IsLocked.Get("AK47"), "0");
}

// Composed keys must land on the texts other runs (and the map) read back.
struct StoredKeyCase {
    // The write is a function so that it runs in the test body, after SetUp has installed the
    // empty store, and not while the cases are being registered.
    const char* name;
    std::function<void()> write;
    std::string key;
    PrefValue value;
};

class StoredKeyTest : public GameStateTest, public ::testing::WithParamInterface<StoredKeyCase> {};

TEST_P(StoredKeyTest, WritesUnderItsText) {
    GetParam().write();
    // A single entry shows that the write left no second key behind.
    ASSERT_EQ(PlayerPrefs::Entries().size(), 1u);
    auto it = PlayerPrefs::Entries().find(GetParam().key);
    ASSERT_NE(it, PlayerPrefs::Entries().end());
    // PrefValue is a variant, so equality also demands the same stored type: the text "1" and the
    // integer 1 would differ.
    EXPECT_EQ(it->second, GetParam().value);
}

// Weapon ownership puts a prefix before the weapon name, while a talent is stored under its bare
// name. The false of MapLevelLocked is stored as the integer 0, and adding 40 coins to an empty
// store writes 40.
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

// Add returns the balance it stored, so the result and a fresh read must agree, also where the sum
// was cut off.
TEST_P(CounterSum, StopsAtTheEndsOfItsType) {
    Prefs::Coins.Set(GetParam().stored);
    EXPECT_EQ(Prefs::Coins.Add(GetParam().added), GetParam().expected);
    EXPECT_EQ(Prefs::Coins.Get(), GetParam().expected);
}

constexpr std::int32_t Top = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Bottom = std::numeric_limits<std::int32_t>::min();
// Top + 1054 stays at Top and Bottom + 1 - 5 stays at Bottom. Top + Bottom is 2147483647 -
// 2147483648 = -1, which fits and must not be clamped.
INSTANTIATE_TEST_SUITE_P(Sums, CounterSum,
                         ::testing::Values(SumCase{"Plain", 5, 3, 8},
                                           SumCase{"Subtracted", 5, -8, -3},
                                           SumCase{"JustToTheTop", Top - 3, 3, Top},
                                           SumCase{"PastTheTop", Top, 1054, Top},
                                           SumCase{"PastTheBottom", Bottom + 1, -5, Bottom},
                                           SumCase{"FromTheTopDown", Top, Bottom, -1}),
                         [](const auto& test) { return std::string(test.param.name); });

// A counter stored as another type: what reads as a whole number is taken (and stored back as
// one), anything else is kept aside before the next reward writes over it.
TEST_F(GameStateTest, ACounterOfAnotherTypeIsTakenOrKeptAsideNeverDropped) {
    CapturingLogSink log;
    struct Case {
        const char* name;
        PrefValue stored;
        // Zero also marks a value that was not taken, and the check on the entries kept aside
        // relies on that. A case whose value is taken as 0 would not fit this table.
        std::int32_t reads;
        const char* logged;
    };
    // The logged texts are compared as beginnings, so the ending of the key kept aside is left
    // open. 4294967296 is 2 to the power of 32, a whole number but too large for the counter.
    const Case cases[] = {
        {"a number as text", std::string("25649"), 25649,
         "Coins: the stored text \"25649\" is taken as 25649"},
        {"a whole float", 25649.0f, 25649,
         "Coins: the stored float 25649.000000 is taken as 25649"},
        {"a whole number written as a float in text", std::string("1e3"), 1000,
         "Coins: the stored text \"1e3\" is taken as 1000"},
        {"a word", std::string("lots"), 0,
         "Coins: the stored text \"lots\" is not a whole number; it is kept as 'Coins.unreadable-"},
        {"a fraction", 2.5f, 0,
         "Coins: the stored float 2.500000 is not a whole number; it is kept as "
         "'Coins.unreadable-"},
        {"beyond 32 bits", std::string("4294967296"), 0,
         "Coins: the stored text \"4294967296\" is not a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store per case keeps entries set aside earlier out of the count below.
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
        if (const auto* text = std::get_if<std::string>(&c.stored))
            PlayerPrefs::SetString("Coins", *text);
        else
            PlayerPrefs::SetFloat("Coins", std::get<float>(c.stored));
        log.lines.clear();
        // A value that is taken goes into the sum, 25649 + 656 = 26305; one that is not counts as
        // 0 and leaves 656.
        EXPECT_EQ(Prefs::Coins.Add(656), c.reads + 656);
        EXPECT_EQ(Prefs::Coins.Get(), c.reads + 656);
        // Add has replaced the odd value with an integer, so the Get above has nothing more to
        // report.
        ASSERT_EQ(log.lines.size(), 1u) << "said once";
        EXPECT_TRUE(log.lines[0].text.starts_with(c.logged)) << log.lines[0].text;
        // A value that was not taken is still there to be found.
        std::vector<PrefValue> aside;
        for (const auto& [key, value] : PlayerPrefs::Entries())
            if (key.starts_with("Coins.unreadable-")) aside.push_back(value);
        // The entry kept aside must hold the original value in its original type, and a value that
        // was taken must leave no such entry.
        EXPECT_EQ(aside,
                  c.reads == 0 ? std::vector<PrefValue>{c.stored} : std::vector<PrefValue>{});
    }
}
} // namespace
