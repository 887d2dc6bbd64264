/*
 * Gathers references to a weapon's objects, its muzzle flash renderer and two transforms; it is
 * plain data without behaviour.
 */
#pragma once
#include "engine/core/GameObject.hpp"
#include "engine/platform/Renderers.hpp"

// The scene objects of one weapon.
struct MultiDimensionalWeapons {
    Ref<GameObject> weaponObject;
    Ref<GameObject> weaponObject2;
    Ref<GameObject> weaponObjectBack;
    Ref<BillboardRenderer> muzzleFlashRenderer;
    Ref<Transform> muzzleSmokePos;
    Ref<Transform> shellEjectPos;
};
