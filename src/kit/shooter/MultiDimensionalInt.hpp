#pragma once
#include "engine/core/GameObject.hpp"

#include <vector>

// One wave of the wave manager; its values are scene data.
struct MultiDimensionalInt {
    std::vector<int> NpcCounts;
    std::vector<int> NpcLoads;
    std::vector<float> NpcDelay;
    std::vector<Ref<GameObject>> NpcTypes;
};
