/*
 * Keeps one EFX reverb on one auxiliary effect slot and measures rooms with level physics rays.
 * The constructor leaves the slot at zero gain, SetSize tunes the reverb and opens the slot if the
 * echo is on, and SetEnabled only moves the gain. A slot of zero means there are no effects, and
 * the other methods then do nothing.
 */
#include "app/audio/RoomEcho.hpp"

#include "engine/physics/Physics.hpp"

#include <AL/alc.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr int Rays = 8;
constexpr float Farthest = 60.0f;
constexpr float SpeedOfSound = 343.0f;

template <class F> F Get(const char* name) {
    return reinterpret_cast<F>(alGetProcAddress(name));
}

bool HasEffects() {
    ALCcontext* context = alcGetCurrentContext();
    return context && alcIsExtensionPresent(alcGetContextsDevice(context), "ALC_EXT_EFX");
}
} // namespace

RoomEcho::RoomEcho() {
    if (!HasEffects()) return;
    auto genEffects = Get<LPALGENEFFECTS>("alGenEffects");
    auto effecti = Get<LPALEFFECTI>("alEffecti");
    auto genSlots = Get<LPALGENAUXILIARYEFFECTSLOTS>("alGenAuxiliaryEffectSlots");
    if (!genEffects || !effecti || !genSlots) return;
    genEffects(1, &effect);
    effecti(effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    genSlots(1, &slot);
    Get<LPALAUXILIARYEFFECTSLOTF>("alAuxiliaryEffectSlotf")(slot, AL_EFFECTSLOT_GAIN, 0);
}

// Before the first SetSize the size is -1, so turning the echo on keeps the gain at zero.
void RoomEcho::SetEnabled(bool enabled) {
    if (!slot || enabled == on) return;
    on = enabled;
    Get<LPALAUXILIARYEFFECTSLOTF>("alAuxiliaryEffectSlotf")(slot, AL_EFFECTSLOT_GAIN,
                                                            on && size > 0 ? 1.0f : 0.0f);
}

RoomEcho::~RoomEcho() {
    if (!slot) return;
    Get<LPALDELETEAUXILIARYEFFECTSLOTS>("alDeleteAuxiliaryEffectSlots")(1, &slot);
    Get<LPALDELETEEFFECTS>("alDeleteEffects")(1, &effect);
}

void RoomEcho::SetSize(float metres) {
    if (!slot) return;
    metres = std::clamp(metres, 2.0f, Farthest);
    // The starting size of -1 lies 3 below the clamped range, so the first call gets through.
    if (std::fabs(metres - size) < 0.5f) return; // a step across a room changes nothing
    size = metres;
    auto effectf = Get<LPALEFFECTF>("alEffectf");
    // An open arena rings a little and long; a tight corner back quickly.
    effectf(effect, AL_REVERB_DECAY_TIME, std::clamp(0.3f + metres * 0.04f, 0.3f, 2.8f));
    // At 10 m the first reflection returns after 20 / 343, about 0.058 s. The caps are the longest
    // delays EFX accepts.
    effectf(effect, AL_REVERB_REFLECTIONS_DELAY, std::min(0.3f, 2 * metres / SpeedOfSound));
    effectf(effect, AL_REVERB_LATE_REVERB_DELAY, std::min(0.1f, metres / SpeedOfSound));
    effectf(effect, AL_REVERB_GAIN, 0.25f);
    // Setting the effect again hands the slot its new settings.
    Get<LPALAUXILIARYEFFECTSLOTI>("alAuxiliaryEffectSloti")(slot, AL_EFFECTSLOT_EFFECT,
                                                            static_cast<ALint>(effect));
    Get<LPALAUXILIARYEFFECTSLOTF>("alAuxiliaryEffectSlotf")(slot, AL_EFFECTSLOT_GAIN,
                                                            on ? 1.0f : 0.0f);
}

// Uses the source's auxiliary send 0, unfiltered; its direct sound is untouched.
void RoomEcho::Attach(ALuint source) const {
    if (slot)
        alSource3i(source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(slot), 0, AL_FILTER_NULL);
}

float RoomSizeAround(Vector3 point) {
    QueryFilter arenaOnly;
    arenaOnly.bodies = false;
    float sum = 0;
    for (int i = 0; i < Rays; ++i) {
        const float angle = 2 * Mathf::PI * static_cast<float>(i) / Rays;
        const Vector3 direction{std::sin(angle), 0, std::cos(angle)};
        const auto hit = Physics::Raycast(point, direction, Farthest, arenaOnly);
        // A miss counts as the full 60 m: four walls at 5 m and four misses give 260 / 8 = 32.5.
        sum += hit ? hit->distance : Farthest;
    }
    return sum / Rays;
}
