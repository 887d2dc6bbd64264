#include "kit/hud/PlayerHud.hpp"

#include "engine/core/GameObject.hpp"

#include <cmath>
#include <string>

void PlayerHud::Update() {
    if (weapons) {
        if (ammoText)
            ammoText->text = std::to_string(weapons->AmmoInClip()) + " / " +
                             std::to_string(weapons->Current().clipSize);
        if (weaponText) weaponText->text = weapons->Current().name;
        if (reloadText) reloadText->gameObject->SetActive(weapons->IsReloading());
    }
    if (crosshair) crosshair->SetActive(!(sights && sights->IsAiming()));
    if (!player) return;
    const float share =
        Mathf::Clamp01(player->hitPoints / std::max(1.0f, player->maximumHitPoints));
    if (healthFill) {
        healthFill->SetFillAmount(share);
        healthFill->color = Color::Lerp(Color::Hex(0xd23a2a), Color::Hex(0x4cc35a), share);
    }
    if (healthText)
        healthText->text =
            std::to_string(static_cast<int>(std::ceil(std::max(0.0f, player->hitPoints))));
    if (healthKitText) healthKitText->text = "+ " + std::to_string(player->healthKits) + "  [H]";
}
