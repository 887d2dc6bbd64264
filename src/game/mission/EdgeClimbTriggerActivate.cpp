/*
 * Enables the collider on entry; further entries change nothing, and an unset collider is skipped.
 */
#include "game/mission/EdgeClimbTriggerActivate.hpp"

void EdgeClimbTriggerActivate::OnTriggerEnter(Collider* /*other*/) {
    if (triggerToActivate) triggerToActivate->SetEnabled(true);
}
