/*
 * Drives menu focus by direction, tab, submit and cancel, and checks which button holds the focus,
 * which one is clicked and what can be reached. The first fixture has a screen and a popup, each
 * with a focus scope that names its default button; activating the popup takes the screen's
 * buttons out of reach. The second fixture puts a long list in a masked scroll view, where moving
 * the focus also scrolls. Focus queries answer at once, while the visible frame is checked only
 * after a frame step.
 */
#include "engine/ui/MenuFocus.hpp"

#include "UiFixture.hpp"
#include "engine/ui/FocusFrame.hpp"
#include "engine/ui/FocusScope.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace {
// A screen of two rows of buttons under a popup that can cover it.
struct MenuFocusTest : UiFixture {
    // Clicks by button: 0 TopLeft, 1 TopRight, 2 BottomLeft, 3 Ok, 4 Close.
    int clicks[5] = {};
    Button* topLeft = nullptr;
    Button* topRight = nullptr;
    Button* bottomLeft = nullptr;
    Button* okButton = nullptr;
    Button* closeButton = nullptr;
    GameObject* popup = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        Canvas* screen = MakeCanvas("Screen");
        topLeft = MakeButton("TopLeft", screen->transform, {300, 500}, {200, 80}, clicks[0]);
        topRight = MakeButton("TopRight", screen->transform, {900, 500}, {200, 80}, clicks[1]);
        bottomLeft = MakeButton("BottomLeft", screen->transform, {300, 200}, {200, 80}, clicks[2]);
        // The default is not the first button in reading order, so a test can tell the two apart.
        screen->gameObject->AddComponent<FocusScope>()->defaultButton = topRight;
        Canvas* over = MakeCanvas("Popup", 5);
        popup = MakeImage("Backdrop", over->transform, {640, 360}, {1280, 720})->gameObject;
        okButton = MakeButton("Ok", popup->transform, {540, 360}, {160, 60}, clicks[3]);
        closeButton = MakeButton("Close", popup->transform, {740, 360}, {160, 60}, clicks[4]);
        auto* scope = popup->AddComponent<FocusScope>();
        scope->defaultButton = okButton;
        scope->backButton = closeButton;
        // Hidden only once its buttons and scope exist. Tests start with the screen on top and
        // cover it by activating this one object.
        popup->SetActive(false);
    }
};

TEST_F(MenuFocusTest, TheFirstMoveTakesTheDefaultThenMovesByDirection) {
    // Nothing is focused yet, so the direction plays no part: TopRight is taken because it is the
    // default.
    EXPECT_TRUE(MenuFocus::Move({0, -1}));
    EXPECT_EQ(MenuFocus::Focused(), topRight->gameObject);
    MenuFocus::Move({-1, 0});
    EXPECT_EQ(MenuFocus::Focused(), topLeft->gameObject);
    MenuFocus::Move({0, -1});
    EXPECT_EQ(MenuFocus::Focused(), bottomLeft->gameObject);
    MenuFocus::Move({0, -1});
    EXPECT_EQ(MenuFocus::Focused(), bottomLeft->gameObject) << "nothing further down";
    // False goes forwards and true backwards through TopLeft, TopRight, BottomLeft. The focus is
    // on the last of them, so both calls wrap.
    MenuFocus::Tab(false);
    EXPECT_EQ(MenuFocus::Focused(), topLeft->gameObject) << "reading order, around the end";
    MenuFocus::Tab(true);
    EXPECT_EQ(MenuFocus::Focused(), bottomLeft->gameObject);
    EXPECT_TRUE(MenuFocus::Submit());
    EXPECT_EQ(clicks[2], 1);
}

TEST_F(MenuFocusTest, EnterPressesTheDefaultAndEscapeTheBackOfTheTopScreen) {
    EXPECT_TRUE(MenuFocus::Submit());
    EXPECT_EQ(clicks[1], 1);
    EXPECT_FALSE(MenuFocus::Cancel()) << "the screen has no back button";
    popup->SetActive(true);
    EXPECT_TRUE(MenuFocus::Submit());
    EXPECT_EQ(clicks[3], 1);
    EXPECT_TRUE(MenuFocus::Cancel());
    EXPECT_EQ(clicks[4], 1);
}

TEST_F(MenuFocusTest, EscapeRunsTheBackActionOnlyWhenNoBackButtonIsInReach) {
    int actions = 0;
    auto* scope = popup->GetComponent<FocusScope>();
    scope->backAction = [&] { ++actions; };
    popup->SetActive(true);
    EXPECT_TRUE(MenuFocus::Cancel());
    EXPECT_EQ(clicks[4], 1);
    EXPECT_EQ(actions, 0) << "the back button speaks first";
    // Close only counts its clicks here, so the popup is still open and the second Cancel meets
    // the same scope, now without a usable back button.
    closeButton->interactable = false;
    EXPECT_TRUE(MenuFocus::Cancel());
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(clicks[4], 1);
}

TEST_F(MenuFocusTest, ACoveredButtonCannotHoldTheFocusAndItsFrameHides) {
    MenuFocus::Move({0, 1});
    ASSERT_EQ(MenuFocus::Focused(), topRight->gameObject);
    Engine::Step(1.0f / 60);
    GameObject* frame = GameObject::Find("FocusFrame");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->activeInHierarchy());
    const Rect framed = RectTransform::On(frame)->GetScreenRect();
    EXPECT_TRUE(framed.Contains(RectTransform::On(topRight->gameObject)->GetScreenRect().center()));
    popup->SetActive(true);
    // No step is needed for this: the focus is lost as soon as the popup covers the button. The
    // frame follows in the next step.
    EXPECT_EQ(MenuFocus::Focused(), nullptr);
    Engine::Step(1.0f / 60);
    EXPECT_FALSE(frame->activeInHierarchy());
    auto reachable = MenuFocus::Reachable();
    // The outer parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(reachable, (std::vector<Selectable*>{okButton, closeButton}));
    topRight->interactable = false;
    popup->SetActive(false);
    EXPECT_EQ(MenuFocus::Reachable().size(), 2u) << "a button that does not react is skipped";
}
} // namespace

namespace {
// A list of eight buttons in a view that shows three, beside a button outside the list.
struct ScrolledListFocusTest : UiFixture {
    int clicks[9] = {};
    // From top to bottom: centres run from 750 down to 50 in the 800-high content, 100 apart.
    std::vector<Button*> rows;
    ScrollRect* scroll = nullptr;
    Button* below = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        Canvas* screen = MakeCanvas("Screen");
        Image* view = MakeImage("View", screen->transform, {640, 420}, {400, 300});
        view->gameObject->AddComponent<RectMask2D>();
        RectTransform* content = MakeRect("Content", view->transform, {200, -250}, {400, 800});
        content->anchorMin = content->anchorMax = {0, 1};
        for (int i = 0; i < 8; ++i)
            rows.push_back(MakeButton("Row" + std::to_string(i), content->transform,
                                      {200, 750 - 100.0f * i}, {360, 80}, clicks[i]));
        scroll = view->gameObject->AddComponent<ScrollRect>();
        scroll->content = content;
        below = MakeButton("Below", screen->transform, {640, 200}, {200, 60}, clicks[8]);
        screen->gameObject->AddComponent<FocusScope>()->defaultButton = rows[0];
    }
    // True only when the whole height of the button lies inside the view, with half a pixel
    // allowed for rounding. The width is not looked at.
    bool InView(const Button* button) const {
        const Rect v = scroll->ViewScreenRect();
        const Rect b = RectTransform::On(button->gameObject)->GetScreenRect();
        return b.y >= v.y - 0.5f && b.yMax() <= v.yMax() + 0.5f;
    }
};

TEST_F(ScrolledListFocusTest, DownWalksThroughTheWholeListScrollingEachRowIntoView) {
    ASSERT_FALSE(InView(rows[5]));
    MenuFocus::Move({0, -1});
    // Each pass checks the row that the previous move reached, then moves on. Below stands just
    // under the view, yet the rows still hidden by scrolling must come first; only the move from
    // the last row leaves the list.
    for (Button* row : rows) {
        EXPECT_EQ(MenuFocus::Focused(), row->gameObject);
        EXPECT_TRUE(InView(row)) << row->gameObject->name;
        MenuFocus::Move({0, -1});
    }
    EXPECT_EQ(MenuFocus::Focused(), below->gameObject) << "past the list's end, out of it";
    MenuFocus::Move({0, 1});
    EXPECT_EQ(MenuFocus::Focused(), rows[7]->gameObject);
    EXPECT_TRUE(MenuFocus::Submit());
    EXPECT_EQ(clicks[7], 1);
}

TEST_F(ScrolledListFocusTest, RowsScrolledAwayUnderACoveringPopupAreOutOfReach) {
    Canvas* over = MakeCanvas("Popup", 5);
    MakeImage("Backdrop", over->transform, {640, 360}, {1280, 720});
    // A row that is merely scrolled away can be reached, as the walk through the list shows. Under
    // the popup, which covers the whole screen, that must no longer hold.
    for (Selectable* s : MenuFocus::Reachable())
        EXPECT_NE(s, rows[5]);
}
} // namespace
