#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/platform/Camera.hpp"
#include "kit/shooter/PlayerWeapons.hpp"

// Aiming through the sights: narrows the view and the look speed by the weapon's zoom
// factor; the view model follows AimBlend() to bring the weapon to the middle of the view.
// Sets the look camera's sensitivity in effect and the camera's field of view every frame, so
// a new field of view shows at once, whatever the window's shape and even while paused.
class Ironsights : public Behaviour {
  public:
    Ref<InputControl> input;
    Ref<PlayerWeapons> weapons;
    Ref<Camera> camera;
    // Across the view, in degrees, when not aiming.
    float horizontalFieldOfView = 97.0f;
    // Taller than this the picture bends at its edges, so a narrow window shows less across
    // instead of more above and below.
    static constexpr float MaxTallFieldOfView = 90.0f;
    float zoomSpeed = 12.0f;
    // How far a scoped weapon's aim must have come before the view is the scope's.
    float scopeFrom = 0.85f;

    bool IsAiming() const { return aiming; }
    // 0 at the hip, 1 in the sights, easing between at the zoom's pace.
    float AimBlend() const { return aimBlend; }
    // Looking through a scope: the weapon's model gives way to the scope's picture.
    bool InScope() const;
    // The part of horizontalFieldOfView the window shows: below 1 only where the height is
    // capped, so the weapon at the hip can keep to the narrower view.
    float WidthShown() const { return widthShown; }

    void Start() override;
    void Update() override;

  private:
    bool aiming = false;
    // Eases from 1 to the weapon's zoom factor and back.
    float zoomNow = 1.0f;
    float aimBlend = 0.0f;
    float widthShown = 1.0f;
    Ref<Component> look;
};
