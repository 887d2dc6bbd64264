#include "app/audio/AudioDevice.hpp"

#include "engine/platform/Audio.hpp"
#include "engine/platform/Debug.hpp"

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::Log(std::string("No sound: ") + SDL_GetError());
        return;
    }
    audioStarted = true;
    SDL_AudioSpec wanted{};
    wanted.freq = SoundBank::SampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &AudioDevice::Fill;
    wanted.userdata = this;
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device) {
        Debug::Log(std::string("No sound: ") + SDL_GetError());
        return;
    }
    Update();
    Audio::SetPlayer([this](const std::string& name) { Play(name); });
    SDL_PauseAudioDevice(device, 0);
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
    SDL_UnlockAudioDevice(device);
}

void AudioDevice::Play(const std::string& name) {
    SDL_LockAudioDevice(device);
    bool known = mixer.Play(name);
    SDL_UnlockAudioDevice(device);
    if (!known && unknownNames.insert(name).second) Debug::LogError("No sound named " + name);
}

void AudioDevice::Fill(void* self, Uint8* stream, int bytes) {
    static_cast<AudioDevice*>(self)->mixer.Mix(reinterpret_cast<float*>(stream),
                                               bytes / static_cast<int>(sizeof(float)));
}
