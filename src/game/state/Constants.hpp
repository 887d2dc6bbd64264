#pragma once
#include <string_view>

// Key texts shared between the campaign map and the weapon shop.
struct Constants {
    static constexpr std::string_view Max_LEVEL_COMPLETED_KEY = "CompletedLevel";
    static constexpr std::string_view IS_LOCKED_LEVEL_KEY = "IsLockedLevel";
    static constexpr std::string_view ISFIRSTPLAY = "ISFIRSTPLAY";
};
