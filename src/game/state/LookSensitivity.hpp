#pragma once

// What the stored look sensitivity means to the view: the look uses four times the slider's
// value, on top of the kit's mouse scale.
namespace LookSensitivity {
inline constexpr float Factor = 4.0f;

// How far one count of a real mouse turns the view at a stored sensitivity, not aiming.
float DegreesPerCount(float storedSensitivity);
// How far the mouse travels for a whole turn at a stored sensitivity and the mouse's counts
// per inch.
float CentimetresPerTurn(float storedSensitivity, float countsPerInch);
} // namespace LookSensitivity
