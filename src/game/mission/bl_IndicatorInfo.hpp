#pragma once
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"

// One hit-direction mark wanted on the HUD.
struct bl_IndicatorInfo {
    Vector3 Direction;         // where the hit came from, in world space
    ::Color Color{1, 1, 1, 0}; // white, clear
    Ref<GameObject> Sender;
    Vector2 Size;
    bool ShowDistance = false;
    float TimeToShow = 7.0f; // seconds
    float PivotSize = 20.0f;

    explicit bl_IndicatorInfo(Vector3 vector) : Direction(vector) {}
};
