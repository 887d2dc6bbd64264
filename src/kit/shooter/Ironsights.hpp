#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/platform/Camera.hpp"
#include "kit/shooter/PlayerWeapons.hpp"

// Aiming through the sights: narrows the view and the look speed by the weapon's zoom
// factor and brings the weapon to the middle of the view. Sets the look camera's
// sensitivity in effect and the camera's field of view every frame, so a new field of view
// shows at once, whatever the window's shape and even while paused.
class Ironsights : public Behaviour {
  public:
    Ref<InputControl> input;
    Ref<PlayerWeapons> weapons;
    Ref<Camera> camera;
    // The holder of the weapon models, a child of the camera.
    Ref<Transform> weaponRoot;
    // Across the view, in degrees, when not aiming.
    float horizontalFieldOfView = 97.0f;
    float zoomSpeed = 12.0f;
    Vector3 hipPosition{0.22f, -0.2f, 0.45f};
    // Low enough that the weapon's top runs just under the middle of the narrowed view.
    Vector3 sightsPosition{0.0f, -0.15f, 0.32f};

    bool IsAiming() const { return aiming; }

    void Start() override;
    void Update() override;

  private:
    bool aiming = false;
    // Eases from 1 to the weapon's zoom factor and back.
    float zoomNow = 1.0f;
    Ref<Component> look;
};
