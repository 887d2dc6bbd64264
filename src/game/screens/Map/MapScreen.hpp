#pragma once
#include "game/screens/Map/MapWidget.hpp"

class Transform;

// The campaign map of the menu scene: a sideways list of episode cells, filled from the
// campaign when the scene starts, and the cell and level-button templates it copies.
namespace MapScreen {
MapWidget* Build(Transform* canvas);
} // namespace MapScreen
