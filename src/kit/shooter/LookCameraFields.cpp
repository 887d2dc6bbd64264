/*
 * Finds the look camera by casting components to LookCameraFields.
 */
#include "kit/shooter/LookCameraFields.hpp"

#include "engine/core/GameObject.hpp"

LookCameraFields* LookCameraFields::Of(Component* component) {
    // Casting a null pointer gives null, so callers may pass a camera that was not found.
    return dynamic_cast<LookCameraFields*>(component);
}

// Searches depth first, an object's own components before its children, and returns null if none
// match.
Component* LookCameraFields::FindIn(const GameObject* root) {
    if (!root) return nullptr;
    for (const auto& c : root->Components())
        if (Of(c.get())) return c.get();
    for (int i = 0; i < root->transform->childCount(); ++i)
        if (Component* look = FindIn(root->transform->GetChild(i)->gameObject)) return look;
    return nullptr;
}
