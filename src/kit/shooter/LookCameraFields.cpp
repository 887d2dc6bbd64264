#include "kit/shooter/LookCameraFields.hpp"

#include "engine/core/GameObject.hpp"

LookCameraFields* LookCameraFields::FindIn(const GameObject* root) {
    if (!root) return nullptr;
    for (const auto& c : root->Components())
        if (auto* look = dynamic_cast<LookCameraFields*>(c.get())) return look;
    for (int i = 0; i < root->transform->childCount(); ++i)
        if (auto* look = FindIn(root->transform->GetChild(i)->gameObject)) return look;
    return nullptr;
}
