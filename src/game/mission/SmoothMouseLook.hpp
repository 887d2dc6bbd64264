#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "kit/shooter/FPSPlayer.hpp"
#include "kit/shooter/InputControl.hpp"
#include "kit/shooter/LookCameraFields.hpp"

// Turns the player's view object: adds this frame's look input and the weapon kick to two
// accumulated angles, limits them and eases the view toward them. The kit feeds the fields
// it shares (sensitivity in effect, recoil, aiming and view flags, forced moves) and reads
// the angles back.
class SmoothMouseLook : public Behaviour, public LookCameraFields {
  public:
    float minimumY = -85.0f;
    float maximumY = 85.0f;
    Quaternion xQuaternion;
    Quaternion yQuaternion;
    float smoothSpeed = 0.35f;
    Quaternion originalRotation;
    Ref<Transform> myTransform;
    bool invertVerticalLook = false;
    // The view follows the mouse at once instead of easing behind it; drags and sticks ease.
    bool rawLook = false;

    // sensitivity <- the stored sensitivity x 4; the sights logic carries it into
    // sensitivityAmt on its next frame.
    void UpdateSensitivity();
    // The remainder of angle / 360 (sign of angle), clamped to [min, max].
    static float ClampAngle(float angle, float min, float max);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

  private:
    static float StoredSensitivity();
    void Ease(Quaternion target);

    Ref<InputControl> InputComponent;
    Ref<GameObject> playerObj;
    Ref<FPSPlayer> FPSPlayerComponent;
    float minimumX = -360.0f;
    float maximumX = 360.0f;
};
