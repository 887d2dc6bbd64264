/*
 * Keeps a 3D preview lined up with a UI area. Each late update it adapts the camera's field of
 * view to the canvas height, then moves the stage to the world point behind the area's centre.
 */
#include "game/menus/PreviewFraming.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/Canvas.hpp"

#include <cmath>

void PreviewFraming::Start() {
    if (!area || !camera || !stage)
        Debug::LogError("PreviewFraming on '" + gameObject->name +
                        "' needs its area, camera and stage");
}

void PreviewFraming::LateUpdate() {
    if (!area || !camera || !stage || Screen::width <= 0 || Screen::height <= 0) return;
    // A canvas taller than the reference shows more of the world, not bigger models.
    const float tallness = Canvas::CanvasSize().y / Canvas::referenceResolution.y;
    // Scales the tangent, not the angle, since visible height grows with the tangent: 30 degrees
    // at tallness 1.25 becomes about 37.
    const float halfTan = std::tan(referenceFieldOfView * 0.5f * Mathf::Deg2Rad) * tallness;
    camera->fieldOfView = 2 * std::atan(halfTan) * Mathf::Rad2Deg;

    const Rect shown = area->GetScreenRect();
    const float x = (shown.x + shown.width / 2) / static_cast<float>(Screen::width);
    const float y = (shown.y + shown.height / 2) / static_cast<float>(Screen::height);
    const float halfHeight = distance * halfTan;
    const float halfWidth = halfHeight * camera->aspect();
    // Maps 0 to 1 onto -1 to 1 around the view's centre: x = 0.75 lands half of halfWidth to the
    // right.
    stage->SetPosition(camera->transform->TransformPoint(
        {(2 * x - 1) * halfWidth, (2 * y - 1) * halfHeight, distance}));
}
