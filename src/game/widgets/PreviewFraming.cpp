/*
 * Recomputes the camera's view and the stage's position in each LateUpdate, from the current
 * screen, canvas and widget rectangles. The order matters: the viewport sets the camera's
 * rectangle, that sets the field of view, and both place the stage.
 */
#include "game/widgets/PreviewFraming.hpp"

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
    // An empty screen is skipped because its sizes are divisors below.
    if (!area || !camera || !stage || Screen::width <= 0 || Screen::height <= 0) return;
    const auto width = static_cast<float>(Screen::width);
    const auto height = static_cast<float>(Screen::height);
    if (viewport) {
        const Rect drawn = viewport->GetScreenRect();
        camera->rect = {drawn.x / width, drawn.y / height, drawn.width / width,
                        drawn.height / height};
    }
    const Rect& view = camera->rect;
    // A canvas taller than the reference shows more of the world, not bigger models; a
    // viewport sees its part of it.
    const float tallness = Canvas::CanvasSize().y / Canvas::referenceResolution.y;
    // The visible height grows with the tangent of the half angle, not with the angle, so the
    // scaling is done on the tangent. At 40 degrees it is 0.364; a canvas 1.25 times the reference
    // height makes it 0.455, a field of view of about 48.9 degrees with a full-height view.
    const float halfTan =
        std::tan(referenceFieldOfView * 0.5f * Mathf::Deg2Rad) * tallness * view.height;
    camera->fieldOfView = 2 * std::atan(halfTan) * Mathf::Rad2Deg;

    const Rect shown = area->GetScreenRect();
    // The area's centre as a fraction of the camera's view: 0.5 is the middle and gives no offset
    // below, 0.75 gives half of halfWidth to the right.
    const float x = ((shown.x + shown.width / 2) / width - view.x) / view.width;
    const float y = ((shown.y + shown.height / 2) / height - view.y) / view.height;
    const float halfHeight = distance * halfTan;
    const float halfWidth = halfHeight * camera->aspect();
    stage->SetPosition(camera->transform->TransformPoint(
        {(2 * x - 1) * halfWidth, (2 * y - 1) * halfHeight, distance}));
}
