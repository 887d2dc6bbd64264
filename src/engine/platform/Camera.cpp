/*
 * Keeps the enabled cameras in the order they were enabled and projects world points into a
 * camera's view. Enabling and disabling maintain the list that the main camera is picked from. A
 * projected point goes through camera space, then viewport coordinates with 0.5 at the centre,
 * then rect, to screen pixels.
 */
#include "engine/platform/Camera.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/platform/Screen.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
std::vector<Camera*>& Enabled() {
    static auto* cameras = new std::vector<Camera*>;
    return *cameras;
}
} // namespace

void Camera::OnEnable() {
    Enabled().push_back(this);
}
void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

const std::vector<Camera*>& Camera::allCameras() {
    return Enabled();
}

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->gameObject->CompareTag("MainCamera")) return c;
    return Enabled().empty() ? nullptr : Enabled().front();
}

float Camera::aspect() const {
    float w = Screen::width * rect.width, h = Screen::height * rect.height;
    return h > 0 ? w / h : 1.0f;
}

float Camera::VerticalFieldOfView(float horizontalDegrees, float aspect) {
    // Half the width at distance 1, divided by the aspect, is half the height there: 90 degrees
    // across at aspect 2 gives 1 / 2, so 2 * atan(0.5), about 53 degrees.
    const float halfWidth = std::tan(horizontalDegrees * 0.5f * Mathf::Deg2Rad);
    return 2 * std::atan(halfWidth / std::max(aspect, 1e-3f)) * Mathf::Rad2Deg;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    // Camera space ignores the camera's own scale.
    Vector3 local = Quaternion::Inverse(transform->rotation()) * (world - transform->position());
    if (orthographic) {
        float halfH = orthographicSize, halfW = orthographicSize * aspect();
        return {0.5f + local.x / (2 * halfW), 0.5f + local.y / (2 * halfH), local.z};
    }
    float z = local.z;
    float t = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // Keeps the divisions below finite for a point in the camera's own plane. The depth returned
    // is still local.z, negative behind the camera.
    if (std::fabs(z) < 1e-6f) z = 1e-6f;
    return {0.5f + local.x / (z * t * aspect()) * 0.5f, 0.5f + local.y / (z * t) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {(rect.x + v.x * rect.width) * Screen::width,
            (rect.y + v.y * rect.height) * Screen::height, v.z};
}
