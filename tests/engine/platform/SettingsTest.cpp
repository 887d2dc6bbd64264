/*
 * Runs argument lists through Settings::ApplyCommandLine and checks three results: the arguments
 * handed back, the resulting fields and the number of errors logged. A table holds the cases, and
 * one loop applies each to fresh settings. An accepted or refused option disappears together with
 * its value, while arguments that belong to others come back in their order.
 */
#include "engine/platform/Settings.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/Debug.hpp"

#include <gtest/gtest.h>

TEST(SettingsTest, CommandLineOverridesTakeTheirOptionsAndLeaveTheRest) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        // What must be handed back: the arguments that are not settings options, in their original
        // order.
        std::vector<std::string> rest;
        Settings expected;
        // Error lines expected in the log, one for each value that is refused or missing.
        std::size_t errors;
    };
    const Settings defaults;
    // Builds an expected result by changing a copy of the defaults, so a case names only the
    // fields that differ and holds whatever the defaults are.
    auto with = [&](auto change) {
        Settings s = defaults;
        change(s);
        return s;
    };
    // A word that starts another option is not taken as a value: "--store-host --headless" logs an
    // error and hands "--headless" back. An empty string does count as a value. A refused address
    // leaves its field at the default and does not stop later options from being applied.
    const Case cases[] = {
        {"none", {"--headless", "--seed", "4"}, {"--headless", "--seed", "4"}, defaults, 0},
        {"all five among others",
         {"--support-email", "help@x.org", "--data-dir", "/tmp/d", "--privacy-url",
          "https://x.org/p.html", "--store-host", "https://s.org", "--app-id", "org.x.y",
          "--developer-id", "Dev", "--autoplay", "2"},
         {"--data-dir", "/tmp/d", "--autoplay", "2"},
         with([](Settings& s) {
             s.supportEmail = "help@x.org";
             s.privacyPolicyUrl = "https://x.org/p.html";
             s.storeHost = "https://s.org";
             s.applicationIdentifier = "org.x.y";
             s.developerId = "Dev";
         }),
         0},
        {"empty value",
         {"--developer-id", ""},
         {},
         with([](Settings& s) { s.developerId = ""; }),
         0},
        {"last one wins",
         {"--app-id", "a", "--app-id", "b"},
         {},
         with([](Settings& s) { s.applicationIdentifier = "b"; }),
         0},
        {"value missing at the end", {"--seed", "1", "--app-id"}, {"--seed", "1"}, defaults, 1},
        {"another option instead of a value",
         {"--store-host", "--headless"},
         {"--headless"},
         defaults,
         1},
        // Addresses that would add to the links built on them are refused, the rest taken.
        {"an e-mail address with a query of its own",
         {"--support-email", "a@b.c?cc=evil@x.y", "--app-id", "ok"},
         {},
         with([](Settings& s) { s.applicationIdentifier = "ok"; }),
         1},
        {"an e-mail address with a line break",
         {"--support-email", "a@b.c\nBcc: x@y.z"},
         {},
         defaults,
         1},
        {"a store host with a line break",
         {"--store-host", "https://s.org\nX: y"},
         {},
         defaults,
         1},
        {"a store host with a path or query",
         {"--store-host", "https://s.org/evil?id=x", "--store-host", "http://s.org"},
         {},
         defaults,
         2},
        {"a privacy page that is not https or has a space",
         {"--privacy-url", "javascript:alert(1)", "--privacy-url", "https://x.org/a b"},
         {},
         defaults,
         2},
        {"identifiers may hold anything",
         {"--app-id", "a&b=c\nd", "--developer-id", "Tarnvale+Games"},
         {},
         with([](Settings& s) {
             // The ampersand and the line break arrive unchanged, as identifiers are not held to
             // the rules for addresses.
             s.applicationIdentifier = "a&b=c\nd";
             s.developerId = "Tarnvale+Games";
         }),
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new sink and new settings for each case, so neither errors nor fields carry over from
        // the one before.
        CapturingLogSink log;
        Settings settings;
        EXPECT_EQ(settings.ApplyCommandLine(c.args), c.rest);
        // Compared field by field, so a failure names the setting that is wrong.
        EXPECT_EQ(settings.supportEmail, c.expected.supportEmail);
        EXPECT_EQ(settings.privacyPolicyUrl, c.expected.privacyPolicyUrl);
        EXPECT_EQ(settings.storeHost, c.expected.storeHost);
        EXPECT_EQ(settings.applicationIdentifier, c.expected.applicationIdentifier);
        EXPECT_EQ(settings.developerId, c.expected.developerId);
        EXPECT_EQ(log.CountErrors(), c.errors);
    }
}
