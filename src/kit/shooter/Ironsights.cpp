/*
 * Turns the aim input into a zoom, applied to the look speed at once and to the field of view
 * gradually. Update settles aiming first, because the weapon's state, the zoom and the blends
 * follow from it. InScope reads what the last Update left.
 */
#include "kit/shooter/Ironsights.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "kit/shooter/LookCameraFields.hpp"

#include <algorithm>
#include <cmath>

void Ironsights::Start() {
    if (!input) input = GetComponent<InputControl>();
    if (!weapons) weapons = GetComponent<PlayerWeapons>();
    look = LookCameraFields::FindIn(gameObject);
}

void Ironsights::Update() {
    const bool dead = weapons && weapons->player && weapons->player->IsDead();
    aiming = input && weapons && input->aimHold && !weapons->IsReloading() && !dead;
    if (weapons) weapons->SetAiming(aiming);
    const float zoom = aiming ? weapons->Current().zoomFactor : 1.0f;
    if (auto* fields = LookCameraFields::Of(look.get()))
        fields->sensitivityAmt = fields->sensitivity * zoom;

    // Capped at 1 so a long frame lands on the target instead of passing it: at zoomSpeed 12, a
    // frame of 0.1 s would give 1.2.
    const float blend = std::min(1.0f, zoomSpeed * Time::deltaTime);
    zoomNow += (zoom - zoomNow) * blend;
    if (camera) {
        const float aspect = camera->aspect();
        const float tall = Camera::VerticalFieldOfView(horizontalFieldOfView, aspect);
        const bool capped = tall > MaxTallFieldOfView;
        camera->fieldOfView = (capped ? MaxTallFieldOfView : tall) * zoomNow;
        // In a square window 97 degrees across would be 97 tall too; capped at 90, the share shown
        // is tan 45 / tan 48.5, about 0.88.
        widthShown = capped ? std::tan(MaxTallFieldOfView * 0.5f * Mathf::Deg2Rad) * aspect /
                                  std::tan(horizontalFieldOfView * 0.5f * Mathf::Deg2Rad)
                            : 1.0f;
    }
    aimBlend += ((aiming ? 1.0f : 0.0f) - aimBlend) * blend;
}

bool Ironsights::InScope() const {
    return aiming && HasScope(weapons->Current()) && aimBlend >= scopeFrom;
}
