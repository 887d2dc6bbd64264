/*
 * Feeds script text to ParseScript and checks the commands and errors that come back, without
 * running anything. Good lines go through One, which insists on exactly one command and no errors.
 * Bad lines are placed after a good one, so that the reported line number is tested along with the
 * message. The tables fix the script language itself: its words, the quoting and comment rules,
 * the #K index, the limits and the exact error texts. A change to any of these has to be made here
 * too.
 */
#include "app/headless/ScriptParser.hpp"

#include <gtest/gtest.h>

namespace {
// Parses a single line that is expected to be good. It uses EXPECT rather than ASSERT because
// GoogleTest's ASSERT macros return without a value and so can't be used in a function that
// returns one.
ScriptCommand One(const std::string& line) {
    ParsedScript s = ParseScript(line);
    // The message is read only when there is an error, since errors[0] on an empty list would be
    // undefined.
    EXPECT_TRUE(s.errors.empty()) << line << ": " << (s.errors.empty() ? "" : s.errors[0].message);
    EXPECT_EQ(s.commands.size(), 1u) << line;
    // A default command lets the caller's own checks fail normally instead of indexing an empty
    // list.
    return s.commands.empty() ? ScriptCommand{} : s.commands[0];
}

TEST(ScriptParser, ReadsEveryCommandWithItsArguments) {
    struct Case {
        const char* line;
        CommandKind kind;
        std::string subject;
        // Stays -1 when the line has no #K, which keeps "no index given" apart from the valid
        // index 0.
        int matchIndex = -1;
    };
    // The subject may hold spaces: "axis Mouse X 1.5" takes the last word as its value and leaves
    // "Mouse X". A # directly after a name and followed by a number is an index, one after a space
    // starts a comment, and quotes keep both spaces and # as text.
    const Case cases[] = {
        {"frames 30", CommandKind::Frames, ""},
        {"wait 2.5", CommandKind::Wait, ""},
        {"click CompaignButton", CommandKind::Click, "CompaignButton"},
        {"click WeaponCell#2", CommandKind::Click, "WeaponCell", 2},
        {"click Home/PlayButton", CommandKind::Click, "Home/PlayButton"},
        {"click-text MISSION COMPLETED", CommandKind::ClickText, "MISSION COMPLETED"},
        {"click-text Next#1", CommandKind::ClickText, "Next", 1},
        {"click-text \"  spaced # out \"", CommandKind::ClickText, "  spaced # out "},
        {"drag SensitivitySlider 40 -2.5", CommandKind::Drag, "SensitivitySlider"},
        {"press w", CommandKind::Press, "w"},
        {"release Left Shift", CommandKind::Release, "Left Shift"},
        {"tap Escape", CommandKind::Tap, "Escape"},
        {"axis Mouse X 1.5", CommandKind::Axis, "Mouse X"},
        {"kill", CommandKind::Kill, ""},
        {"hurt 25", CommandKind::Hurt, ""},
        {"pref get Coins", CommandKind::PrefGet, "Coins"},
        {"pref del Coins", CommandKind::PrefDel, "Coins"},
        {"prefs", CommandKind::Prefs, ""},
        {"dump", CommandKind::Dump, ""},
        {"expect-text X0.75", CommandKind::ExpectText, "X0.75"},
        {"expect-no-text Sound: Off", CommandKind::ExpectNoText, "Sound: Off"},
        {"scene", CommandKind::Scene, ""},
        {"timescale", CommandKind::Timescale, ""},
        {"log", CommandKind::Log, ""},
        {"ads", CommandKind::Ads, ""},
        {"analytics", CommandKind::Analytics, ""},
        {"shot docs/home.png", CommandKind::Shot, "docs/home.png"},
        {"quit   # and a comment", CommandKind::Quit, ""},
        {"   frames 1", CommandKind::Frames, ""},
    };
    // Only kind, subject and index are compared here; the numbers on these lines are left to the
    // next test.
    for (const Case& c : cases) {
        ScriptCommand cmd = One(c.line);
        EXPECT_EQ(cmd.kind, c.kind) << c.line;
        EXPECT_EQ(cmd.subject, c.subject) << c.line;
        EXPECT_EQ(cmd.matchIndex, c.matchIndex) << c.line;
    }
}

TEST(ScriptParser, NumbersAndFlagsLandInTheirFields) {
    EXPECT_EQ(One("frames 45").count, 45);
    EXPECT_FLOAT_EQ(One("wait 0.25").amount, 0.25f);
    EXPECT_FLOAT_EQ(One("axis Horizontal -1").amount, -1);
    // The index is cut from the name before the two distances are read, so Slider#3 12 -7 fills
    // three separate fields.
    ScriptCommand drag = One("drag Slider#3 12 -7");
    EXPECT_FLOAT_EQ(drag.dx, 12);
    EXPECT_FLOAT_EQ(drag.dy, -7);
    EXPECT_EQ(drag.matchIndex, 3);
    // The two words are given in the opposite order to the error text's, which shows that their
    // order is free.
    ScriptCommand kill = One("kill headshot good");
    EXPECT_TRUE(kill.good);
    EXPECT_TRUE(kill.headshot);
    EXPECT_FALSE(One("kill headshot").good);
    // The type word decides which kind of value is stored, so each expectation is built from the
    // matching C++ type.
    EXPECT_EQ(One("pref set Coins int 250").value, PrefValue(std::int32_t{250}));
    EXPECT_EQ(One("pref set Sensitivity float 0.5").value, PrefValue(0.5f));
    EXPECT_EQ(One("pref set Music string off").value, PrefValue(std::string("off")));
    // Without the quotes the trailing space could not be told from padding at the end of the line.
    EXPECT_EQ(One("pref set Name string \"two words \"").value,
              PrefValue(std::string("two words ")));
}

TEST(ScriptParser, CommentsAndBlankLinesAreSkippedButCounted) {
    ParsedScript s = ParseScript("# a script\n\n   \nframes 2 # two\n#frames 9\nscene\r\n");
    // Has to be an ASSERT, since the next lines index both commands.
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].line, 4);
    EXPECT_EQ(s.commands[1].line, 6);
    EXPECT_TRUE(s.errors.empty());
}

TEST(ScriptParser, UnusableLinesAreReportedWithTheirNumbers) {
    struct Case {
        const char* line;
        const char* message;
    };
    // The two upper limits agree: 3600 seconds at 60 frames a second are 216000 frames, so 216001
    // is the first count refused. Huge values such as 1e30 must meet the limit before they are
    // turned into a frame count, and nan must fail the "above 0" check although it parses as a
    // number. 99999999999 is whole but beyond the 32-bit maximum of 2147483647.
    const Case cases[] = {
        {"jump", "unknown command jump"},
        {"frames", "frames needs a number of frames (1 or more)"},
        {"frames 0", "frames needs a number of frames (1 or more)"},
        {"frames ten", "frames needs a number of frames (1 or more)"},
        {"wait -1", "wait needs a number of seconds above 0"},
        {"wait nan", "wait needs a number of seconds above 0"},
        {"wait 1e30", "wait takes at most 3600 seconds"},
        {"wait 3.4e38", "wait takes at most 3600 seconds"},
        {"wait 3600.5", "wait takes at most 3600 seconds"},
        {"frames 2147483647", "frames takes at most 216000 frames"},
        {"frames 216001", "frames takes at most 216000 frames"},
        {"click", "click needs one object name"},
        {"click two names", "click needs one object name"},
        {"click-text", "click-text needs a text"},
        {"drag Slider 10", "drag needs an object name and two pixel distances"},
        {"drag Slider ten 10", "drag needs two pixel distances"},
        {"press", "press needs a key name"},
        {"axis Horizontal", "axis needs a name and a value"},
        {"axis Horizontal fast", "axis needs a number as its value"},
        {"kill twice", "kill takes only the words good and headshot, each once"},
        {"kill good good", "kill takes only the words good and headshot, each once"},
        {"hurt", "hurt needs an amount above 0"},
        {"hurt 0", "hurt needs an amount above 0"},
        {"pref", "pref needs get, set or del and a key"},
        {"pref fetch Coins", "pref needs get, set or del"},
        {"pref get Coins extra", "pref get takes one key"},
        {"pref set Coins", "pref set needs a type: int, float or string"},
        {"pref set Coins int 1.5", "pref set int needs a 32-bit whole number"},
        {"pref set Coins int 99999999999", "pref set int needs a 32-bit whole number"},
        {"pref set Coins float much", "pref set float needs a number"},
        {"pref set Coins bool 1", "pref set needs a type: int, float or string"},
        {"expect-text", "expect-text needs a text"},
        {"shot", "shot needs a file name"},
        {"scene 2", "scene takes nothing after it"},
    };
    for (const Case& c : cases) {
        ParsedScript s = ParseScript(std::string("frames 1\n") + c.line);
        // One bad line must give one error, not a second one for its leftover words.
        ASSERT_EQ(s.errors.size(), 1u) << c.line;
        EXPECT_EQ(s.errors[0].ToString(), std::string("line 2: ") + c.message) << c.line;
    }
}
} // namespace
