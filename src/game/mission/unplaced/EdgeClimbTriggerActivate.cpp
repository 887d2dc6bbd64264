/*
 * Enables a separate box collider on entry; without one assigned it does nothing.
 */
#include "game/mission/unplaced/EdgeClimbTriggerActivate.hpp"

void EdgeClimbTriggerActivate::OnTriggerEnter(Collider* /*other*/) {
    if (triggerToActivate) triggerToActivate->SetEnabled(true);
}
