/*
 * Runs an InHouseAds panel through simulated frames and checks which picture is showing and which
 * store page a tap opens. Build creates the panel with numbered child pictures and a matching list
 * of app ids; StepSeconds then moves time on and Showing reads the result back from the active
 * flags. The tap tests select an object by name and call OpenLink, with the fixture's URL opener
 * collecting what would have been opened.
 */
#include "game/services/InHouseAds.hpp"

#include "engine/core/EngineCore.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"

#include <gtest/gtest.h>

namespace {
constexpr float Frame = 1.0f / 60;

struct Promotion : ::testing::Test {
    InHouseAds* panel = nullptr;
    std::vector<GameObject*> pictures;
    std::vector<std::string> opened;
    Settings savedSettings = Settings::Current();

    void SetUp() override {
        Engine::Reset();
        EventSystem::Reset();
        // A fixed seed makes the random picks the same on each run.
        Random::InitState(3);
        Application::urlOpener = [this](const std::string& url) { opened.push_back(url); };
        Settings::Current().storeHost = "https://store.example.org";
    }
    void TearDown() override {
        Application::urlOpener = nullptr;
        Settings::Current() = savedSettings;
        EventSystem::currentSelectedGameObject = nullptr;
        Engine::Reset();
    }
    void Build(int count, bool isRandom = false) {
        // The scope object lives until Build returns, so the random flag, the pictures and the
        // links are all in place when it ends.
        DeferMoments scope;
        GameObject* root = GameObject::Create("InHouseAds");
        panel = root->AddComponent<InHouseAds>();
        panel->isRandom = isRandom;
        for (int i = 0; i < count; ++i) {
            // A picture's name is its index as text, and OpenLink finds the link through that
            // name, so names and linkStr must stay in step.
            pictures.push_back(GameObject::Create(std::to_string(i), root->transform));
            panel->linkStr.push_back("com.example.game" + std::to_string(i));
        }
    }
    // The one picture showing, or -1.
    int Showing() const {
        int shown = -1;
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (pictures[i]->activeSelf()) {
                // A second active picture gives -2, so a test that expects one picture also fails
                // when two overlap.
                if (shown != -1) return -2;
                shown = static_cast<int>(i);
            }
        return shown;
    }
    static void StepSeconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame instead of cutting down: 2.9 seconds is 174
        // frames and 0.1 is 6, together the 180 of one full turn.
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5f); ++i)
            Engine::Step(Frame);
    }
};
} // namespace

TEST_F(Promotion, PicturesTakeTurnsEveryThreeRealSecondsEvenWhilePaused) {
    Build(3);
    // Scaled time stands still from here on, so the pictures can change only if the panel counts
    // unscaled time.
    Time::timeScale = 0;
    std::vector<int> shown{Showing()};
    for (int i = 0; i < 4; ++i) {
        StepSeconds(2.9f);
        EXPECT_EQ(Showing(), shown.back()) << "changed early at turn " << i;
        StepSeconds(0.1f);
        shown.push_back(Showing());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(Promotion, RandomPicksStillAdvanceTheCounter) {
    Build(4, true);
    for (int turn = 0; turn < 6; ++turn) {
        EXPECT_GE(Showing(), 0);
        // The picture may be any of the four, but the counter still goes 0, 1, 2, 3, 0, 1.
        EXPECT_EQ(panel->adCounter, turn % 4);
        StepSeconds(3);
    }
}

TEST_F(Promotion, AnEmptyPanelShowsNothingAndRunsOn) {
    Build(0);
    // Ten seconds covers three turn changes, each with no picture to move to.
    StepSeconds(10);
    EXPECT_EQ(panel->adCounter, 0);
}

namespace {
struct Tap {
    const char* name;
    const char* selected; // null: nothing selected
    std::vector<std::string> opened;
};
class Taps : public Promotion, public ::testing::WithParamInterface<Tap> {};
} // namespace

TEST_P(Taps, OpenTheStorePageOfTheTappedPictureOnly) {
    const Tap& t = GetParam();
    Build(3);
    // With a null name nothing is selected, since SetUp has reset the event system.
    if (t.selected) EventSystem::currentSelectedGameObject = GameObject::Create(t.selected);
    panel->OpenLink();
    EXPECT_EQ(opened, t.opened);
}

// With three pictures the valid names are 0 to 2, and the whole name must be a number: "1a" may
// not be read as 1. The huge value does not fit in 64 bits and has to be refused rather than
// wrapped or thrown on.
INSTANTIATE_TEST_SUITE_P(
    Table, Taps,
    ::testing::Values(
        Tap{"First", "0", {"https://store.example.org/store/apps/details?id=com.example.game0"}},
        Tap{"Last", "2", {"https://store.example.org/store/apps/details?id=com.example.game2"}},
        Tap{"PastTheList", "3", {}}, Tap{"Negative", "-1", {}}, Tap{"NotANumber", "Banner", {}},
        Tap{"NumberWithTail", "1a", {}}, Tap{"Empty", "", {}}, Tap{"NothingSelected", nullptr, {}},
        Tap{"Huge", "99999999999999999999", {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Promotion, PromotedIdsCannotAddToTheAddress) {
    Build(1);
    panel->linkStr[0] = "x&id=evil#frag";
    EventSystem::currentSelectedGameObject = GameObject::Create("0");
    panel->OpenLink();
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "https://store.example.org/store/apps/details?id=x%26id%3Devil%23frag"}));
}
