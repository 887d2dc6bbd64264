// The bot gives up, and says where, when the game makes no progress for a minute of game
// time on a screen: nothing there to press, or what it must press is covered.
#include "app/autoplay/Autoplayer.hpp"
#include "app/autoplay/UiHand.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UiBuilder.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace {
using namespace UiBuilder;

class AutoplayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        EventSystem::Reset();
        Screen::width = 1280;
        Screen::height = 720;
    }
    void TearDown() override {
        Engine::Reset();
        EventSystem::Reset();
    }
};

// A home screen as the menus lay it out, with or without its campaign button.
GameObject* Home(bool withButton) {
    Canvas* canvas = RootCanvas("MenuCanvas", 0);
    GameObject* root = Element("HomeScreenWidgetRoot", canvas->transform, Place::Fill());
    if (withButton)
        TextButton("CompaignButton", root->transform, Place::Centered({0, 0}, {300, 80}),
                   "CAMPAIGN", Color::Hex(0x336699));
    return root;
}

TEST_F(AutoplayerTest, GivesUpAfterAMinuteWithoutProgressAndSaysWhere) {
    struct Case {
        const char* what;
        std::function<void()> build;
        const char* problem; // part of what the bot reports
    };
    const Case cases[] = {
        {"nothing it knows on screen", [] {}, "on the loading screen"},
        {"no campaign button", [] { Home(false); }, "no active, interactable the campaign button"},
        {"the campaign button covered",
         [] {
             Home(true);
             Canvas* over = RootCanvas("Overlay", 10);
             Panel("Curtain", over->transform, Place::Fill(), Color::black());
         },
         "covered by Overlay/Curtain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Reset();
        EventSystem::Reset();
        c.build();
        Engine::Step(1.0f / 60);
        std::ostringstream out;
        Autoplayer bot(out, 1);
        Autoplayer::Progress progress = Autoplayer::Progress::Playing;
        int frames = 0;
        while (frames < 5000 && (progress = bot.Tick()) == Autoplayer::Progress::Playing) {
            Engine::Step(1.0f / 60);
            ++frames;
        }
        EXPECT_EQ(progress, Autoplayer::Progress::Stuck);
        EXPECT_NEAR(frames, Autoplayer::StuckSeconds * 60, 2);
        EXPECT_NE(bot.Problem().find(c.problem), std::string::npos) << bot.Problem();
        EXPECT_EQ(out.str(), "") << "no mission was played";
    }
}

// After failures the result's way out opens the shop: the bot goes back from it to the home
// screen and on to the campaign, rather than waiting there.
TEST_F(AutoplayerTest, LeavesTheShopForTheHomeScreen) {
    GameObject* home = Home(true);
    bool campaignPressed = false;
    UiHand::FindButton("CompaignButton")->onClick.AddListener([&] { campaignPressed = true; });
    home->SetActive(false);
    GameObject* shop = Element("shopWidget", home->transform->parent(), Place::Fill());
    Button* back = TextButton("BackButton", shop->transform, Place::Centered({0, -200}, {200, 60}),
                              "Back", Color::Hex(0x336699));
    back->onClick.AddListener([shop, home] {
        shop->SetActive(false);
        home->SetActive(true);
    });
    Engine::Step(1.0f / 60);
    std::ostringstream out;
    Autoplayer bot(out, 1);
    for (int frame = 0; frame < 600 && !campaignPressed; ++frame) {
        ASSERT_EQ(bot.Tick(), Autoplayer::Progress::Playing) << bot.Problem();
        Engine::Step(1.0f / 60);
    }
    EXPECT_FALSE(shop->activeSelf());
    EXPECT_TRUE(campaignPressed);
}
} // namespace
