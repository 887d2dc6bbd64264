#pragma once
// The runner's commands on the shooter kit and the outside services: kill, hurt, the view,
// ads and analytics. Each prints its answer and gives the failure, or empty.
#include "app/headless/ScriptCommand.hpp"
#include "engine/core/Object.hpp"
#include "kit/ads/AdsManager.hpp"

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

class CharacterDamage;

class KitCommands {
  public:
    // The longest a kill waits, in game seconds, for an enemy to spawn.
    static constexpr float SpawnWaitSeconds = 30.0f;

    // `step` runs one frame.
    KitCommands(std::ostream& output, std::function<void()> stepFrame)
        : out(output), step(std::move(stepFrame)) {}

    std::string Kill(const ScriptCommand& c);
    // The living character of that side nearest the shooter, or none.
    static CharacterDamage* NearestLiving(bool good);
    // One hit that finishes it, from the shooter; whether it died.
    static bool KillAtOnce(CharacterDamage& target, bool headshot);
    std::string Hurt(const ScriptCommand& c);
    std::string Ads();
    std::string Analytics();
    // Where the main camera looks (degrees, up and right positive) and how wide it sees.
    std::string View();

  private:
    std::ostream& out;
    std::function<void()> step;
    Ref<AdsManager> adsSeen;
    std::size_t adsPrinted = 0;
    std::size_t eventsPrinted = 0;
};
