#include "app/audio/AudioDevice.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Audio.hpp"
#include "engine/platform/Camera.hpp"
#include "engine/platform/Debug.hpp"
#include "game/state/GameManager.hpp"
#include "kit/shooter/FPSPlayer.hpp"

#include <cmath>

AudioDevice::AudioDevice() : device(AlDevice::Options{false, Audio::hrtfEnabled}) {
    if (!device.IsOpen()) {
        Debug::Log("No sound: " + device.problem() + "; the game plays silent");
        return;
    }
    stage = std::make_unique<SoundStage>(bank);
    music = std::make_unique<MusicDeck>();
    Debug::Log("Sound: " + std::to_string(AlDevice::SampleRate) + " Hz stereo, " +
               std::to_string(static_cast<int>(std::lround(device.LatencySeconds() * 1000))) +
               " ms to the speakers" + (device.HrtfOn() ? ", headphone 3D on" : ""));
    Update();
    Audio::SetPlayer([this](const std::string& name) { Play({name, std::nullopt, false}); });
}

AudioDevice::~AudioDevice() {
    if (stage) Audio::SetPlayer(nullptr);
    music.reset();
    stage.reset();
}

void AudioDevice::Update() {
    if (!stage) return;
    if (device.HrtfOn() != Audio::hrtfEnabled) device.SetHrtf(Audio::hrtfEnabled);
    stage->SetEnabled(Audio::soundEnabled);
    stage->SetVolume(Audio::masterVolume * Audio::effectsVolume);
    FollowPlay();
    if (const Camera* camera = Camera::main()) {
        const Transform& at = *camera->transform;
        stage->SetListener(at.position(), at.forward(), at.up());
    }
}

void AudioDevice::FollowPlay() {
    constexpr float MusicGain = 0.5f;
    const float seconds = Time::unscaledDeltaTime;
    mood.Update(seconds);
    const bool inMission = FPSPlayer::Instance && !FPSPlayer::Instance->IsDead();
    if (!inMission) mood.Calm();
    const GameManager* manager = GameManager::Instance.get();
    music->Want(inMission ? MusicScore::ThemeOfEpisode(manager ? manager->currentEpisode.Id : 0)
                          : MusicScore::MenuTheme);
    music->SetEnabled(Audio::musicEnabled);
    music->SetVolume(MusicGain * Audio::masterVolume * Audio::musicVolume);
    music->Update(seconds, mood.Tense());
}

void AudioDevice::Play(const Cue& cue) {
    if (!stage || !Audio::soundEnabled) return;
    if (!stage->Play(cue) && unknownNames.insert(cue.name).second)
        Debug::LogError("No sound named " + cue.name);
}
