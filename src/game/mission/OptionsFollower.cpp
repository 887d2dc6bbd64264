#include "game/mission/OptionsFollower.hpp"

#include "game/state/Prefs.hpp"
#include "game/widgets/OptionRow.hpp"

#include <array>

namespace {
// In the order of Prefs::CrosshairColours; a little see-through, like the rest of the HUD.
constexpr std::array CrosshairColors{Color(1, 1, 1, 0.9f), Color::Hex(0x4cff6a, 0.9f),
                                     Color::Hex(0xffe14a, 0.9f), Color::Hex(0xff4a3d, 0.9f),
                                     Color::Hex(0x4ae8ff, 0.9f)};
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
    Apply();
}

void OptionsFollower::Apply() {
    if (look) {
        look->invertVerticalLook = Prefs::InvertLook.Get();
        look->rawLook = Prefs::RawMouse.Get();
    }
    if (sights) sights->horizontalFieldOfView = Prefs::FieldOfView.Get();
    if (crosshair) {
        crosshair->style = static_cast<Crosshair::Style>(Prefs::CrosshairStyle.Get());
        crosshair->size = Prefs::CrosshairSize.Get();
        crosshair->color = CrosshairColors[Prefs::CrosshairColour.Get()];
        crosshair->Apply();
    }
}
