// What the browser tests do that a player's thumbs would take minutes for, as the headless
// script's `kill` does it.
#include "app/headless/KitCommands.hpp"

#include <emscripten.h>

// 1 when the nearest living enemy was killed, 0 when there was none to kill.
extern "C" EMSCRIPTEN_KEEPALIVE int tarnvale_test_kill() {
    CharacterDamage* target = KitCommands::NearestLiving(false);
    return target && KitCommands::KillAtOnce(*target, false) ? 1 : 0;
}
