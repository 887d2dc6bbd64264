/*
 * Builds the player profile overlay and leaves it hidden. BuildProfile hangs a holder with the
 * PlayerProfileWidget under the canvas, puts the visible panel below it and fills that with a back
 * button, two stat cards and the weapon row. The pointers to the elements the widget works with go
 * into its fields along the way.
 */
#include "game/content/ProfileScreenBuilder.hpp"

#include "engine/core/Transform.hpp"
#include "engine/ui/FocusScope.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/content/MenuStyle.hpp"
#include "game/content/ProfileWeaponIcons.hpp"

#include <string>

namespace {
using namespace UiBuilder;
namespace S = MenuStyle;

constexpr Vector2 StatCardSize{420, 170};
constexpr float StatCardsTop = -110;

// A card with a caption over a big number; gives the number's label.
Text* StatCard(const std::string& statName, const std::string& caption, Transform* parent,
               float x) {
    Image* card = Panel(statName + "Card", parent,
                        Place::At({0.5f, 1}, {x, StatCardsTop}, StatCardSize), S::PanelRaised);
    Label(statName + "Caption", card->transform, Place::TopBand(40, 18), caption, S::BodySize,
          TextAnchor::MiddleCenter, S::TextDim);
    // The caption's band ends 18 + 40 = 58 units below the card's top, so the inset of 60 starts
    // the number just beneath it.
    Text* number = Label(statName, card->transform, Place::Inset(20, 20, 60, 16), "0",
                         S::TitleSize + 16, TextAnchor::MiddleCenter, S::Accent);
    number->fontStyle = FontStyle::Bold;
    return number;
}

void BuildWeapons(PlayerProfileWidget* profile, Transform* root) {
    // The cards hang from 110 units below the top and are 170 high, so they end at 280; an inset
    // of 310 leaves 30 units free.
    Image* panel = Panel("ProfileWeaponsPanel", root, Place::Inset(40, 40, 310, 40), S::Bar);
    Label("ProfileWeaponsTitle", panel->transform, Place::TopBand(40, 16), "Weapons",
          S::HeadingSize - 4, TextAnchor::MiddleCenter, S::TextLight);
    GameObject* row = ProfileWeaponIcons::Build(panel->transform, Place::Inset(20, 20, 70, 20));
    for (ProfileWeaponComponent* icon : row->GetComponentsInChildren<ProfileWeaponComponent>(true))
        profile->weaponIcons.emplace_back(icon);
}
} // namespace

namespace ProfileScreenBuilder {

PlayerProfileWidget* BuildProfile(Transform* canvas) {
    GameObject* holder = Element("PlayerProfileWidget", canvas, Place::Fill());
    auto* profile = holder->AddComponent<PlayerProfileWidget>();
    // Opaque: it opens over whichever screen is showing.
    Image* root = Panel("playerProfileWidget", holder->transform,
                        Place::Inset(0, 0, S::TopBarHeight, 0), S::Panel.WithAlpha(1));
    profile->playerProfileWidget = root->gameObject;
    Transform* t = root->transform;
    profile->BackButton = TextButton("BackButton", t, Place::At({0, 1}, {40, -24}, {160, 56}),
                                     "Back", S::Secondary, S::ButtonSize);
    root->gameObject->AddComponent<FocusScope>()->backButton = profile->BackButton;
    Label("ProfileTitle", t, Place::TopBand(56, 24), "Profile", S::TitleSize,
          TextAnchor::MiddleCenter, S::TextLight)
        ->fontStyle = FontStyle::Bold;

    // Each card's centre lies half a card plus one gap from the middle, so the space between the
    // two cards is two gaps wide.
    const float half = StatCardSize.x / 2 + S::Gap;
    profile->killsStats = StatCard("killsStats", "Lifetime kills", t, -half);
    profile->headshotsStats = StatCard("headshotsStats", "Headshot kills", t, half);
    BuildWeapons(profile, t);
    // Only the panel is switched off, not the holder, so the widget's own object is left active
    // while the screen is closed.
    root->gameObject->SetActive(false);
    return profile;
}

} // namespace ProfileScreenBuilder
