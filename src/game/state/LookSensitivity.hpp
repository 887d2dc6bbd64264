#pragma once
#include "kit/shooter/InputControl.hpp"

// What the stored look sensitivity means to the view: the look uses four times the slider's
// value, on top of the kit's mouse scale.
namespace LookSensitivity {
inline constexpr float Factor = 4.0f;

// How far one mouse count turns the view at a stored sensitivity, not aiming.
inline float DegreesPerCount(float storedSensitivity) {
    return InputControl::DefaultMouseLookScale * storedSensitivity * Factor;
}
} // namespace LookSensitivity
