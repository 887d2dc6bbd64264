/*
 * Copies only the yaw, in LateUpdate, so that the frame's Update calls have already turned the
 * view.
 */
#include "game/mission/HeadingFollower.hpp"

#include "engine/core/Transform.hpp"

void HeadingFollower::LateUpdate() {
    if (!view) return;
    transform->SetRotation(Quaternion::Euler(0, view->eulerAngles().y, 0));
}
