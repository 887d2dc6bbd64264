#pragma once
#include "game/data/Episode.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The saved campaign as compact JSON: episode and level members in their declared order,
// the two computed values of an episode after its fields.
class CampaignRecord {
  public:
    static std::string Write(const std::vector<Episode>& episodes);
    // New records from the text; nothing when it is not a campaign list (bad JSON, wrong
    // shapes or member types, numbers out of range, no episodes, an episode without levels).
    // Missing members keep their zero values; the two computed values are ignored.
    static std::optional<std::vector<Episode>> Read(std::string_view text);
};
