/*
 * Uploads each sound of the bank twice, clear and muffled, and plays cues on a fixed set of OpenAL
 * sources. Play picks a voice, by rank when none is free; Start sets up its source and has
 * ApplyGains set all gains anew, since they depend on how many voices play. OpenAL does the fading
 * with distance, and Attenuation repeats its formula only for ranking. Walls and ranks are judged
 * from the position last given to SetListener, so that call belongs before a frame's cues.
 */
#include "app/audio/SoundStage.hpp"

#include "engine/physics/Physics.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {
constexpr float EffectGain = 0.7f;
// Through a wall a sound keeps this share of its loudness, and loses its highs above
// MuffleHz.
constexpr float MuffledGain = 0.55f, MuffleHz = 700.0f;
constexpr float Rolloff = 1.0f;
// Up to this many voices at once play at full gain; beyond, all are turned down together so
// a firefight stays clear of the output limiter's pumping.
constexpr int FullVoices = 6;

// OpenAL's world is right-handed: its forward is -z where ours is +z.
void ToAl(Vector3 v, ALfloat out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

// Clamping first keeps samples beyond -1..1 from overflowing 16 bits; 1 becomes 32767 and -1
// becomes -32767.
std::vector<std::int16_t> Pcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f);
    return pcm;
}

// alBufferData copies the samples, so the local vector may go. They are mono because OpenAL places
// only mono buffers in space.
ALuint Buffer(const std::vector<float>& samples) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const std::vector<std::int16_t> pcm = Pcm16(samples);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), SoundBank::SampleRate);
    return buffer;
}

// The sound as heard through a wall: two passes of a one-pole low-pass.
std::vector<float> Muffle(const std::vector<float>& samples) {
    // The share of the gap to the input closed at each sample: about 0.095 for 700 Hz at 44100
    // samples a second.
    const float k = 1.0f - std::exp(-2.0f * Mathf::PI * MuffleHz / SoundBank::SampleRate);
    std::vector<float> out(samples.size());
    float a = 0, b = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        a += (samples[i] - a) * k;
        b += (a - b) * k;
        out[i] = b;
    }
    return out;
}

// Root mean square of the loudest 50 ms.
float Loudness(const std::vector<float>& samples) {
    const std::size_t window = SoundBank::SampleRate / 20;
    double sum = 0, best = 0;
    // A sliding sum of squares over 2205 samples: each step adds the newest and drops the one
    // leaving the window. A sound shorter than the window is averaged over its own length, and an
    // empty one gives 0.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
        if (i >= window) sum -= static_cast<double>(samples[i - window]) * samples[i - window];
        best = std::max(best, sum);
    }
    return static_cast<float>(std::sqrt(
        best / static_cast<double>(std::min(window, std::max<std::size_t>(1, samples.size())))));
}

// OpenAL's inverse-distance-clamped model, as the sources are set up.
float Attenuation(float distance) {
    // At 10 m this gives 2 / (2 + 8) = 0.2, and from 80 m on 2 / 80 = 0.025.
    const float d = std::clamp(distance, SoundStage::NearDistance, SoundStage::FarDistance);
    return SoundStage::NearDistance /
           (SoundStage::NearDistance + Rolloff * (d - SoundStage::NearDistance));
}
} // namespace

SoundStage::SoundStage(const SoundBank& bank) : effectGain(EffectGain) {
    for (const auto& [name, samples] : bank.effects())
        sounds[name] = {Buffer(samples), Buffer(Muffle(samples)), Loudness(samples)};
    voices.resize(MaxVoices);
    for (Voice& voice : voices) {
        alGenSources(1, &voice.source);
        alSourcef(voice.source, AL_REFERENCE_DISTANCE, NearDistance);
        alSourcef(voice.source, AL_MAX_DISTANCE, FarDistance);
        alSourcef(voice.source, AL_ROLLOFF_FACTOR, Rolloff);
        echo.Attach(voice.source);
    }
    ApplyGains();
}

// The order matters: OpenAL refuses to delete a buffer still set on a source, or an effect slot a
// source still sends to. The echo, being a member, goes after this body has deleted the sources.
SoundStage::~SoundStage() {
    for (Voice& voice : voices) {
        alSourceStop(voice.source);
        alDeleteSources(1, &voice.source);
    }
    for (auto& [name, sound] : sounds) {
        alDeleteBuffers(1, &sound.clear);
        alDeleteBuffers(1, &sound.muffled);
    }
}

bool SoundStage::Blocked(Vector3 point) const {
    const Vector3 d = point - listener;
    if (d.magnitude() < 1e-3f) return false;
    QueryFilter arenaOnly;
    arenaOnly.bodies = false;
    // The ray ends at the point, so a wall behind the sound does not count.
    return Physics::Raycast(listener, d, d.magnitude(), arenaOnly).has_value();
}

// A cue without a place counts at its full loudness. One of loudness 0.5 at 10 m behind a wall
// gives 0.5 * 0.2 * 0.55 = 0.055.
float SoundStage::Audibility(const Cue& cue) const {
    const auto it = sounds.find(cue.name);
    if (it == sounds.end()) return 0;
    if (!cue.at) return it->second.loudness;
    return it->second.loudness * Attenuation(Vector3::Distance(*cue.at, listener)) *
           (Blocked(*cue.at) ? MuffledGain : 1.0f);
}

bool SoundStage::IsPlaying(const Voice& voice) const {
    // Starts as stopped, so a query that fails leaves the voice counted as free.
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

SoundStage::Voice* SoundStage::FreeVoice() {
    for (Voice& voice : voices)
        if (!IsPlaying(voice)) return &voice;
    return nullptr;
}

bool SoundStage::Play(const Cue& cue) {
    const auto it = sounds.find(cue.name);
    if (it == sounds.end()) return false;
    if (!soundOn) return true;
    // Infinity beats the finite rank of a voice that may give way, and spares an own cue the ray.
    // On equal ranks the voice already playing stays.
    const float rank = cue.own ? std::numeric_limits<float>::infinity() : Audibility(cue);
    Voice* voice = FreeVoice();
    if (!voice) {
        // The faintest of those that are not the player's own shots gives way, if fainter.
        Voice* faintest = nullptr;
        for (Voice& v : voices)
            if (!v.own && (!faintest || v.rank < faintest->rank)) faintest = &v;
        if (!faintest || faintest->rank >= rank) return true;
        // OpenAL accepts no new buffer on a source that is playing, so it stops before Start.
        alSourceStop(faintest->source);
        voice = faintest;
    }
    Start(*voice, it->second, cue, rank);
    return true;
}

void SoundStage::Start(Voice& voice, const Sound& sound, const Cue& cue, float rank) {
    voice.name = cue.name;
    // The rank and the muffling are fixed here, and do not follow the listener while the sound
    // plays.
    voice.rank = rank;
    voice.own = cue.own;
    voice.muffled = cue.at && Blocked(*cue.at);
    ALfloat at[3] = {0, 0, 0};
    if (cue.at) ToAl(*cue.at, at);
    // A cue without a place sits at the origin relative to the listener, so it neither fades nor
    // pans.
    alSourcei(voice.source, AL_SOURCE_RELATIVE, cue.at ? AL_FALSE : AL_TRUE);
    alSourcefv(voice.source, AL_POSITION, at);
    alSourcei(voice.source, AL_BUFFER,
              static_cast<ALint>(voice.muffled ? sound.muffled : sound.clear));
    alSourcef(voice.source, AL_PITCH, cue.pitch);
    alSourcePlay(voice.source);
    // Comes after alSourcePlay so that the count of playing voices includes this one.
    ApplyGains();
}

void SoundStage::SetListener(Vector3 position, Vector3 forward, Vector3 up) {
    listener = position;
    ALfloat at[3], orientation[6];
    // The mirrored z applies to positions and directions alike; the orientation is forward, then
    // up, in six floats.
    ToAl(position, at);
    ToAl(forward, orientation);
    ToAl(up, orientation + 3);
    alListenerfv(AL_POSITION, at);
    alListenerfv(AL_ORIENTATION, orientation);
}

void SoundStage::SetEnabled(bool sound) {
    echo.SetEnabled(sound);
    if (!sound)
        for (Voice& voice : voices)
            alSourceStop(voice.source);
    soundOn = sound;
}

void SoundStage::SetVolume(float effects) {
    effectGain = EffectGain * effects;
    ApplyGains();
}

void SoundStage::ApplyGains() {
    const auto playing = static_cast<float>(std::count_if(
        voices.begin(), voices.end(), [this](const Voice& v) { return IsPlaying(v); }));
    // Unrelated sounds add up in power, hence the root: 6 voices play at full gain, 24 at sqrt(6 /
    // 24) = 0.5. The inner max avoids dividing by zero when none plays.
    const float crowd = std::min(1.0f, std::sqrt(FullVoices / std::max(1.0f, playing)));
    for (Voice& voice : voices)
        alSourcef(voice.source, AL_GAIN, effectGain * crowd * (voice.muffled ? MuffledGain : 1.0f));
}

std::vector<std::string> SoundStage::Playing() const {
    std::vector<std::string> names;
    for (const Voice& voice : voices)
        if (IsPlaying(voice)) names.push_back(voice.name);
    return names;
}
