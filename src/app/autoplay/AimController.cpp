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

LookAngles AimController::Step(LookAngles error) const {
    auto step = [this](float degrees) {
        return Mathf::Clamp(degrees * gain, -maxStepDegrees, maxStepDegrees);
    };
    return {step(error.yaw), step(error.pitch)};
}

Vector2 AimController::LookInput(Vector3 forward, Vector3 direction, float degreesPerCount) const {
    if (!(std::fabs(degreesPerCount) > 1e-6f)) return Vector2::zero();
    const LookAngles turn = Step(ErrorBetween(forward, direction));
    return {turn.yaw / degreesPerCount, turn.pitch / degreesPerCount};
}
