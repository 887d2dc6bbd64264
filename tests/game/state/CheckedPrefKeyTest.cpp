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

// Each stored value of "FieldOfView" (70 to 110, default 97) and what it reads as.
TEST_F(CheckedPrefKeyTest, ARangedOptionOutsideItsRangeReadsAsTheDefaultWithALogLine) {
    struct Case {
        StoredCase stored;
        float reads;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.what);
        PlayerPrefs::DeleteAll();
        c.stored.store();
        CapturingLogSink log;
        EXPECT_EQ(Prefs::FieldOfView.Get(), c.reads);
        EXPECT_EQ(log.Contains("Option FieldOfView: the stored"), c.stored.logged);
    }
}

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
    const Case cases[] = {
        {{"absent", [] {}, false}, true},
        {{"off", [] { PlayerPrefs::SetString("Vsync", "off"); }, false}, false},
        {{"on", [] { PlayerPrefs::SetString("Vsync", "on"); }, false}, true},
        {{"Off", [] { PlayerPrefs::SetString("Vsync", "Off"); }, true}, true},
        {{"an integer", [] { PlayerPrefs::SetInt("Vsync", 0); }, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.what);
        PlayerPrefs::DeleteAll();
        c.stored.store();
        CapturingLogSink log;
        EXPECT_EQ(Prefs::Vsync.Get(), c.vsync);
        EXPECT_EQ(log.Contains("Option Vsync: the stored"), c.stored.logged);
    }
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
    Prefs::CrosshairStyle.Set(99);
    EXPECT_EQ(PlayerPrefs::GetString("CrosshairStyle"), "cross");
}
} // namespace
