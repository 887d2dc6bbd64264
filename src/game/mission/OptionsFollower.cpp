/*
 * Copies stored options into the look, sights and crosshair components of a level. Start applies
 * them once, and while enabled the same Apply runs again whenever an option row reports a change.
 * Each target is optional and skipped when absent.
 */
#include "game/mission/OptionsFollower.hpp"

#include "game/state/Prefs.hpp"
#include "game/widgets/OptionRow.hpp"
#include "kit/hud/HudInk.hpp"

#include <array>

namespace {
// In the order of Prefs::CrosshairColours; a little see-through, like the rest of the HUD.
constexpr std::array CrosshairColors{HudInk, Color::Hex(0x4cff6a, HudInk.a),
                                     Color::Hex(0xffe14a, HudInk.a), Color::Hex(0xff4a3d, HudInk.a),
                                     Color::Hex(0x4ae8ff, HudInk.a)};
// Apply uses the stored colour number as an index, so a colour added to one list alone must not
// compile.
static_assert(CrosshairColors.size() == std::size(Prefs::CrosshairColours));
static_assert(std::size(Prefs::CrosshairStyles) == 3, "one per Crosshair::Style");
} // namespace

void OptionsFollower::OnEnable() {
    OptionRow::OnOptionsChanged.Add(this, &OptionsFollower::Apply);
}

void OptionsFollower::OnDisable() {
    OptionRow::OnOptionsChanged.Remove(this, &OptionsFollower::Apply);
}

void OptionsFollower::Start() {
    // The event reports only changes, so the values already stored are applied here.
    Apply();
}

void OptionsFollower::Apply() {
    if (look) {
        look->invertVerticalLook = Prefs::InvertLook.Get();
        look->rawLook = Prefs::RawMouse.Get();
    }
    if (sights) sights->horizontalFieldOfView = Prefs::FieldOfView.Get();
    if (crosshair) {
        // The stored number is cast directly, so the preference's order must match the enumerators
        // of Crosshair::Style.
        crosshair->style = static_cast<Crosshair::Style>(Prefs::CrosshairStyle.Get());
        crosshair->size = Prefs::CrosshairSize.Get();
        crosshair->color = CrosshairColors[Prefs::CrosshairColour.Get()];
        // Called last, once style, size and colour are all set.
        crosshair->Apply();
    }
}
