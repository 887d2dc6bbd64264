#include "game/data/Episode.hpp"

#include <algorithm>

std::string Episode::UnLockInfoString() const {
    return "Complete Episode " + std::to_string(unlockEpisode) + " Level " +
           std::to_string(unlockLevel);
}

float Episode::PercentageCompleted() const {
    // An episode without levels would divide by zero; it has nothing completed.
    if (levels.empty()) return 0.0f;
    auto completed = std::count_if(levels.begin(), levels.end(),
                                   [](const Level& level) { return level.isCompleted; });
    return static_cast<float>(completed) / static_cast<float>(levels.size());
}
