/*
 * Checks command-line parsing from both sides. One test feeds accepted argument lists and reads
 * back the parsed fields; the other runs a table of refused lists and compares the exact error
 * text. An empty error string stands for success, so the wording of the messages is part of what
 * is fixed here.
 */
#include "app/AppOptions.hpp"

#include <gtest/gtest.h>

namespace {
TEST(AppOptions, ReadsEveryOption) {
    ParsedOptions p = ParseOptions({"--headless", "--script", "s.txt", "--data-dir", "/tmp/d",
                                    "--seed", "42", "--size", "640x360"});
    // Stops the test here on an error, since the fields read below would tell nothing about a
    // refused list.
    ASSERT_EQ(p.error, "");
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.scriptPath, "s.txt");
    EXPECT_EQ(p.options.dataDir, "/tmp/d");
    EXPECT_EQ(p.options.seed, 42u);
    EXPECT_EQ(p.options.width, 640);
    EXPECT_EQ(p.options.height, 360);
    // An empty list is valid and shows the defaults: a 1280x720 window, no seed and the switches
    // off.
    ParsedOptions plain = ParseOptions({});
    EXPECT_EQ(plain.error, "");
    EXPECT_FALSE(plain.options.headless);
    EXPECT_EQ(plain.options.width, 1280);
    EXPECT_EQ(plain.options.height, 720);
    EXPECT_FALSE(plain.options.seed);
    EXPECT_FALSE(plain.options.adPlaceholders);
    EXPECT_TRUE(ParseOptions({"--ad-placeholders"}).options.adPlaceholders);
    EXPECT_TRUE(ParseOptions({"--quit-at-menu", "--data-dir", "d"}).options.quitAtMenu);
    EXPECT_EQ(ParseOptions({"--autoplay", "3"}).options.autoplayMissions, 3);
    // A recording folder is accepted here because --autoplay comes with it; the table below shows
    // --record refused alone.
    ParsedOptions bot = ParseOptions({"--autoplay", "2", "--record", "out"});
    EXPECT_EQ(bot.error, "");
    EXPECT_EQ(bot.options.recordDir, "out");
    // Headless needs something to drive the run, and a replay is enough without a script.
    ParsedOptions check = ParseOptions({"--headless", "--replay", "r.tvreplay"});
    EXPECT_EQ(check.error, "");
    EXPECT_EQ(check.options.replayPath, "r.tvreplay");
    EXPECT_EQ(ParseOptions({"--autoplay", "1", "--sound-file", "f.wav"}).options.soundFile,
              "f.wav");
    EXPECT_TRUE(ParseOptions({"--version"}).options.showVersion);
    EXPECT_TRUE(ParseOptions({"--help"}).options.showHelp);
}

TEST(AppOptions, RefusesWhatItCannotUse) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Rows cover unknown names, missing values, bad values and options that clash or lack their
    // partner. For --size, "640" has no second number, while "0x100" has the right form but a
    // width under 16 and "99999x100" one over 8192. Clashing options are given in different
    // orders, so a refusal must not depend on which comes first.
    const Case cases[] = {
        {{"--fly"}, "unknown option --fly"},
        {{"--script"}, "--script needs a file"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--autoplay", "1", "--sound-file"}, "--sound-file needs a file"},
        {{"--sound-file", "f.wav"}, "--sound-file records an --autoplay run"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", "x"}, "--seed needs a whole number"},
        {{"--size", "640"}, "--size needs WIDTHxHEIGHT, each 16 to 8192 pixels"},
        {{"--size", "0x100"}, "--size needs WIDTHxHEIGHT, each 16 to 8192 pixels"},
        {{"--size", "99999x100"}, "--size needs WIDTHxHEIGHT, each 16 to 8192 pixels"},
        {{"--autoplay", "0"}, "--autoplay needs a number of missions"},
        {{"--headless"}, "--headless needs --script FILE, --replay FILE or --autoplay N"},
        {{"--script", "a", "--autoplay", "2"},
         "--script, --replay and --autoplay cannot be used together"},
        {{"--replay", "r", "--script", "a"},
         "--script, --replay and --autoplay cannot be used together"},
        {{"--replay"}, "--replay needs a file"},
        {{"--record"}, "--record needs a folder"},
        {{"--record", "d"}, "--record goes with --autoplay N"},
        {{"--quit-at-menu", "--autoplay", "1"}, "--quit-at-menu goes with the window alone"},
        {{"--headless", "--script", "a", "--quit-at-menu"},
         "--quit-at-menu goes with the window alone"},
        {{"--quit-at-menu", "--replay", "r"}, "--quit-at-menu goes with the window alone"},
    };
    // A failed row does not stop the others. The message reads the first argument, so a row needs
    // at least one; rows starting with the same option are told apart by their expected text.
    for (const Case& c : cases)
        EXPECT_EQ(ParseOptions(c.args).error, c.error) << c.args[0];
}
} // namespace
