#include "kit/shooter/InputControl.hpp"

#include "engine/platform/Input.hpp"

#include <string>

void InputControl::Update() {
    lookX = Input::GetAxis("Mouse X") * mouseLookScale + Input::GetAxis("Touch X") * touchLookScale;
    lookY = Input::GetAxis("Mouse Y") * mouseLookScale + Input::GetAxis("Touch Y") * touchLookScale;
    moveX = Input::GetAxis("Horizontal");
    moveY = Input::GetAxis("Vertical");
    fireHold = Input::GetButton("Fire1");
    firePress = Input::GetButtonDown("Fire1");
    aimHold = Input::GetButton("Fire2");
    reloadPress = Input::GetButtonDown("Reload");
    jumpPress = Input::GetButtonDown("Jump");
    pausePress = Input::GetButtonDown("Pause");
    healPress = Input::GetButtonDown("Heal");
    slotPress = -1;
    for (int slot = 0; slot < 9; ++slot)
        if (Input::GetKeyDown(std::to_string(slot + 1))) slotPress = slot;
}
