#pragma once
#include "game/menus/DailyRewardWidget.hpp"
#include "game/menus/HomeWidget.hpp"

class Transform;

// The home screen and the daily reward screen of the menu scene, below the top bar.
namespace HomeScreenBuilder {
HomeWidget* BuildHome(Transform* canvas);
DailyRewardWidget* BuildDailyReward(Transform* canvas);
} // namespace HomeScreenBuilder
