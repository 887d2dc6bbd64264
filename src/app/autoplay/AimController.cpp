/*
 * Turns the gap between where the view points and where it should point into look-axis input.
 * LookInput measures how far the view turned since its previous call, lets Step weigh that against
 * the angle still missing, and converts the resulting degrees into input counts. The remembered
 * forward links the calls, so a skipped or extra one distorts the damping.
 */
#include "app/autoplay/AimController.hpp"

#include <cmath>

namespace {
float Heading(Vector3 v) {
    return std::atan2(v.x, v.z) * Mathf::Rad2Deg;
}
float Elevation(Vector3 v) {
    return std::atan2(v.y, std::sqrt(v.x * v.x + v.z * v.z)) * Mathf::Rad2Deg;
}
} // namespace

LookAngles AimController::ErrorBetween(Vector3 forward, Vector3 direction) {
    if (direction.sqrMagnitude() < 1e-12f) return {};
    // Straight up or down has no heading of its own: keep the current one.
    const bool vertical = direction.x * direction.x + direction.z * direction.z < 1e-10f;
    const float yaw = vertical ? 0.0f : Mathf::DeltaAngle(Heading(forward), Heading(direction));
    return {yaw, Elevation(direction) - Elevation(forward)};
}

LookAngles AimController::Step(LookAngles error, LookAngles turned) const {
    auto step = [this](float missing, float turning) {
        // With the default settings, 30 degrees missing and a still view give 6; next frame, 24
        // missing less 0.8 of the 6 just turned gives 0. An error of 60 would give 12 and is cut
        // to 8.
        return Mathf::Clamp(missing * gain - turning * damping, -maxStepDegrees, maxStepDegrees);
    };
    return {step(error.yaw, turned.yaw), step(error.pitch, turned.pitch)};
}

Vector2 AimController::LookInput(Vector3 forward, Vector3 direction, float degreesPerCount) {
    const LookAngles turned = lastForward ? ErrorBetween(*lastForward, forward) : LookAngles{};
    lastForward = forward;
    // Written as a negation so that NaN ends here too, before the divisions below.
    if (!(std::fabs(degreesPerCount) > 1e-6f)) return Vector2::zero();
    const LookAngles turn = Step(ErrorBetween(forward, direction), turned);
    return {turn.yaw / degreesPerCount, turn.pitch / degreesPerCount};
}
