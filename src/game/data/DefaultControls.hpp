#pragma once
// The player's actions as the controls screen lists them, each with its default key and
// gamepad button. The names are the Input buttons the shooter kit reads.
#include "engine/platform/InputMap.hpp"

#include <vector>

std::vector<InputAction> DefaultControls();
