#pragma once
// Panels and managers that live across scene loads keep their first copy: the copy a
// reloaded scene brings hides at once (out of sight and out of GameObject::Find) and is
// gone at the end of the frame.
#include "engine/core/GameObject.hpp"

inline void DiscardDuplicate(GameObject* go) {
    go->SetActive(false);
    Destroy(go);
}

// Makes self the instance and keeps it across loads; false (and self discarded) when
// another copy is already the instance.
template <class T> bool KeepFirstAcrossLoads(Ref<T>& instance, T* self) {
    if (instance && instance.get() != self) {
        DiscardDuplicate(self->gameObject);
        return false;
    }
    instance = self;
    DontDestroyOnLoad(self->gameObject);
    return true;
}
