#pragma once

// What the player's talents make of the kit's player. The game fills it in
// (ShooterHooks::talents); the player, its weapons and its legs take it when a level starts.
// The defaults are the player without talents.
struct PlayerTalents {
    float maxHealth = 100;          // hit points; the level starts full
    float healthKitHeal = 50;       // hit points one health kit gives back
    float headshotBonusPercent = 0; // extra damage of a head hit
    float reloadSpeedPercent = 0;   // reloads this much faster
    float recoilControlPercent = 0; // this much less kick and scatter per shot
    float moveSpeedPercent = 0;     // walks this much faster

    // Multipliers the figures are scaled by.
    float ReloadTimeScale() const { return 100 / (100 + Clamped(reloadSpeedPercent)); }
    float RecoilScale() const { return 1 - Clamped(recoilControlPercent) / 100; }
    float HeadshotScale() const { return 1 + Clamped(headshotBonusPercent) / 100; }
    float MoveSpeedScale() const { return 1 + Clamped(moveSpeedPercent) / 100; }

  private:
    // Never a negative gain; recoil control stops short of none at all.
    static float Clamped(float percent) { return percent < 0 ? 0 : (percent > 90 ? 90 : percent); }
};
