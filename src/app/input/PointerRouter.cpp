/*
 * Turns raw pointer calls into hover, press, drag and release events, with `down` and `dragging`
 * deciding which one a move becomes.
 */
#include "app/input/PointerRouter.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/platform/Audio.hpp"
#include "engine/platform/Input.hpp"
#include "engine/ui/EventSystem.hpp"

void PointerRouter::Move(Vector2 point) {
    Input::SetMousePosition(point);
    if (!down) {
        EventSystem::PointerMove(point);
    } else if (dragging) {
        EventSystem::Drag(point, point - lastPoint);
    } else if (Vector2::Distance(point, pressPoint) > DragThreshold) {
        dragging = true;
        // The first drag covers the whole way from the press, so nothing is lost to the threshold:
        // pressed at x 100, moved to 104, then 108, it reports 8.
        EventSystem::Drag(point, point - pressPoint);
    }
    lastPoint = point;
}

void PointerRouter::Down(Vector2 point) {
    Input::SetMousePosition(point);
    down = true;
    dragging = false;
    pressPoint = lastPoint = point;
    EventSystem::PointerDown(point);
    if (EventSystem::currentSelectedGameObject) Audio::PlaySound("Click");
}

void PointerRouter::Up(Vector2 point) {
    // After Cancel the later release ends here, so it makes no tap.
    if (!down) return;
    down = false;
    dragging = false;
    EventSystem::PointerUp(point);
}

void PointerRouter::Wheel(Vector2 point, Vector2 notches) {
    EventSystem::Scroll(point, notches);
}

void PointerRouter::Cancel() {
    down = false;
    dragging = false;
    EventSystem::Reset();
}
