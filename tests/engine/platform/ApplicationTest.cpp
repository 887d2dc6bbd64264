/*
 * Checks how the application opens addresses, asks to quit and reports its identifier. The hooks,
 * flags and settings are static, so the fixture puts in a recording opener before each test and
 * restores everything afterwards; nothing really leaves the test process.
 */
#include "engine/platform/Application.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/Settings.hpp"

#include <gtest/gtest.h>

namespace {
struct ApplicationTest : ::testing::Test {
    std::vector<std::string> opened;
    CapturingLogSink log;

    void SetUp() override {
        Engine::Reset();
        Application::requestedUrls.clear();
        // The lambda holds a pointer to this fixture, so TearDown has to remove it before the
        // object is destroyed.
        Application::urlOpener = [this](const std::string& url) { opened.push_back(url); };
    }
    void TearDown() override {
        Application::urlOpener = nullptr;
        Application::onQuitRequested = nullptr;
        Application::quitRequested = false;
        Application::requestedUrls.clear();
        Settings::Current() = Settings{};
        Engine::Reset();
    }
};
} // namespace

TEST_F(ApplicationTest, EveryAddressIsRecordedButOnlyHttpsAndMailtoAreOpened) {
    // The scheme is compared without regard to case and as a whole: "HTTPS:" passes, while
    // "httpsx:" and an address with a leading space do not.
    const std::pair<std::string, bool> cases[] = {
        {"https://play.google.com/store/apps/details?id=com.tarnvale.game", true},
        {"HTTPS://tarnvale.games/privacypolicy.html", true},
        {"mailto:support@tarnvale.games?subject=Tarnvale%20%7c%20Issue%20Report", true},
        {"http://tarnvale.games", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"httpsx://tarnvale.games", false},
        {" https://tarnvale.games", false},
        {"--help", false},
        {"", false},
    };
    std::vector<std::string> all, openable;
    for (const auto& [url, opens] : cases) {
        Application::OpenURL(url);
        all.push_back(url);
        if (opens) openable.push_back(url);
    }
    EXPECT_EQ(Application::requestedUrls, all);
    EXPECT_EQ(opened, openable);
    // One log line for each refused address, here 10 - 3 = 7, and none for those opened.
    EXPECT_EQ(log.lines.size(), all.size() - openable.size());
}

TEST_F(ApplicationTest, QuitIsRequestedThroughTheAppsHook) {
    int hookCalls = 0;
    Application::onQuitRequested = [&] { ++hookCalls; };
    EXPECT_FALSE(Application::quitRequested);
    // Quit returns to its caller: it raises the flag and calls the hook once, and leaves the
    // actual shutdown to others.
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested);
    EXPECT_EQ(hookCalls, 1);
}

TEST_F(ApplicationTest, TheIdentifierComesFromTheSettings) {
    Settings::Current().applicationIdentifier = "org.example.other";
    EXPECT_EQ(Application::identifier(), "org.example.other");
}
