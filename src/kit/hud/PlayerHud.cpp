/*
 * Copies weapon, sight and player state into the HUD widgets every frame, so no other object has
 * to announce a change. Each widget is tested before use, so a HUD built without some of them
 * still runs. The weapon rows, crosshair, scope and hit marker come before the player check and
 * keep updating when no player is bound.
 */
#include "kit/hud/PlayerHud.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/InputMap.hpp"
#include "engine/ui/RectTransform.hpp"

#include <cmath>
#include <string>

void PlayerHud::Update() {
    if (weapons) {
        if (ammoText)
            ammoText->text = std::to_string(weapons->AmmoInClip()) + " / " +
                             std::to_string(weapons->Current().clipSize);
        if (weaponText) {
            const WeaponData& weapon = weapons->Current();
            weaponText->text = weapon.displayName.empty() ? weapon.name : weapon.displayName;
        }
        const bool reloading = weapons->IsReloading();
        if (reloadText) reloadText->gameObject->SetActive(reloading);
        // Worked out from the base height each time, never added to the current one, so a reload
        // cannot make the plate grow frame by frame.
        if (ammoPlate) ammoPlate->sizeDelta.y = ammoPlateHeight + (reloading ? reloadRowHeight : 0);
    }
    if (crosshair) crosshair->SetActive(!(sights && sights->IsAiming()));
    if (scope) scope->SetActive(sights && sights->InScope());
    ShowHitMarker();
    if (!player) return;
    // The divisor is at least 1, so a maximum of zero cannot divide by zero; 30 of 120 hit points
    // give 0.25.
    const float share =
        Mathf::Clamp01(player->hitPoints / std::max(1.0f, player->maximumHitPoints));
    if (healthFill) {
        healthFill->SetFillAmount(share);
        healthFill->color = Color::Lerp(HealthEmpty, HealthFull, share);
    }
    // Rounded up, so 0.2 hit points read as 1 and 0 appears only once nothing is left.
    if (healthText)
        healthText->text =
            std::to_string(static_cast<int>(std::ceil(std::max(0.0f, player->hitPoints))));
    if (healthKitText) {
        // The key the player has for it, as the keyboard prints it; thumbs have the heal
        // button instead, and no key.
        std::string kits = "+ " + std::to_string(player->healthKits);
        if (!Input::touchScreen) {
            const InputAction* heal = InputMap::Find("Heal");
            kits += "  [" + InputMap::KeyLabel(heal ? heal->key : "") + "]";
        }
        healthKitText->text = kits;
    }
}

void PlayerHud::ShowHitMarker() {
    if (!hitMarker) return;
    // Without weapons the time counts as already run out, so the method returns before weapons is
    // used below.
    const float since = weapons ? weapons->SinceLastHit() : hitMarkerSeconds;
    const bool showing = since >= 0 && since < hitMarkerSeconds;
    hitMarker->gameObject->SetActive(showing);
    if (!showing) return;
    const bool head = weapons->LastHitWasHeadshot();
    // It springs out from the centre and fades.
    const float t = since / hitMarkerSeconds;
    // A body hit grows from 25.5 to 34.5; halfway through, its alpha is still 0.75.
    const float size = (head ? 46.0f : 30.0f) * (0.85f + 0.3f * t);
    if (RectTransform* rt = hitMarker->rectTransform()) rt->sizeDelta = {size, size};
    hitMarker->color = (head ? Color::Hex(0xff3b30) : Color::white()).WithAlpha(1 - t * t);
}
