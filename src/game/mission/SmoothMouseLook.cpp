/*
 * Turns look input and weapon kick into the view's rotation once per frame. Start finds the
 * player's InputControl through the main camera and takes the parent's heading as the base; Update
 * adds to rotationX and rotationY, limits them, builds one quaternion for each axis and hands the
 * product to Ease. Settings changes reach only sensitivity, while Update reads sensitivityAmt, so
 * they take effect once the kit carries one into the other. Without an InputControl, or while time
 * is stopped, Update leaves the view still.
 */
#include "game/mission/SmoothMouseLook.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/platform/Camera.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/Screen.hpp"
#include "game/screens/Settings/PausePopupWidget.hpp"
#include "game/screens/Settings/SettingsWidget.hpp"
#include "game/state/LookSensitivity.hpp"
#include "game/state/Prefs.hpp"
#include "kit/shooter/CameraControl.hpp"

#include <cmath>

namespace {
// After the kit moves the player by force the view follows at once for this long.
constexpr float SnapSeconds = 0.1f;
// smoothSpeed is the share of the remaining turn closed per frame at this rate: 0.35 at 60 frames
// a second, 0.7 at 30, and 1 at most.
constexpr float FramesPerSecond = 60.0f;
const Vector3 VerticalAxis{-1, 0, 0}; // a positive angle looks up
} // namespace

void SmoothMouseLook::UpdateSensitivity() {
    sensitivity = StoredSensitivity() * LookSensitivity::Factor;
}

// The remainder is taken before the limits apply: 370 within -360 to 360 becomes 10, and 100
// within -85 to 85 becomes 85.
float SmoothMouseLook::ClampAngle(float angle, float min, float max) {
    return Mathf::Clamp(std::fmod(angle, 360.0f), min, max);
}

float SmoothMouseLook::StoredSensitivity() {
    const float stored = Prefs::Sensitivity.Get();
    if (std::isfinite(stored)) return stored;
    // The slider never stores such a value; a damaged store must not spin the view.
    Debug::Log("SmoothMouseLook: the stored sensitivity is not a finite number; using the "
               "default");
    return Prefs::Sensitivity.defaultValue;
}

void SmoothMouseLook::OnEnable() {
    SettingsWidget::OnSensitivityChanged.Add(this, &SmoothMouseLook::UpdateSensitivity);
    PausePopupWidget::OnSensitivityChanged.Add(this, &SmoothMouseLook::UpdateSensitivity);
}

void SmoothMouseLook::OnDisable() {
    SettingsWidget::OnSensitivityChanged.Remove(this, &SmoothMouseLook::UpdateSensitivity);
    PausePopupWidget::OnSensitivityChanged.Remove(this, &SmoothMouseLook::UpdateSensitivity);
    // The menus after a level need the pointer back.
    Cursor::lockState = CursorLockMode::None;
    Cursor::visible = true;
}

void SmoothMouseLook::Start() {
    Camera* mainCamera = Camera::main();
    CameraControl* control = mainCamera ? mainCamera->GetComponent<CameraControl>() : nullptr;
    if (control) playerObj = control->playerObj;
    if (playerObj) {
        InputComponent = playerObj->GetComponent<InputControl>();
        FPSPlayerComponent = playerObj->GetComponent<FPSPlayer>();
    }
    if (!InputComponent)
        Debug::LogError("SmoothMouseLook on '" + gameObject->name +
                        "': the main camera's CameraControl names no player with an "
                        "InputControl; the view will not turn");
    if (auto* body = GetComponent<Rigidbody>()) body->freezeRotation = true;
    myTransform = transform;
    const Transform* parent = transform->parent();
    const Vector3 parentAngles = parent ? parent->eulerAngles() : Vector3::zero();
    originalRotation = Quaternion::Euler(parentAngles.x, parentAngles.y, 0);
    // Both are set so that the first Update does not turn at whatever sensitivityAmt held before.
    sensitivity = sensitivityAmt = StoredSensitivity() * LookSensitivity::Factor;
    Cursor::visible = false;
}

void SmoothMouseLook::Update() {
    if (!InputComponent || !myTransform) return;
    const float timeScale = Time::timeScale;
    const float smoothDt = Time::smoothDeltaTime;
    // Ease divides by the time scale, so a stopped clock must not get past here; the pointer is
    // also freed for use during a pause.
    if (timeScale <= 0.0f || smoothDt <= 0.0f) {
        Cursor::lockState = CursorLockMode::None;
        Cursor::visible = true;
        return;
    }
    Cursor::lockState = CursorLockMode::Locked;
    Cursor::visible = false;

    const float turnX = InputComponent->lookX * sensitivityAmt * timeScale;
    const float turnY = InputComponent->lookY * sensitivityAmt * timeScale;
    // Holds the old heading for now; DeltaAngle below turns it into this frame's turn across the
    // wrap: 359 plus 4 is stored as 3, and the delta is still 4.
    horizontalDelta = rotationX;
    if (!dzAiming) {
        rotationX += turnX;
        rotationY += invertVerticalLook ? -turnY : turnY;
    }
    // A kick that would push the view past its limit becomes part of the aim instead.
    if (maximumY - turnY < recoilY) {
        rotationY += recoilY;
        recoilY = 0;
    }
    if (maximumX - turnX < recoilX) {
        rotationX += recoilX;
        recoilX = 0;
    }
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    // The limits move against the kick so that the sum stays within 85 degrees: with recoilY at 5,
    // rotationY may reach 80.
    rotationY = ClampAngle(rotationY, minimumY - recoilY, maximumY - recoilY);
    inputY = rotationY + recoilY;
    xQuaternion = Quaternion::AngleAxis(rotationX + recoilX, Vector3::up());
    yQuaternion = Quaternion::AngleAxis(rotationY + recoilY, VerticalAxis);
    horizontalDelta = Mathf::DeltaAngle(horizontalDelta, rotationX);
    if (thirdPerson) return;

    Ease(originalRotation * xQuaternion * yQuaternion);
    const Vector3 angles = myTransform->eulerAngles();
    // Slerp between two upright views can pass through a lean, so the roll is cut off after each
    // step.
    myTransform->SetRotation(Quaternion::Euler(angles.x, angles.y, 0));
}

void SmoothMouseLook::Ease(Quaternion target) {
    const bool raw = rawLook && InputComponent->mouseLook;
    if (raw || Time::time <= playerMovedTime + SnapSeconds) {
        myTransform->SetRotation(target);
        return;
    }
    // smoothDeltaTime is scaled, so dividing by the scale keeps the easing on real time.
    const float factor =
        Mathf::Clamp01(smoothSpeed * Time::smoothDeltaTime * FramesPerSecond / Time::timeScale);
    myTransform->SetRotation(Quaternion::Slerp(myTransform->rotation(), target, factor));
}
