#pragma once
#include <cstdint>

// One mission of an episode. Progress fields are saved; the rest comes from the campaign data.
struct Level {
    std::int32_t Id = 0; // position in the episode's levels
    std::int32_t levelTarget = 0;
    std::int32_t levelSceneIndex = 0;
    bool isUnlocked = false;
    bool isCompleted = false;
    std::int64_t time = 0; // countdown length in seconds
};
