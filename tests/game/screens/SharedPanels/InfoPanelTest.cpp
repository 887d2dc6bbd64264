/*
 * Drives the shared message popup inside a loaded menu, finding its texts and buttons by object
 * name. The parameterised cases pair present and absent actions with the buttons that should
 * appear, while the two plain tests call Show twice to pin down what a second message replaces and
 * what it leaves. LoadMenu has to run first, since the popup is reached through Instance.
 */
#include "game/screens/SharedPanels/InfoPanelWidget.hpp"

#include "game/support/MenuFixture.hpp"

namespace {

struct PopupCase {
    bool withSuccess;
    bool withFailure;
    std::string noName;
    // Visibility follows the actions alone: {false, false, "Cancel"} shows no button in spite of
    // its label, and {true, true, ""} shows No with an empty one.
    bool yesShown, noShown;
};

class MessagePopup : public MenuFixture, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(MessagePopup, ShowsAButtonExactlyForEachAction) {
    const PopupCase& c = GetParam();
    LoadMenu();
    int yes = 0, no = 0;
    // Action is spelled out because a lambda and nullptr have no common type for the conditional.
    InfoPanelWidget::Instance->Show(
        "Spend 300 coins?", "Buy",
        c.withSuccess ? InfoPanelWidget::Action([&] { ++yes; }) : nullptr, c.noName,
        c.withFailure ? InfoPanelWidget::Action([&] { ++no; }) : nullptr);
    EXPECT_TRUE(IsShown("InfoPanelWidgetRoot"));
    EXPECT_EQ(TextOf("titleText"), "Spend 300 coins?");
    EXPECT_EQ(IsShown("YesButton"), c.yesShown);
    EXPECT_EQ(IsShown("NoButton"), c.noShown);
    if (c.yesShown) {
        EXPECT_EQ(TextOf("YesButtonText"), "Buy");
    }
    if (c.noShown) {
        EXPECT_EQ(TextOf("NoButtonText"), c.noName);
    }
    EXPECT_EQ(Click("YesButton"), c.yesShown);
    EXPECT_EQ(Click("NoButton"), c.noShown);
    EXPECT_EQ(yes, c.yesShown ? 1 : 0);
    EXPECT_EQ(no, c.noShown ? 1 : 0);
    EXPECT_FALSE(Click("CompaignButton")) << "the popup is modal";
    // It never closes by itself.
    Step(10);
    EXPECT_TRUE(IsShown("InfoPanelWidgetRoot"));
}

INSTANTIATE_TEST_SUITE_P(Forms, MessagePopup,
                         ::testing::Values(PopupCase{true, false, "", true, false},
                                           PopupCase{true, true, "Cancel", true, true},
                                           PopupCase{false, false, "Cancel", false, false},
                                           PopupCase{true, true, "", true, true},
                                           PopupCase{false, true, "Later", false, true}));

TEST_F(MenuFixture, ASecondMessageReplacesTheOpenOne) {
    LoadMenu();
    std::vector<std::string> ran;
    InfoPanelWidget::Instance->Show(
        "First", "A", [&] { ran.push_back("first yes"); }, "B", [&] { ran.push_back("first no"); });
    InfoPanelWidget::Instance->Show(
        "Second", "OK",
        [&] {
            ran.push_back("second yes");
            InfoPanelWidget::Instance->Hide();
        },
        "", nullptr);
    EXPECT_EQ(TextOf("titleText"), "Second");
    EXPECT_EQ(TextOf("YesButtonText"), "OK");
    EXPECT_FALSE(IsShown("NoButton"));
    // A single listener means the first message's handler was removed; had it stayed, the click
    // below would also push "first yes".
    EXPECT_EQ(Get<Button>("YesButton")->onClick.GetListenerCount(), 1u);
    ASSERT_TRUE(Click("YesButton"));
    EXPECT_EQ(ran, std::vector<std::string>{"second yes"});
    EXPECT_FALSE(IsShown("InfoPanelWidgetRoot"));
}

TEST_F(MenuFixture, AnAbsentActionLeavesItsLabelAlone) {
    LoadMenu();
    InfoPanelWidget::Instance->Show(
        "One", "Yes", [] {}, "No", [] {});
    // Both actions are null, so the labels left by the first message must stay, whatever names are
    // passed.
    InfoPanelWidget::Instance->Show("Two", "Changed", nullptr, "Changed too", nullptr);
    EXPECT_EQ(TextOf("YesButtonText"), "Yes");
    EXPECT_EQ(TextOf("NoButtonText"), "No");
}

} // namespace
