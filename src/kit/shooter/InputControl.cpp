#include "kit/shooter/InputControl.hpp"

#include "engine/core/Time.hpp"
#include "engine/platform/Input.hpp"

#include <string>

void InputControl::Update() {
    // A stick turns at a rate, so a frame turns by its share of real time; the look camera
    // slows it with the time scale like any other look.
    const float padLook = padLookSpeed * Time::unscaledDeltaTime;
    lookX = Input::GetAxis("Mouse X") * mouseLookScale +
            Input::GetAxis("Touch X") * touchLookScale + Input::GetAxis("Pad X") * padLook;
    lookY = Input::GetAxis("Mouse Y") * mouseLookScale +
            Input::GetAxis("Touch Y") * touchLookScale + Input::GetAxis("Pad Y") * padLook;
    moveX = Input::GetAxis("Horizontal");
    moveY = Input::GetAxis("Vertical");
    fireHold = Input::GetButton("Fire1");
    firePress = Input::GetButtonDown("Fire1");
    aimHold = Input::GetButton("Fire2");
    sprintHold = Input::GetButton("Sprint");
    crouchHold = Input::GetButton("Crouch");
    reloadPress = Input::GetButtonDown("Reload");
    jumpPress = Input::GetButtonDown("Jump");
    pausePress = Input::GetButtonDown("Pause");
    healPress = Input::GetButtonDown("Heal");
    slotPress = -1;
    for (int slot = 0; slot < 9; ++slot)
        if (Input::GetButtonDown("Weapon" + std::to_string(slot + 1))) slotPress = slot;
    slotStep = (Input::GetButtonDown("NextWeapon") ? 1 : 0) -
               (Input::GetButtonDown("PreviousWeapon") ? 1 : 0);
}
