#pragma once
#include "game/screens/Ranking/RankingWidget.hpp"

class Transform;

// The rankings screen of the menu scene: tabs, a refresh button, the loading indicator and a
// scrolling list of rows whose score ranges fall from the top row down.
namespace RankingScreen {
inline constexpr int RowCount = 10;

RankingWidget* Build(Transform* canvas);
} // namespace RankingScreen
