/*
 * Passes effect names to one installed player, and drops them while sound is off or no player is
 * set.
 */
#include "engine/platform/Audio.hpp"

namespace {
Audio::Player& CurrentPlayer() {
    static auto* player = new Audio::Player;
    return *player;
}
} // namespace

void Audio::PlaySound(const std::string& name) {
    if (!soundEnabled) return;
    if (auto& player = CurrentPlayer()) player(name);
}

void Audio::SetPlayer(Player player) {
    CurrentPlayer() = std::move(player);
}
