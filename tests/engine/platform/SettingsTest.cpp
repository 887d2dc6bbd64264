#include "engine/platform/Settings.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/Debug.hpp"

#include <gtest/gtest.h>

TEST(SettingsTest, StoreLinksAreBuiltFromTheHostAndIdentifiers) {
    Settings settings;
    settings.storeHost = "https://store.example";
    settings.developerId = "Tarnvale+Games";
    EXPECT_EQ(settings.AppDetailsUrl("com.tarnvale.game"),
              "https://store.example/store/apps/details?id=com.tarnvale.game");
    EXPECT_EQ(settings.DeveloperPageUrl(),
              "https://store.example/store/apps/developer?id=Tarnvale+Games");

    settings.storeHost = "https://store.example/"; // a trailing slash must not double up
    settings.developerId.clear();
    EXPECT_EQ(settings.DeveloperPageUrl(), "https://store.example/store/apps/developer?id=");
}

TEST(SettingsTest, CommandLineOverridesTakeTheirOptionsAndLeaveTheRest) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> rest;
        Settings expected;
        std::size_t errors;
    };
    const Settings defaults;
    auto with = [&](auto change) {
        Settings s = defaults;
        change(s);
        return s;
    };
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CapturingLogSink log;
        Settings settings;
        EXPECT_EQ(settings.ApplyCommandLine(c.args), c.rest);
        EXPECT_EQ(settings.supportEmail, c.expected.supportEmail);
        EXPECT_EQ(settings.privacyPolicyUrl, c.expected.privacyPolicyUrl);
        EXPECT_EQ(settings.storeHost, c.expected.storeHost);
        EXPECT_EQ(settings.applicationIdentifier, c.expected.applicationIdentifier);
        EXPECT_EQ(settings.developerId, c.expected.developerId);
        EXPECT_EQ(log.CountErrors(), c.errors);
    }
}
