#pragma once
#include "game/state/Episode.hpp"

#include <vector>

// Scene build indices: the menu, the start-up scenes, then one scene per level in campaign order.
namespace BuildIndex {
inline constexpr int Menu = 0;
inline constexpr int Splash = 1;
inline constexpr int AdsManager = 2;
inline constexpr int FirstLevel = 3;
} // namespace BuildIndex

// The campaign the menu scene gives its game manager: four episodes, the first one open.
std::vector<Episode> ConfiguredCampaign();
