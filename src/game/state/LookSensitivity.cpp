/*
 * Converts a stored sensitivity to degrees per mouse count, and from that to mouse travel.
 */
#include "game/state/LookSensitivity.hpp"

#include "kit/shooter/InputControl.hpp"

float LookSensitivity::DegreesPerCount(float storedSensitivity) {
    return InputControl::MouseAxisPerCount * InputControl::DefaultMouseLookScale *
           storedSensitivity * Factor;
}

float LookSensitivity::CentimetresPerTurn(float storedSensitivity, float countsPerInch) {
    constexpr float CentimetresPerInch = 2.54f;
    // 0.1 degrees per count at 800 counts per inch gives 3600 counts, 4.5 inches, 11.43 cm.
    return 360.0f / DegreesPerCount(storedSensitivity) / countsPerInch * CentimetresPerInch;
}
