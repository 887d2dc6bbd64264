/*
 * Moves and turns an object from two input axes, scaled by frame time so that speed does not
 * depend on frame rate.
 */
#include "game/mission/unplaced/Walker.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/platform/Input.hpp"

void Walker::Update() {
    transform->Translate(
        Vector3::forward() * (Input::GetAxis("Vertical") * Time::deltaTime * speed), Space::Self);
    transform->Rotate(Vector3::up(), Input::GetAxis("Horizontal") * Time::deltaTime * rotationspeed,
                      Space::Self);
}
