/*
 * Builds the panels the screens share, in code: the top bar with its exit popup, the message
 * popup, the loading overlay, the plain loading panel, the save notice and the overlay's hider.
 * Each builder creates the objects, adds the widget component and hands it the parts it drives,
 * then returns the widget. Where a widget switches a root on and off, the component sits on a
 * parent of that root, so it stays active while the root is hidden.
 */
#include "game/screens/SharedPanels/SharedPanelsScreen.hpp"

#include "engine/core/Transform.hpp"
#include "engine/ui/FocusScope.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/widgets/MenuStyle.hpp"

#include <string>

namespace {
using namespace UiBuilder;
namespace S = MenuStyle;

constexpr float BarButtonHeight = 56;
constexpr float BarButtonGap = 10;
// The captions are snug at 1280 x 720, and glyphs drawn at a phone's scale round to wider
// whole pixels: a caption may use nearly the whole button rather than a button's usual margin.
constexpr float BarCaptionInset = 2;

// Lays the bar's buttons out from the right edge, each as wide as its caption needs.
class BarButtons {
  public:
    explicit BarButtons(Transform* parent) : bar(parent) {}
    // Call order is screen order from right to left, since each call starts where the last one
    // ended. The width is the caller's to choose; it is not measured from the caption.
    Button* Next(const std::string& name, const std::string& caption, Color fill,
                 float width = 118) {
        Button* button = PlainButton(
            name, bar, Place::At({1, 0.5f}, {-right, 0}, {width, BarButtonHeight}), fill);
        Label("Text", button->transform, Place::Fill(BarCaptionInset), caption, S::SmallSize + 2)
            ->fontStyle = FontStyle::Bold;
        // With a start of S::Gap, the 100 wide Exit button moves the next one to S::Gap + 110, and
        // a default 118 wide button moves the one after that to S::Gap + 238.
        right += width + BarButtonGap;
        return button;
    }

  private:
    Transform* bar;
    float right = S::Gap;
};

// Expects the canvas as parent, not the bar's band, so that the backdrop fills the whole screen.
void BuildExitPopup(TopBarWidget* bar, Transform* canvas) {
    Image* popup = Panel("ExitPopup", canvas, Place::Fill(), S::Backdrop);
    bar->ExitPopup = popup->gameObject;
    Image* dialog =
        Panel("ExitDialog", popup->transform, Place::Centered({0, 0}, {560, 300}), S::PanelRaised);
    Label("ExitTitle", dialog->transform, Place::TopBand(60, 36), "Leave Tarnvale?",
          S::HeadingSize + 4);
    bar->exitMessageText =
        Label("ExitMessage", dialog->transform, Place::TopBand(40, 110), "Your progress is saved.",
              S::BodySize, TextAnchor::MiddleCenter, S::TextDim);
    // The two buttons are 220 wide with centres 125 either side of the middle, which leaves a gap
    // of 30 between them.
    bar->ExitYesButton =
        TextButton("ExitYesButton", dialog->transform, Place::At({0.5f, 0}, {-125, 36}, {220, 64}),
                   "Quit", S::Danger, S::ButtonSize);
    bar->ExitNoButton =
        TextButton("ExitNoButton", dialog->transform, Place::At({0.5f, 0}, {125, 36}, {220, 64}),
                   "Stay", S::Secondary, S::ButtonSize);
    // Going back from the popup means "Stay", so a back press cannot quit the game.
    popup->gameObject->AddComponent<FocusScope>()->backButton = bar->ExitNoButton;
    popup->gameObject->SetActive(false);
}
} // namespace

namespace SharedPanelsScreen {

TopBarWidget* BuildTopBar() {
    Canvas* canvas = RootCanvas("TopBarCanvas", TopBarOrder);
    auto* bar = canvas->gameObject->AddComponent<TopBarWidget>();
    Image* root = Panel("topBarWidget", canvas->transform, Place::TopBand(S::TopBarHeight), S::Bar);
    bar->topBarWidget = root->gameObject;
    Transform* t = root->transform;

    Image* coins =
        Panel("CoinsBox", t, Place::At({0, 0.5f}, {S::Gap, 0}, {210, 56}), S::PanelRaised);
    Image* coin = Panel("CoinIcon", coins->transform, Place::At({0, 0.5f}, {12, 0}, {36, 36}),
                        Color::white());
    coin->spritePath = "Menu/Coin";
    // The icon is decoration and must not take taps.
    coin->raycastTarget = false;
    // The icon covers 12 to 48 from the left edge of the box; the text starts at 58, clear of it.
    bar->coinsText = Label("coinsText", coins->transform, Place::Inset(58, 12, 4, 4), "0",
                           S::HeadingSize - 2, TextAnchor::MiddleLeft, S::TextLight);
    bar->coinsText->fontStyle = FontStyle::Bold;
    Label("GameTitle", t, Place::At({0, 0.5f}, {250, 0}, {230, 56}), "TARNVALE", S::HeadingSize + 2,
          TextAnchor::MiddleLeft, S::Accent)
        ->fontStyle = FontStyle::Bold;

    BarButtons buttons(t);
    // Exit comes first and so takes the right edge. Changing a width here shifts every button
    // created after it: the six widths and their gaps put the left end of "Rate Us" at S::Gap +
    // 768 from the right.
    bar->ExitButton = buttons.Next("ExitButton", "Exit", S::Danger, 100);
    bar->SettingsButton = buttons.Next("SettingsButton", "Settings", S::Secondary);
    bar->PlayerProfileButton = buttons.Next("PlayerProfileButton", "Profile", S::Secondary);
    bar->rankingButton = buttons.Next("rankingButton", "Rankings", S::Secondary);
    bar->MoreGamesButton = buttons.Next("MoreGamesButton", "More Games", S::Muted, 160);
    bar->rateUsButton = buttons.Next("rateUsButton", "Rate Us", S::Muted, 104);

    BuildExitPopup(bar, canvas->transform);
    return bar;
}

InfoPanelWidget* BuildInfoPanel() {
    Canvas* canvas = RootCanvas("InfoPanelCanvas", PopupOrder);
    auto* popup = canvas->gameObject->AddComponent<InfoPanelWidget>();
    Image* root = Panel("InfoPanelWidgetRoot", canvas->transform, Place::Fill(), S::Backdrop);
    // Only this child is switched; the component on the canvas stays active and can still be
    // called while the popup is hidden.
    popup->InfoPanelWidgetRoot = root->gameObject;
    Image* box =
        Panel("InfoPanelBox", root->transform, Place::Centered({0, 0}, {680, 330}), S::PanelRaised);
    // The bottom inset of 120 keeps a long message off the button row, which reaches from 32 to
    // 96.
    popup->titleText =
        Label("titleText", box->transform, Place::Inset(36, 36, 30, 120), "", S::BodySize + 4);

    // The row centres whichever buttons the message shows.
    GameObject* row = Element("InfoButtons", box->transform, Place::BottomBand(64, 32));
    // Two buttons of 230 and the spacing of 30 take 490 of the box's 680. The row sets their
    // positions, so both can be created at the same centre.
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 30;
    layout->childAlignment = TextAnchor::MiddleCenter;
    // The captions are placeholders: Show writes the message's own label on each button that has
    // an action.
    popup->YesButton = TextButton("YesButton", row->transform, Place::Centered({0, 0}, {230, 64}),
                                  "OK", S::Positive, S::ButtonSize, "YesButtonText");
    popup->YesButtonText = CaptionOf(popup->YesButton);
    popup->NoButton = TextButton("NoButton", row->transform, Place::Centered({0, 0}, {230, 64}),
                                 "Cancel", S::Secondary, S::ButtonSize, "NoButtonText");
    popup->NoButtonText = CaptionOf(popup->NoButton);
    // A one-button message closes with its only button.
    auto* scope = root->gameObject->AddComponent<FocusScope>();
    scope->defaultButton = popup->YesButton;
    scope->backButton = popup->NoButton;
    // Needed for messages without a second action, such as the coin shortage one, where the No
    // button is hidden.
    scope->backFallback = popup->YesButton;
    root->gameObject->SetActive(false);
    return popup;
}

MyLoading* BuildLoadingCanvas() {
    // HidLoading looks the canvas up by this name, so both must use the same constant.
    Canvas* canvas = RootCanvas(MyLoading::ObjectName, OverlayOrder);
    // The component is added before its panel exists and is not given it here; FindPanel fetches
    // it later.
    auto* overlay = canvas->gameObject->AddComponent<MyLoading>();
    overlay->loadingSprites = {"Loading/0", "Loading/1", "Loading/2"};
    // The panel must stay the first child: the overlay and the hiders find it so.
    Image* panel = Panel("loadingPanel", canvas->transform, Place::Fill(), Color::white());
    // The counter also starts at 0, so this picture matches it and the first ShowLoading moves on
    // to "Loading/1".
    panel->spritePath = overlay->loadingSprites.front();
    Image* strip = Panel("LoadingStrip", panel->transform, Place::BottomBand(96),
                         Color::black().WithAlpha(0.6f));
    Label("LoadingText", strip->transform, Place::Fill(), "Loading...", S::HeadingSize,
          TextAnchor::MiddleCenter, S::TextLight);
    panel->gameObject->SetActive(false);
    return overlay;
}

// Takes the scene's canvas instead of making a root of its own, so the panel belongs to that
// scene.
LoadingWidget* BuildLoadingWidget(Transform* canvas) {
    GameObject* holder = Element("LoadingWidget", canvas, Place::Fill());
    auto* loading = holder->AddComponent<LoadingWidget>();
    // The backdrop is made fully opaque here, so nothing of the scene shows through.
    Image* root =
        Panel("LoadingWidgetRoot", holder->transform, Place::Fill(), S::Backdrop.WithAlpha(1));
    loading->LoadingWidgetRoot = root->gameObject;
    Label("LoadingWidgetText", root->transform, Place::Centered({0, 0}, {600, 80}), "Loading...",
          S::TitleSize, TextAnchor::MiddleCenter, S::TextLight);
    // Unlike the popups, the root is left active: the panel is up from the start until something
    // hides it.
    return loading;
}

SaveNoticeWidget* BuildSaveNotice() {
    Canvas* canvas = RootCanvas("SaveNoticeCanvas", NoticeOrder);
    // The component must not sit on the strip: Update would stop once the strip was hidden and
    // could not bring it back.
    auto* notice = canvas->gameObject->AddComponent<SaveNoticeWidget>();
    // Above the screen's last strip, where the FPS counter goes.
    Image* strip = Panel("SaveNoticeRoot", canvas->transform, Place::BottomBand(52, 22),
                         S::Danger.WithAlpha(0.9f));
    // The notice can be up during play, so neither the strip nor its text may block taps on what
    // lies beneath.
    strip->raycastTarget = false;
    notice->SaveNoticeRoot = strip->gameObject;
    notice->noticeText = Label("noticeText", strip->transform, Place::Inset(24, 24, 4, 4), "",
                               S::BodySize, TextAnchor::MiddleCenter, S::TextLight);
    notice->noticeText->raycastTarget = false;
    // Starts hidden; the first Update shows it if there is already a problem to report.
    strip->gameObject->SetActive(false);
    return notice;
}

// Needs no canvas or references: Start finds the overlay by name.
HidLoading* BuildHidLoading() {
    return GameObject::Create("HidLoading")->AddComponent<HidLoading>();
}

} // namespace SharedPanelsScreen
