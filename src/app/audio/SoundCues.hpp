#pragma once
// The sounds of what happens in play that nobody voices with Audio::PlaySound themselves:
// the player's shots (by kind of weapon), reloads, hits on enemies, the enemies' shots, enemy
// deaths and headshots, the player being hurt, and coins coming in. Watched once a frame.
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

#include <cstdint>
#include <string>

class FPSPlayer;
class GameObject;
struct WeaponData;

class SoundCues {
  public:
    SoundCues();
    ~SoundCues();
    SoundCues(const SoundCues&) = delete;
    SoundCues& operator=(const SoundCues&) = delete;

    // After each frame.
    void Update();
    // "ShotRifle", "ShotShotgun", ... for a weapon's way of shooting.
    static std::string ShotSound(const WeaponData& weapon);

  private:
    void WatchPlayer();
    void WatchHits();
    void WatchCoins();

    EventToken killed;
    EventToken enemyShot;
    std::int64_t enemyShotFrame = -1;
    Ref<FPSPlayer> player;
    float sinceLastShot = 0;
    bool reloading = false;
    float hitPoints = 0;
    Ref<GameObject> impact;
    bool impactShown = false;
    Vector3 impactAt;
    std::int32_t coins = 0;
};
