/*
 * Builds the home screen and the daily reward screen and returns the widgets that run them. Each
 * has a holder over the whole canvas that carries the widget, and inside it a root below the top
 * bar, which is the part shown and hidden; both roots are left inactive. The builders store the
 * controls in the widgets' fields, and the widgets wire the clicks themselves. The promotion
 * pictures differ: their listeners are added here.
 */
#include "game/screens/Home/HomeScreen.hpp"

#include "engine/core/IfPresent.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/FocusScope.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/services/AdsCall.hpp"
#include "game/services/InHouseAds.hpp"
#include "game/state/Weapon.hpp"
#include "game/widgets/MenuStyle.hpp"
#include "kit/rewards/DailyRewardView.hpp"

#include <string>

namespace {
using namespace UiBuilder;
namespace S = MenuStyle;

constexpr Vector2 TileSize{290, 266};

// A big home button: a bold caption with a line under it saying where it leads.
Button* Tile(const std::string& name, Transform* parent, const Place& place,
             const std::string& caption, const std::string& hint, Color fill, Color ink) {
    // The text button comes with its own caption colour, so the ink is set afterwards; the hint
    // uses the same ink, slightly faded.
    Button* button = TextButton(name, parent, place, caption, fill, S::HeadingSize);
    CaptionOf(button)->color = ink;
    Label(name + "Hint", button->transform, Place::BottomBand(40, 22), hint, S::SmallSize,
          TextAnchor::MiddleCenter, ink.WithAlpha(0.8f));
    return button;
}

// The home screen's place: the whole canvas below the top bar.
Place BelowTopBar() {
    return Place::Inset(0, 0, S::TopBarHeight, 0);
}

// Lies under the campaign tile and shares its left edge and width: the tile ends 40 + 360 = 400
// below the top, and the panel starts at 420. The gauge and the "0%" hold their starting look
// until HomeWidget::Refresh writes the real progress into both.
void BuildProgress(HomeWidget* home, Transform* root) {
    Image* panel =
        Panel("ProgressPanel", root, Place::At({0, 1}, {40, -420}, {560, 172}), S::Panel);
    Label("ProgressTitle", panel->transform, Place::TopBand(40, 20), "Campaign progress",
          S::HeadingSize - 4, TextAnchor::MiddleCenter, S::TextLight);
    home->progressImage = Gauge("ProgressTrack", "progressImage", panel->transform,
                                Place::At({0, 0}, {28, 40}, {370, 40}), S::Muted, S::Accent);
    home->percentageText =
        Label("percentageText", panel->transform, Place::At({1, 0}, {-28, 34}, {120, 52}), "0%",
              S::TitleSize - 4, TextAnchor::MiddleRight, S::Accent);
    home->percentageText->fontStyle = FontStyle::Bold;
}

// Our other games, one promotion picture each.
struct Promotion {
    // This id goes into InHouseAds::linkStr as it stands, while the title is only the picture's
    // caption.
    const char* appId;
    const char* title;
    Color color;
};
const Promotion Promotions[] = {
    {"com.tarnvale.outpost", "Outpost Siege", Color::Hex(0x2f6f8f)},
    {"com.tarnvale.skyraid", "Sky Raid", Color::Hex(0x6a4c93)},
    {"com.tarnvale.harbour", "Harbour Run", Color::Hex(0x3f9b5a)},
};

// The cross-promotion panel: the pictures take turns; tapping one opens its game's store page
// and tells analytics which one it was.
void BuildCrossPromotion(Transform* root) {
    Image* frame = Panel("CrossPromotion", root, Place::At({1, 0}, {-40, 30}, {280, 150}), S::Bar);
    Label("CrossPromotionTitle", frame->transform, Place::TopBand(30, 6), "MORE GAMES",
          S::SmallSize, TextAnchor::MiddleCenter, S::TextDim);
    // The pictures all fill this one area and so lie on top of one another; they are its children
    // in the order of the table.
    GameObject* pictures = Element("InHouseAds", frame->transform, Place::Inset(10, 10, 40, 10));
    auto* ads = pictures->AddComponent<InHouseAds>();
    for (const Promotion& promotion : Promotions) {
        // OpenLink knows the picture by its name: its number.
        const std::string number = std::to_string(ads->linkStr.size());
        // The number was taken before this line adds the id, so it is the id's index in linkStr:
        // "0" for the first picture, "1" for the second. Reordering the list or renaming a picture
        // would break that match.
        ads->linkStr.emplace_back(promotion.appId);
        Button* picture = TextButton(number, pictures->transform, Place::Fill(), promotion.title,
                                     promotion.color, S::HeadingSize - 4);
        // OpenLink takes no argument, so this listener is the same for every picture. The Ref
        // turns the click into nothing once the panel is gone.
        picture->onClick.AddListener([panel = Ref<InHouseAds>(ads)] {
            if (panel) panel->OpenLink();
        });
        // A second listener on the same click, with the event name built from the number, such as
        // "InHouseAds0". Changing the order of the table therefore changes which game an event
        // name stands for.
        picture->onClick.AddListener(
            [event = "InHouseAds" + number] { IfPresent(&AdsCall::CustomEvent, event); });
    }
}
} // namespace

namespace HomeScreen {

HomeWidget* Build(Transform* canvas) {
    GameObject* holder = Element("HomeWidget", canvas, Place::Fill());
    auto* home = holder->AddComponent<HomeWidget>();
    // The root is a child of the holder, so hiding it does not disable the widget, which can still
    // hear reward events and open the screen again.
    GameObject* root = Element("HomeScreenWidgetRoot", holder->transform, BelowTopBar());
    home->HomeScreenWidgetRoot = root;
    Transform* t = root->transform;

    home->CompaignButton = Tile("CompaignButton", t, Place::At({0, 1}, {40, -40}, {560, 360}),
                                "CAMPAIGN", "Choose your next mission", S::Accent, S::TextDark);
    // Has to come after Tile, which builds every caption at the heading size.
    CaptionOf(home->CompaignButton)->fontSize = S::TitleSize + 12;
    BuildProgress(home, t);

    // Offsets run from the top right corner, so they are negative and the left column is worked
    // out from the right one: -40 - 290 - Gap.
    const float right = -40, left = right - TileSize.x - S::Gap;
    // The lower row is found the same way, -40 - 266 - Gap, so a change to TileSize moves the
    // other tiles along with it.
    const float top = -40, lower = top - TileSize.y - S::Gap;
    home->ShopButton = Tile("ShopButton", t, Place::At({1, 1}, {left, top}, TileSize),
                            "WEAPON SHOP", "Buy and equip weapons", S::Secondary, S::TextLight);
    home->DailyBonusButton = Tile("DailyBonusButton", t, Place::At({1, 1}, {right, top}, TileSize),
                                  "DAILY BONUS", "Claim today's reward", S::Positive, S::TextLight);
    home->TallentsButton =
        Tile("TallentsButton", t, Place::At({1, 1}, {left, lower}, TileSize), "TALENTS",
             "Upgrade your skills", Color::Hex(0x6a4c93), S::TextLight);
    home->RankingButton =
        Tile("RankingButton", t, Place::At({1, 1}, {right, lower}, TileSize), "RANKINGS",
             "See the best players", Color::Hex(0x8f5a2f), S::TextLight);

    Image* dot = Panel("rewardAvailableNotification", home->DailyBonusButton->transform,
                       Place::At({1, 1}, {-12, -12}, {44, 44}), S::Danger);
    dot->spritePath = "Menu/Dot";
    // The dot covers a corner of the daily bonus button; without this a tap there would land on
    // the dot and not on the button.
    dot->raycastTarget = false;
    Label("NotificationMark", dot->transform, Place::Fill(), "!", S::ButtonSize)->fontStyle =
        FontStyle::Bold;
    home->rewardAvailableNotification = dot->gameObject;
    // Stays off until HomeWidget::OnRewardAvailable turns it on; a claim turns it off again.
    dot->gameObject->SetActive(false);

    // Opened by the start-screen choice, not by the scene.
    root->SetActive(false);
    return home;
}

DailyRewardWidget* BuildDailyReward(Transform* canvas) {
    GameObject* holder = Element("DailyRewardWidget", canvas, Place::Fill());
    auto* daily = holder->AddComponent<DailyRewardWidget>();
    Image* root = Panel("DailyRewardWidgetRoot", holder->transform, BelowTopBar(), S::Panel);
    daily->DailyRewardWidgetRoot = root->gameObject;
    daily->backButton =
        TextButton("backButton", root->transform, Place::At({0, 1}, {40, -24}, {160, 56}), "Back",
                   S::Secondary, S::ButtonSize);
    root->gameObject->AddComponent<FocusScope>()->backButton = daily->backButton;
    // The reward package's own view, with its title, days and claim button.
    GameObject* area = Element("DailyRewardArea", root->transform, Place::Inset(40, 40, 20, 30));
    MakeDailyRewardView(area->transform)->weaponPictureFolder = WeaponIconFolder;
    BuildCrossPromotion(root->transform);
    // Hidden last, once everything is in place; DailyRewardWidget::Show turns it on.
    root->gameObject->SetActive(false);
    return daily;
}

} // namespace HomeScreen
