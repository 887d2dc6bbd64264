#include "engine/core/Component.hpp"

#include "engine/core/World.hpp"

Component::Component(const Component& other) : Object(other), enabled(other.enabled), cloner(other.cloner) {}

Component::~Component() { World::Get().Unlist(this); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    World& w = World::Get();
    if (!gameObject || w.deferDepth > 0) return;
    if (value) {
        if (gameObject->activeInHierarchy()) w.Activate(this);
    } else {
        w.Deactivate(this);
    }
}
