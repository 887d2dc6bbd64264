#include "app/audio/AudioDevice.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/platform/Audio.hpp"
#include "engine/platform/Camera.hpp"
#include "engine/platform/Debug.hpp"

#include <cmath>

AudioDevice::AudioDevice() : device(AlDevice::Options{false, Audio::hrtfEnabled}) {
    if (!device.IsOpen()) {
        Debug::Log("No sound: " + device.problem() + "; the game plays silent");
        return;
    }
    stage = std::make_unique<SoundStage>(bank);
    Debug::Log("Sound: " + std::to_string(AlDevice::SampleRate) + " Hz stereo, " +
               std::to_string(static_cast<int>(std::lround(device.LatencySeconds() * 1000))) +
               " ms to the speakers" + (device.HrtfOn() ? ", headphone 3D on" : ""));
    Update();
    Audio::SetPlayer([this](const std::string& name) { Play({name, std::nullopt, false}); });
}

AudioDevice::~AudioDevice() {
    if (stage) Audio::SetPlayer(nullptr);
    stage.reset();
}

void AudioDevice::Update() {
    if (!stage) return;
    if (device.HrtfOn() != Audio::hrtfEnabled) device.SetHrtf(Audio::hrtfEnabled);
    stage->SetEnabled(Audio::musicEnabled, Audio::soundEnabled);
    stage->SetVolumes(Audio::masterVolume, Audio::musicVolume, Audio::effectsVolume);
    if (const Camera* camera = Camera::main()) {
        const Transform& at = *camera->transform;
        stage->SetListener(at.position(), at.forward(), at.up());
    }
}

void AudioDevice::Play(const Cue& cue) {
    if (!stage || !Audio::soundEnabled) return;
    if (!stage->Play(cue) && unknownNames.insert(cue.name).second)
        Debug::LogError("No sound named " + cue.name);
}
