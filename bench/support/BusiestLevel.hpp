#pragma once
// The campaign's busiest level in play, for the benchmarks that measure a frame of it.
#include "kit/shooter/NPCSpawner.hpp"

#include <functional>
#include <vector>

namespace BusiestLevel {
constexpr float Frame = 1.0f / 60;

// One frame of the game: stepped, and drawn too where a benchmark draws every frame.
using FrameStep = std::function<void()>;
void StepOnly();

void StepSeconds(float seconds, const FrameStep& step = StepOnly);
// A fresh game on the home screen, in a window of width x height.
void StartGame(int width, int height);
// The level that asks for the most kills, entered from a fresh game's menu and waited in
// until its briefing shows.
void EnterBriefing(int width, int height, const FrameStep& step = StepOnly);
// The same level entered from a fresh game's menu as a player does,
// its briefing closed with Play and its player made to stand every shot. Gives its spawners.
std::vector<NPCSpawner*> Enter(int width, int height, const FrameStep& step = StepOnly);
// Shares `enemies` out among the spawners, each letting its share in at once.
void Share(const std::vector<NPCSpawner*>& spawners, int enemies);
// Shares them out and waits until they are in. Gives the number alive.
int LetIn(const std::vector<NPCSpawner*>& spawners, int enemies);
int AliveOf(const std::vector<NPCSpawner*>& spawners);
// The level entered, every enemy of its spawners let in at once and the player just hit (the
// damage tint up): the still frame the desktop and the browser both measure. Gives the number
// of enemies alive.
int EnterFullJustHit(int width, int height);
int TotalOf(const std::vector<NPCSpawner*>& spawners);
} // namespace BusiestLevel
