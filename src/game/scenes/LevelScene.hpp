#pragma once
#include "engine/core/Scene.hpp"
#include "game/data/Episode.hpp"

#include <string>
#include <vector>

// The level scenes: one per level of the campaign, an arena of the episode's look with the
// player, the enemy spawners and the mission's panels.
namespace LevelScene {
// "Level 1-3": episode and level counted from 1.
std::string NameOf(int episodeId, int levelId);

// Lays out the scene of one level (the record gives its target and countdown).
void Build(int episodeId, const Level& level);

// Puts a level scene at the build index of every level of the campaign, growing the list as
// needed. An index another scene holds already is an authoring error and is left alone.
void AddTo(std::vector<SceneEntry>& buildList, const std::vector<Episode>& campaign);
} // namespace LevelScene
