#pragma once
#include "game/screens/Home/DailyRewardWidget.hpp"
#include "game/screens/Home/HomeWidget.hpp"

class Transform;

// The home screen and the daily reward screen of the menu scene, below the top bar.
namespace HomeScreen {
HomeWidget* Build(Transform* canvas);
DailyRewardWidget* BuildDailyReward(Transform* canvas);
} // namespace HomeScreen
