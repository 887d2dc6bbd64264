/*
 * Builds the profile screen's object tree and wires it into PlayerProfileWidget: a Back button,
 * two cards for the kill totals and a row of weapon tiles. The weapon models are seen through an
 * opening in the screen, so the background and the weapons panel are drawn as frames around one
 * shared window instead of as filled panels. The offsets of that window are kept in two constants
 * which the frames and the tile row all use.
 */
#include "game/screens/Profile/ProfileScreen.hpp"

#include "engine/core/Transform.hpp"
#include "engine/ui/FocusScope.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/screens/Profile/ProfileWeaponIcons.hpp"
#include "game/widgets/GunPreview.hpp"
#include "game/widgets/MenuStyle.hpp"

#include <string>

namespace {
using namespace UiBuilder;
namespace S = MenuStyle;

constexpr Vector2 StatCardSize{420, 170};
constexpr float StatCardsTop = -110;
// The weapons panel's part of the screen, and inside it the window the models are seen
// through, which holds the row of tiles.
constexpr RectOffset WeaponsPanel{40, 40, 310, 40};
constexpr RectOffset ModelWindow{20, 20, 60, 20};

// A card with a caption over a big number; gives the number's label.
Text* StatCard(const std::string& statName, const std::string& caption, Transform* parent,
               float x) {
    // statName names the number's label and, with a suffix, the card and caption: "killsStats"
    // gives "killsStatsCard". The "0" is a placeholder until the widget's Refresh writes the
    // total.
    Image* card = Panel(statName + "Card", parent,
                        Place::At({0.5f, 1}, {x, StatCardsTop}, StatCardSize), S::PanelRaised);
    Label(statName + "Caption", card->transform, Place::TopBand(40, 18), caption, S::BodySize,
          TextAnchor::MiddleCenter, S::TextDim);
    Text* number = Label(statName, card->transform, Place::Inset(20, 20, 60, 16), "0",
                         S::TitleSize + 16, TextAnchor::MiddleCenter, S::Accent);
    number->fontStyle = FontStyle::Bold;
    return number;
}

void BuildWeapons(PlayerProfileWidget* profile, Transform* root) {
    GameObject* panel =
        OutlineFrame("ProfileWeaponsPanel", root, Place::Inset(WeaponsPanel), ModelWindow, S::Bar);
    Label("ProfileWeaponsTitle", panel->transform, Place::TopBand(40, 16), "Weapons",
          S::HeadingSize - 4, TextAnchor::MiddleCenter, S::TextLight);
    // Uses the same insets as the frame's opening, so the tiles line up with the hole the models
    // show through.
    GameObject* window =
        Element("ProfileWeaponWindow", panel->transform, Place::Inset(ModelWindow));
    GameObject* row = ProfileWeaponIcons::Build(
        window->transform, GunPreview::BuildCamera("ProfilePreviewCamera", root));
    // The widget keeps the icons so that its Refresh can update each weapon's lock.
    for (ProfileWeaponComponent* icon : row->GetComponentsInChildren<ProfileWeaponComponent>(true))
        profile->weaponIcons.emplace_back(icon);
}
} // namespace

namespace ProfileScreen {

PlayerProfileWidget* Build(Transform* canvas) {
    GameObject* holder = Element("PlayerProfileWidget", canvas, Place::Fill());
    auto* profile = holder->AddComponent<PlayerProfileWidget>();
    // Clear but for an opaque frame around the models' window; it takes every tap, so
    // nothing beneath it can be pressed.
    Image* root = Panel("playerProfileWidget", holder->transform,
                        Place::Inset(0, 0, S::TopBarHeight, 0), Color::clear());
    profile->playerProfileWidget = root->gameObject;
    Transform* t = root->transform;
    // The frame's opening has to match the window inside the weapons panel, so the insets of both
    // are added: 40 + 20 = 60 at the left, right and bottom, and 310 + 60 = 370 at the top. A
    // smaller opening would cover part of the models.
    OutlineFrame("ProfileBackground", t, Place::Fill(),
                 {WeaponsPanel.left + ModelWindow.left, WeaponsPanel.right + ModelWindow.right,
                  WeaponsPanel.top + ModelWindow.top, WeaponsPanel.bottom + ModelWindow.bottom},
                 S::PanelSolid);
    profile->BackButton = TextButton("BackButton", t, Place::At({0, 1}, {40, -24}, {160, 56}),
                                     "Back", S::Secondary, S::ButtonSize);
    root->gameObject->AddComponent<FocusScope>()->backButton = profile->BackButton;
    Label("ProfileTitle", t, Place::TopBand(56, 24), "Profile", S::TitleSize,
          TextAnchor::MiddleCenter, S::TextLight)
        ->fontStyle = FontStyle::Bold;

    // The cards' offsets are 420 + 2 × Gap apart, which leaves twice the gap between two cards 420
    // wide.
    const float half = StatCardSize.x / 2 + S::Gap;
    profile->killsStats = StatCard("killsStats", "Lifetime kills", t, -half);
    profile->headshotsStats = StatCard("headshotsStats", "Headshot kills", t, half);
    BuildWeapons(profile, t);
    // Hides the panel but not the holder, so the widget stays active and can be opened through
    // Show.
    root->gameObject->SetActive(false);
    return profile;
}

} // namespace ProfileScreen
