#pragma once
// Sound effects and music. The game asks for effects by name; the app's mixer plays them.
// Without a mixer (tests, headless runs) requests go nowhere.
#include <functional>
#include <string>

class Audio {
  public:
    // Read by the mixer every time it mixes, so switching one is heard at once. The app keeps
    // them in step with the player's music and sound settings.
    static inline bool musicEnabled = true;
    static inline bool soundEnabled = true;
    // Loudness, 0 to 1; music and effects are scaled by the master volume too.
    static inline float masterVolume = 1;
    static inline float musicVolume = 1;
    static inline float effectsVolume = 1;
    // Head-related filters for headphones, where the sound library has them.
    static inline bool hrtfEnabled = false;

    // Effect names the mixer knows: "ShotPistol", "ShotRifle", "ShotSubmachine", "ShotShotgun",
    // "ShotSniper", "Reload", "Hit", "Headshot", "EnemyDeath", "PlayerHurt", "Click", "Reward".
    // Nothing plays while sound is off.
    static void PlaySound(const std::string& name);

    // Driver side: who plays the effects (null to stop).
    using Player = std::function<void(const std::string& name)>;
    static void SetPlayer(Player player);
};
