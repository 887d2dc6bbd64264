/*
 * Opens the sound device, builds the effects stage and the music deck on it, and on each Update
 * hands them the current settings, the camera's place and the state of play. Cues arrive by name
 * through the player registered with Audio. If the device doesn't open, stage stays null, and the
 * methods test that to do nothing. When recording, Record pulls the mixed sound out of the device
 * into a WAV file.
 */
#include "app/audio/AudioDevice.hpp"

#include "app/audio/WavFile.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Audio.hpp"
#include "engine/platform/Camera.hpp"
#include "engine/platform/Debug.hpp"
#include "game/state/GameManager.hpp"
#include "kit/shooter/FPSPlayer.hpp"

#include <cmath>
#include <vector>

AudioDevice::AudioDevice(Output output)
    : device(AlDevice::Options{output == Output::Recording, Audio::hrtfEnabled}),
      hrtfAsked(Audio::hrtfEnabled), recording(output == Output::Recording) {
    if (!device.IsOpen()) {
        Debug::Log("No sound: " + device.problem() + "; the game plays silent");
        return;
    }
    bank = std::make_unique<SoundBank>();
    stage = std::make_unique<SoundStage>(*bank);
    music = std::make_unique<MusicDeck>();
    if (recording)
        Debug::Log("Sound: recorded, " + std::to_string(AlDevice::SampleRate) + " Hz stereo");
    else
        Debug::Log("Sound: " + std::to_string(AlDevice::SampleRate) + " Hz stereo, " +
                   std::to_string(static_cast<int>(std::lround(device.LatencySeconds() * 1000))) +
                   " ms to the speakers" + (device.HrtfOn() ? ", headphone 3D on" : ""));
    // Volumes and listener are set before the player is registered, so the first cue already meets
    // them.
    Update();
    Audio::SetPlayer([this](const std::string& name) { Play({name, std::nullopt, false}); });
}

AudioDevice::~AudioDevice() {
    // The registered player holds this, so it is withdrawn first. Music and stage then go while
    // the device, a member, is still open, and the stage before the bank it was built on.
    if (stage) Audio::SetPlayer(nullptr);
    music.reset();
    stage.reset();
}

void AudioDevice::Update() {
    if (!stage) return;
    // Asked for once a change: a device without the filters stays without them.
    if (hrtfAsked != Audio::hrtfEnabled) {
        hrtfAsked = Audio::hrtfEnabled;
        device.SetHrtf(hrtfAsked);
    }
    stage->SetEnabled(Audio::soundEnabled);
    stage->SetVolume(Audio::masterVolume * Audio::effectsVolume);
    // Comes before the camera test, so the music keeps being updated in a scene without a camera.
    FollowPlay();
    if (const Camera* camera = Camera::main()) {
        const Transform& at = *camera->transform;
        stage->SetListener(at.position(), at.forward(), at.up());
        // The walls around are felt out a few times a second: eight rays.
        sinceRoom += Time::unscaledDeltaTime;
        if (sinceRoom >= RoomSeconds) {
            sinceRoom = 0;
            stage->SetRoom(RoomSizeAround(at.position()));
        }
    }
}

void AudioDevice::FollowPlay() {
    constexpr float MusicGain = 0.5f;
    const float seconds = Time::unscaledDeltaTime;
    mood.Update(seconds);
    const FPSPlayer* player = FPSPlayer::Instance.get();
    const bool inMission = player && !player->IsDead();
    // Follows mood.Update so that Tense, read at the end, already reflects the calming.
    if (!inMission) mood.Calm();
    const GameManager* manager = GameManager::Instance.get();
    music->Want(inMission ? MusicScore::ThemeOfEpisode(manager ? manager->currentEpisode.Id : 0)
                          : MusicScore::MenuTheme);
    if (recording) music->Settle();
    music->SetEnabled(Audio::musicEnabled);
    music->SetVolume(MusicGain * Audio::masterVolume * Audio::musicVolume);
    music->Update(seconds, mood.Tense());
}

void AudioDevice::Record(WavFile& file, float seconds) {
    if (!stage || !recording) return;
    // Whole frames only, the fraction carried to the next call, so no time is lost.
    owed += seconds * static_cast<float>(AlDevice::SampleRate);
    const int frames = static_cast<int>(owed);
    owed -= static_cast<float>(frames);
    // Two floats a frame, left and right. A call for 1/64 s owes 689.0625 frames: 689 are mixed
    // into 1378 floats and 0.0625 stays owed.
    std::vector<float> mixed(static_cast<std::size_t>(frames) * 2);
    device.Render(mixed.data(), frames);
    file.Append(mixed.data(), frames);
}

void AudioDevice::Play(const Cue& cue) {
    if (!stage || !Audio::soundEnabled) return;
    // insert reports true only for a name not yet in the set, so a missing sound is logged once,
    // however often it is asked for.
    if (!stage->Play(cue) && unknownNames.insert(cue.name).second)
        Debug::LogError("No sound named " + cue.name);
}
