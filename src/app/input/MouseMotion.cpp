/*
 * Scales device counts to the look axes and flips the vertical one, so moving the mouse up raises
 * "Mouse Y".
 */
#include "app/input/MouseMotion.hpp"

#include "engine/platform/Input.hpp"
#include "kit/shooter/InputControl.hpp"

void FeedMouseMotion(int countsRight, int countsDown) {
    Input::AddAxisDelta("Mouse X",
                        static_cast<float>(countsRight) * InputControl::MouseAxisPerCount);
    Input::AddAxisDelta("Mouse Y",
                        static_cast<float>(-countsDown) * InputControl::MouseAxisPerCount);
}
