#pragma once
#include "game/data/Episode.hpp"

#include <vector>

// The campaign the menu scene gives its game manager: four episodes, the first one open.
std::vector<Episode> ConfiguredCampaign();
