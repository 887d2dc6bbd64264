#include "app/audio/SoundSettings.hpp"

#include "engine/platform/Audio.hpp"
#include "game/state/Prefs.hpp"

void ApplySoundSettings() {
    // A setting counts as on only when it reads exactly "on".
    Audio::musicEnabled = Prefs::Music.Get() == Prefs::On;
    Audio::soundEnabled = Prefs::Sound.Get() == Prefs::On;
}

void ApplyVolumes() {
    Audio::masterVolume = Prefs::MasterVolume.Get();
    Audio::musicVolume = Prefs::MusicVolume.Get();
    Audio::effectsVolume = Prefs::EffectsVolume.Get();
    Audio::hrtfEnabled = Prefs::HeadphoneSound.Get();
}
