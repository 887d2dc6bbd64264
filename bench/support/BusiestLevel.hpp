#pragma once
// The campaign's busiest level in play, for the benchmarks that measure a frame of it.
#include "kit/shooter/NPCSpawner.hpp"

#include <vector>

namespace BusiestLevel {
constexpr float Frame = 1.0f / 60;

void StepSeconds(float seconds);
// A fresh game on the home screen, in a window of width x height.
void StartGame(int width, int height);
// The level that asks for the most kills, entered from the menu as a player does, its briefing
// closed with Play and its player made to stand every shot. Gives its spawners.
std::vector<NPCSpawner*> Enter(int width, int height);
// Shares `enemies` out among the spawners, each letting its share in at once, and waits until
// they are in. Gives the number alive.
int LetIn(const std::vector<NPCSpawner*>& spawners, int enemies);
int TotalOf(const std::vector<NPCSpawner*>& spawners);
} // namespace BusiestLevel
