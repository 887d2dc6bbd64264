/*
 * Copies a component's settings but not its owner or life state, and passes a change of enabled on
 * to the World.
 */
#include "engine/core/Component.hpp"

#include "engine/core/World.hpp"

Component::Component(const Component& other)
    : Object(other), enabled(other.enabled), runsUpdate(other.runsUpdate),
      runsLateUpdate(other.runsLateUpdate), cloner(other.cloner) {}

Component::~Component() {
    World::Get().Unlist(this);
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Without an owner only the flag changes; there is no object to activate on.
    if (!gameObject) return;
    World& w = World::Get();
    if (w.deferDepth > 0)
        w.NoteDeferred(gameObject);
    else if (value)
        w.Activate(this);
    else
        w.Deactivate(this);
}
