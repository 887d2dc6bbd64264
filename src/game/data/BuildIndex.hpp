#pragma once

// Scene build indices: the menu, the start-up scenes, then one scene per level in campaign order.
namespace BuildIndex {
inline constexpr int Menu = 0;
inline constexpr int Splash = 1;
inline constexpr int AdsManager = 2;
inline constexpr int FirstLevel = 3;
} // namespace BuildIndex
