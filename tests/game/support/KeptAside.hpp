#pragma once
// The saved campaign texts the game kept aside because it could not read them.
#include "engine/platform/PlayerPrefs.hpp"
#include "game/state/Prefs.hpp"

#include <string>
#include <variant>
#include <vector>

inline std::vector<std::string> KeptAsideCampaigns() {
    std::vector<std::string> kept;
    for (const auto& [key, value] : PlayerPrefs::Entries())
        if (key.starts_with(Prefs::GStateAside.prefix))
            if (const auto* text = std::get_if<std::string>(&value)) kept.push_back(*text);
    return kept;
}
