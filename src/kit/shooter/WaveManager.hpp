#pragma once
#include "engine/core/Behaviour.hpp"
#include "kit/shooter/MultiDimensionalInt.hpp"

#include <vector>

// Holds a level's wave records. Missions here spawn through the spawners' totals, so the
// waves are kept as data for scenes that author them.
class WaveManager : public Behaviour {
  public:
    std::vector<MultiDimensionalInt> waves;
};
