#pragma once
#include "game/screens/Talents/TalentsWidget.hpp"

class Transform;

namespace TalentsScreen {
// The talents screen on the menu canvas, closed, with its talents, prices and detail popups.
TalentsWidget* Build(Transform* canvas);
} // namespace TalentsScreen
