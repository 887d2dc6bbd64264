#include "kit/shooter/InputControl.hpp"

#include "engine/core/Time.hpp"
#include "engine/platform/Input.hpp"

#include <string>

void InputControl::Update() {
    // A stick turns at a rate, so a frame turns by its share of real time; the look camera
    // slows it with the time scale like any other look.
    const float padLook = padLookSpeed * Time::unscaledDeltaTime;
    const float mouseX = Input::GetAxis("Mouse X"), mouseY = Input::GetAxis("Mouse Y");
    const float otherX =
        Input::GetAxis("Touch X") * touchLookScale + Input::GetAxis("Pad X") * padLook;
    const float otherY =
        Input::GetAxis("Touch Y") * touchLookScale + Input::GetAxis("Pad Y") * padLook;
    lookX = mouseX * mouseLookScale + otherX;
    lookY = mouseY * mouseLookScale + otherY;
    mouseLook = (mouseX != 0 || mouseY != 0) && otherX == 0 && otherY == 0;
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
