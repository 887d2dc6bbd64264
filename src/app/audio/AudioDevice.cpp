#include "app/audio/AudioDevice.hpp"

#include "app/system/QuietStderr.hpp"
#include "engine/platform/Audio.hpp"
#include "engine/platform/Debug.hpp"

namespace {
void ReportNoSound() {
    Debug::Log(std::string("No sound: no audio device could be opened (") + SDL_GetError() +
               "); the game plays silent");
}
} // namespace

AudioDevice::AudioDevice() {
    if (!Open()) {
        ReportNoSound();
        return;
    }
    Update();
    Audio::SetPlayer([this](const std::string& name) { Play(name); });
    SDL_PauseAudioDevice(device, 0);
}

bool AudioDevice::Open() {
    // The sound library's own complaints about a missing card say nothing our one line does not.
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    audioStarted = true;
    SDL_AudioSpec wanted{};
    wanted.freq = SoundBank::SampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &AudioDevice::Fill;
    wanted.userdata = this;
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    return device != 0;
}

AudioDevice::~AudioDevice() {
    if (device) {
        Audio::SetPlayer(nullptr);
        SDL_CloseAudioDevice(device);
    }
    if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Update() {
    if (!device) return;
    SDL_LockAudioDevice(device);
    mixer.SetEnabled(Audio::musicEnabled, Audio::soundEnabled);
    mixer.SetVolumes(Audio::masterVolume, Audio::musicVolume, Audio::effectsVolume);
    SDL_UnlockAudioDevice(device);
}

void AudioDevice::Play(const std::string& name) {
    if (!device) return;
    SDL_LockAudioDevice(device);
    bool known = mixer.Play(name);
    SDL_UnlockAudioDevice(device);
    if (!known && unknownNames.insert(name).second) Debug::LogError("No sound named " + name);
}

void AudioDevice::Fill(void* self, Uint8* stream, int bytes) {
    static_cast<AudioDevice*>(self)->mixer.Mix(reinterpret_cast<float*>(stream),
                                               bytes / static_cast<int>(sizeof(float)));
}
