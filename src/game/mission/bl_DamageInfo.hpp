#pragma once
#include "engine/core/GameObject.hpp"

// One hit taken.
struct bl_DamageInfo {
    float Damage = 0;
    Ref<GameObject> Sender; // who dealt it, when known

    explicit bl_DamageInfo(float _damage) : Damage(_damage) {}
};
