#include "app/audio/SoundSettings.hpp"

#include "engine/platform/Audio.hpp"
#include "engine/platform/PlayerPrefs.hpp"

void ApplySoundSettings() {
    // A setting counts as on only when it reads exactly "on".
    Audio::musicEnabled = PlayerPrefs::GetString("Music", "on") == "on";
    Audio::soundEnabled = PlayerPrefs::GetString("Sound", "on") == "on";
}
