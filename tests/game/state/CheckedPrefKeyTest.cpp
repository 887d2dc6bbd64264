/*
 * Stores raw values through PlayerPrefs and reads them through Prefs options, and the other way
 * round, to pin down how options treat bad values. Ranged numbers, on/off switches and named
 * choices fall back to their default on reading and log a line, while bad input to Set is turned
 * into a usable value before it is stored. Table rows run through ExpectReads, which empties the
 * store first.
 */
#include "game/state/Prefs.hpp"

#include "GameStateFixture.hpp"

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {
using CheckedPrefKeyTest = GameStateTest;

struct StoredCase {
    const char* what;
    std::function<void()> store;
    bool logged; // the value was unusable and said so
};

// From an empty store with only what the case stores, read reads what is expected and says so
// in the log exactly when the case is unusable.
template <class T>
void ExpectReads(const StoredCase& stored, const std::string& key, std::function<T()> read,
                 T expected) {
    SCOPED_TRACE(stored.what);
    PlayerPrefs::DeleteAll();
    stored.store();
    // Created after the store step, so the log line has to come from the read.
    CapturingLogSink log;
    EXPECT_EQ(read(), expected);
    // Comparing the two flags catches a missing line and an unwanted one alike.
    EXPECT_EQ(log.Contains("Option " + key + ": the stored"), stored.logged);
}

// Each stored value of "FieldOfView" (70 to 110, default 97) and what it reads as.
TEST_F(CheckedPrefKeyTest, ARangedOptionOutsideItsRangeReadsAsTheDefaultWithALogLine) {
    struct Case {
        StoredCase stored;
        float reads;
    };
    // Ordered comparisons with NaN are false, so a plain test for below 70 or above 110 would let
    // it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The last two rows are about type: 90 is inside the range, but stored as an integer it reads
    // as 97.
    const Case cases[] = {
        {{"absent", [] {}, false}, 97},
        {{"inside", [] { PlayerPrefs::SetFloat("FieldOfView", 80); }, false}, 80},
        {{"at the top", [] { PlayerPrefs::SetFloat("FieldOfView", 110); }, false}, 110},
        {{"too wide", [] { PlayerPrefs::SetFloat("FieldOfView", 111); }, true}, 97},
        {{"negative", [] { PlayerPrefs::SetFloat("FieldOfView", -90); }, true}, 97},
        {{"not a number", [=] { PlayerPrefs::SetFloat("FieldOfView", nan); }, true}, 97},
        {{"a text", [] { PlayerPrefs::SetString("FieldOfView", "wide"); }, true}, 97},
        {{"an integer", [] { PlayerPrefs::SetInt("FieldOfView", 90); }, true}, 97},
    };
    for (const Case& c : cases)
        ExpectReads<float>(
            c.stored, "FieldOfView", [] { return Prefs::FieldOfView.Get(); }, c.reads);
}

// Out-of-range numbers go to the nearer end, 200 to 110 and -1 to 0. NaN has no nearer end and is
// stored as 1.
TEST_F(CheckedPrefKeyTest, WritesKeepToTheRange) {
    Prefs::FieldOfView.Set(200);
    EXPECT_EQ(PlayerPrefs::GetFloat("FieldOfView"), 110);
    Prefs::MasterVolume.Set(-1);
    EXPECT_EQ(PlayerPrefs::GetFloat("MasterVolume"), 0);
    Prefs::MasterVolume.Set(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(PlayerPrefs::GetFloat("MasterVolume"), 1);
}

TEST_F(CheckedPrefKeyTest, ASwitchIsExactlyOnOrOffAndAnythingElseIsItsDefault) {
    struct Case {
        StoredCase stored;
        bool vsync; // default on
    };
    // Matching is exact: "Off" with a capital and the integer 0 both count as unusable and read as
    // on.
    const Case cases[] = {
        {{"absent", [] {}, false}, true},
        {{"off", [] { PlayerPrefs::SetString("Vsync", "off"); }, false}, false},
        {{"on", [] { PlayerPrefs::SetString("Vsync", "on"); }, false}, true},
        {{"Off", [] { PlayerPrefs::SetString("Vsync", "Off"); }, true}, true},
        {{"an integer", [] { PlayerPrefs::SetInt("Vsync", 0); }, true}, true},
    };
    for (const Case& c : cases)
        ExpectReads<bool>(
            c.stored, "Vsync", [] { return Prefs::Vsync.Get(); }, c.vsync);
    Prefs::InvertLook.Set(true);
    EXPECT_EQ(PlayerPrefs::GetString("InvertLook"), "on");
}

TEST_F(CheckedPrefKeyTest, AChoiceIsStoredByNameAndAnUnknownNameReadsAsTheDefault) {
    EXPECT_EQ(Prefs::CrosshairStyle.GetName(), "cross");
    Prefs::CrosshairStyle.Set(2);
    EXPECT_EQ(PlayerPrefs::GetString("CrosshairStyle"), "circle");
    EXPECT_EQ(Prefs::CrosshairStyle.Get(), 2u);
    PlayerPrefs::SetString("CrosshairStyle", "star");
    CapturingLogSink log;
    EXPECT_EQ(Prefs::CrosshairStyle.GetName(), "cross");
    EXPECT_TRUE(log.Contains("Option CrosshairStyle: the stored \"star\" is not usable; using "
                             "cross"));
    // No choice has index 99, so the default's name is stored, replacing the unknown "star".
    Prefs::CrosshairStyle.Set(99);
    EXPECT_EQ(PlayerPrefs::GetString("CrosshairStyle"), "cross");
}
} // namespace
