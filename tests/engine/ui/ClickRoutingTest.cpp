/*
 * Checks which object gets a tap when graphics overlap. Each table case starts from the same
 * stage, changes it through its arrange function before the click, then compares the returned
 * object's name and both click counters, so a tap that fires the wrong button or both is noticed.
 * The remaining tests drive EventSystem directly to cover selection, hover, and press and release
 * as separate steps.
 */
#include "UiFixture.hpp"

#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/Text.hpp"

#include <functional>

namespace {
// A large "Under" button with a smaller "Target" button centred over it, inside a "Panel".
struct Stage {
    Canvas* canvas;
    Button* under;
    RectTransform* panel;
    Button* target;
    int underClicks = 0;
    int targetClicks = 0;
};

struct RoutingCase {
    const char* name;
    std::function<void(Stage&)> arrange;
    Vector2 point;
    const char* clicked; // "" for no click at all
};

// Target spans 540 to 740 by 310 to 410 and Under 340 to 940 by 160 to 560, so this point lies in
// both, while {450, 360} is in Under alone.
const Vector2 kCentre{640, 360};

const RoutingCase kRoutingCases[] = {
    {"plain", [](Stage&) {}, kCentre, "Target"},
    {"outside the target", [](Stage&) {}, {450, 360}, "Under"},
    {"target inactive", [](Stage& s) { s.target->gameObject->SetActive(false); }, kCentre, "Under"},
    {"parent inactive", [](Stage& s) { s.panel->gameObject->SetActive(false); }, kCentre, "Under"},
    // A button that does not react still takes the tap: nothing beneath it fires.
    {"not interactable", [](Stage& s) { s.target->interactable = false; }, kCentre, ""},
    {"button disabled", [](Stage& s) { s.target->SetEnabled(false); }, kCentre, ""},
    {"covered by a later sibling",
     [](Stage& s) {
         // An image without a Button still blocks: the click ends there instead of falling through
         // to Target.
         UiFixture::MakeImage("Cover", s.canvas->transform, kCentre, {50, 50});
     },
     kCentre, ""},
    {"cover is no raycast target",
     [](Stage& s) {
         UiFixture::MakeImage("Cover", s.canvas->transform, kCentre, {50, 50})->raycastTarget =
             false;
     },
     kCentre, "Target"},
    {"cover image disabled",
     [](Stage& s) {
         UiFixture::MakeImage("Cover", s.canvas->transform, kCentre, {50, 50})->SetEnabled(false);
     },
     kCentre, "Target"},
    {"earlier sibling does not cover",
     [](Stage& s) {
         UiFixture::MakeImage("Back", s.canvas->transform, kCentre, {50, 50})
             ->transform->SetAsFirstSibling();
     },
     kCentre, "Target"},
    {"covered by a higher canvas",
     [](Stage&) {
         UiFixture::MakeImage("Popup", UiFixture::MakeCanvas("Top", 5)->transform, kCentre,
                              {50, 50});
     },
     kCentre, ""},
    {"a lower canvas made later does not cover",
     [](Stage&) {
         // Sorting order beats creation order: this canvas is made last but lies beneath the
         // stage.
         UiFixture::MakeImage("Back", UiFixture::MakeCanvas("Low", -1)->transform, kCentre,
                              {50, 50});
     },
     kCentre, "Target"},
    {"label on the button",
     [](Stage& s) {
         // {100, 50} is the middle of the 200x100 button. The Text lies over the tapped point, yet
         // the click goes to the Button holding it.
         auto* label = UiFixture::MakeRect("Label", s.target->transform, {100, 50}, {180, 80});
         label->gameObject->AddComponent<Text>()->text = "Play";
     },
     kCentre, "Target"},
    {"see-through part of the sprite",
     [](Stage& s) {
         // At x = 600, u is (600 - 540) / 200 = 0.3, so alpha 0 is below the threshold and the tap
         // passes through. Under takes it because only Target is given a threshold. The next case
         // taps at u = 0.7 and hits.
         Image::alphaReader = [](const std::string&, Vector2 uv) {
             return std::optional<float>(uv.x < 0.5f ? 0.0f : 1.0f);
         };
         auto* image = s.target->GetComponent<Image>();
         image->spritePath = "Buttons/Round";
         image->alphaHitTestMinimumThreshold = 0.5f;
     },
     {600, 360},
     "Under"},
    {"opaque part of the sprite",
     [](Stage& s) {
         Image::alphaReader = [](const std::string&, Vector2 uv) {
             return std::optional<float>(uv.x < 0.5f ? 0.0f : 1.0f);
         };
         auto* image = s.target->GetComponent<Image>();
         image->spritePath = "Buttons/Round";
         image->alphaHitTestMinimumThreshold = 0.5f;
     },
     {680, 360},
     "Target"},
    {"sprite alpha unknown counts as opaque",
     [](Stage& s) {
         // The same point fell through when the reader gave 0, so the empty result alone makes
         // this a hit.
         Image::alphaReader = [](const std::string&, Vector2) { return std::optional<float>(); };
         auto* image = s.target->GetComponent<Image>();
         image->spritePath = "Buttons/Missing";
         image->alphaHitTestMinimumThreshold = 0.5f;
     },
     {600, 360},
     "Target"},
    {"turned a quarter",
     [](Stage& s) {
         // Turned, the button covers 590 to 690 by 260 to 460, so y = 430 is inside. Upright it
         // ends at 410, which the next case confirms with the same point.
         s.target->transform->SetLocalEulerAngles({0, 0, 90});
     },
     {640, 430},
     "Target"},
    {"not turned", [](Stage&) {}, {640, 430}, "Under"},
    {"scaled down",
     [](Stage& s) {
         s.target->transform->localScale = {0.5f, 0.5f, 1};
     },
     {720, 360},
     "Under"},
    {"parent scaled up",
     [](Stage& s) {
         // The parent's scale widens Target to 440 to 840, so 820 hits; unscaled it would miss.
         s.panel->transform->localScale = {2, 2, 1};
     },
     {820, 360},
     "Target"},
    {"clipped by a mask",
     [](Stage& s) {
         // The mask becomes 590 to 690 in x while Target keeps its full width. 720 is on Target
         // but clipped away, so Under gets the tap; 680 in the next case is inside both.
         s.panel->gameObject->AddComponent<RectMask2D>();
         s.panel->anchorMin = s.panel->anchorMax = {0.5f, 0.5f};
         s.panel->sizeDelta = {100, 100};
     },
     {720, 360},
     "Under"},
    {"inside a mask",
     [](Stage& s) {
         s.panel->gameObject->AddComponent<RectMask2D>();
         s.panel->anchorMin = s.panel->anchorMax = {0.5f, 0.5f};
         s.panel->sizeDelta = {100, 100};
     },
     {680, 360},
     "Target"},
};

class ClickRouting : public UiFixture, public ::testing::WithParamInterface<RoutingCase> {};

Stage BuildStage() {
    Stage s;
    s.canvas = UiFixture::MakeCanvas("Canvas");
    s.under =
        UiFixture::MakeButton("Under", s.canvas->transform, kCentre, {600, 400}, s.underClicks);
    // A plain rect, not an image: it fills the canvas in front of Under, yet taps must pass
    // through it.
    s.panel = UiFixture::MakeRect("Panel", s.canvas->transform, {}, {});
    s.panel->StretchToParent();
    s.target = UiFixture::MakeButton("Target", s.panel->transform, {}, {200, 100}, s.targetClicks);
    auto* rt = RectTransform::On(s.target->gameObject);
    // Keeps Target centred when a case resizes the panel.
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    return s;
}
} // namespace

TEST_P(ClickRouting, ReachesTheTopmostReactingElement) {
    const RoutingCase& c = GetParam();
    Stage s = BuildStage();
    c.arrange(s);
    GameObject* clicked = EventSystem::Click(c.point);
    // A std::string makes the == below compare text, not pointers.
    const std::string expected = c.clicked;
    EXPECT_EQ(clicked ? clicked->name : "", expected);
    EXPECT_EQ(s.targetClicks, expected == "Target" ? 1 : 0);
    EXPECT_EQ(s.underClicks, expected == "Under" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickRouting, ::testing::ValuesIn(kRoutingCases),
                         [](const auto& test) {
                             // Google Test accepts only letters, digits and underscores here, so
                             // "see-through part" becomes "see_through_part". Case names must stay
                             // distinct after this replacement.
                             std::string name = test.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST_F(UiFixture, SelectedObjectIsTheLastPressedSelectable) {
    Canvas* canvas = MakeCanvas("Canvas");
    int aClicks = 0, bClicks = 0;
    Button* a = MakeButton("A", canvas->transform, {200, 200}, {100, 100}, aClicks);
    MakeButton("B", canvas->transform, {600, 200}, {100, 100}, bClicks);
    std::string selectedDuringClick;
    // Runs inside the click, which shows that the selection is set before onClick fires.
    a->onClick.AddListener(
        [&] { selectedDuringClick = EventSystem::currentSelectedGameObject->name; });

    EventSystem::Click({200, 200});
    EXPECT_EQ(selectedDuringClick, "A");
    EventSystem::Click({600, 200});
    ASSERT_TRUE(EventSystem::currentSelectedGameObject);
    EXPECT_EQ(EventSystem::currentSelectedGameObject->name, "B");
    EventSystem::Click({1000, 600}); // empty canvas
    EXPECT_FALSE(EventSystem::currentSelectedGameObject);
}

TEST_F(UiFixture, ClickOnReportsWhetherTheObjectItselfWasPressed) {
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button* play = MakeButton("PlayButton", canvas->transform, {300, 300}, {100, 60}, clicks);
    EXPECT_TRUE(EventSystem::ClickOn(play->gameObject));
    EXPECT_EQ(clicks, 1);

    // The full-screen image on a higher canvas takes the press, so ClickOn returns false. The
    // centre is still reported, as it depends on placement and not on what covers it.
    MakeImage("Backdrop", MakeCanvas("Popup", 1)->transform, {640, 360}, {1280, 720});
    EXPECT_FALSE(EventSystem::ClickOn(play->gameObject));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::ScreenCenterOf(play->gameObject),
              std::optional<Vector2>(Vector2(300, 300)));
}

TEST_F(UiFixture, ReleaseAwayFromThePressedButtonDoesNotClick) {
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button* button = MakeButton("Button", canvas->transform, {300, 300}, {100, 60}, clicks);
    EventSystem::PointerDown({300, 300});
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Pressed);
    // A click needs press and release on the same button, and x = 900 is outside its 250 to 350,
    // so this only ends the pressed state.
    EventSystem::PointerUp({900, 300});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Normal);
}

TEST_F(UiFixture, HoverFollowsThePointer) {
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button* button = MakeButton("Button", canvas->transform, {300, 300}, {100, 60}, clicks);
    EventSystem::PointerMove({300, 300});
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Highlighted);
    EXPECT_EQ(button->CurrentTint(), button->colors.highlightedColor);
    EventSystem::PointerMove({900, 300});
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Normal);
    // The tint follows interactable at once, without another pointer event.
    button->interactable = false;
    EXPECT_EQ(button->CurrentTint(), button->colors.disabledColor);
}
