/*
 * Keeps a list of themes, each a pair of looping OpenAL sources, and fades the last one in while
 * the others fade out. Want starts a composition, Update polls it each frame, and Settle turns the
 * result into a new last deck. Fades and tension are plain numbers until ApplyGains writes them to
 * the sources.
 */
#include "app/audio/MusicDeck.hpp"

#include "app/audio/SoundBank.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
ALuint Buffer(const Signal& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    // Clamped first, because converting a float outside the 16-bit range is undefined; 1.0 becomes
    // 32767.
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), SoundBank::SampleRate);
    return buffer;
}

float Toward(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}
} // namespace

MusicDeck::~MusicDeck() {
#ifndef __EMSCRIPTEN__
    if (composed.valid()) composed.wait();
#endif
    for (Deck& deck : decks)
        Release(deck);
}

void MusicDeck::Want(int theme) {
    if (theme == Theme() && composing < 0) return;
    if (theme == composing) return;
    // A theme still fading out comes back from where it is.
    auto again =
        std::find_if(decks.begin(), decks.end(), [&](const Deck& d) { return d.theme == theme; });
    // Moved to the end, it becomes the current theme with its fade kept: themes 1, 2, 3 become 2,
    // 3, 1 when 1 is wanted. Whatever was being composed is dropped.
    if (again != decks.end()) {
        std::rotate(again, again + 1, decks.end());
        composing = -1;
#ifdef __EMSCRIPTEN__
        composition.reset();
#else
        composed = {};
#endif
        return;
    }
    composing = theme;
#ifdef __EMSCRIPTEN__
    composition.emplace(theme);
#else
    // The explicit policy matters: a deferred task would never report ready to the poll in
    // Composed.
    composed = std::async(std::launch::async, MusicScore::Compose, theme);
#endif
}

// Call only while `composing` is set; otherwise there is no composition or future to ask.
bool MusicDeck::Composed() {
#ifdef __EMSCRIPTEN__
    return !composition->Step();
#else
    return composed.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
#endif
}

MusicTheme MusicDeck::TakeComposed() {
#ifdef __EMSCRIPTEN__
    MusicTheme music = composition->Take();
    composition.reset();
    return music;
#else
    return composed.get();
#endif
}

void MusicDeck::Settle() {
    if (composing < 0) return;
    Deck deck;
    deck.theme = composing;
    Start(deck, TakeComposed());
    decks.push_back(deck);
    composing = -1;
    ApplyGains();
}

void MusicDeck::Start(Deck& deck, const MusicTheme& music) {
    deck.buffers[0] = Buffer(music.calm);
    deck.buffers[1] = Buffer(music.tense);
    alGenSources(2, deck.sources);
    for (int i = 0; i < 2; ++i) {
        alSourcei(deck.sources[i], AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(deck.sources[i], AL_LOOPING, AL_TRUE);
        alSourcei(deck.sources[i], AL_BUFFER, static_cast<ALint>(deck.buffers[i]));
        alSourcef(deck.sources[i], AL_GAIN, 0);
    }
    // Both at once, so the layers keep in step.
    if (on) alSourcePlayv(2, deck.sources);
}

void MusicDeck::Release(Deck& deck) {
    // Sources go before buffers, as OpenAL refuses to delete a buffer still attached to a source.
    alSourceStopv(2, deck.sources);
    alDeleteSources(2, deck.sources);
    alDeleteBuffers(2, deck.buffers);
}

void MusicDeck::Update(float seconds, bool tense) {
    if (composing >= 0 && Composed()) Settle();
    for (std::size_t i = 0; i < decks.size(); ++i) {
        Deck& deck = decks[i];
        const bool current = i + 1 == decks.size();
        deck.fade = Toward(deck.fade, current ? 1.0f : 0.0f, seconds / CrossFadeSeconds);
        if (current)
            deck.tension = Toward(deck.tension, tense ? 1.0f : 0.0f,
                                  seconds / (tense ? RiseSeconds : CalmSeconds));
    }
    // Those faded all the way out are let go.
    for (std::size_t i = 0; i + 1 < decks.size();) {
        // The loop bound spares the current theme, whose fade may still be 0. After an erase the
        // next deck has moved into place i, so i stays.
        if (decks[i].fade > 0) {
            ++i;
            continue;
        }
        Release(decks[i]);
        decks.erase(decks.begin() + static_cast<std::ptrdiff_t>(i));
    }
    ApplyGains();
}

void MusicDeck::SetEnabled(bool enabled) {
    // Playing a source that already plays would restart it from the beginning.
    if (enabled == on) return;
    on = enabled;
    for (Deck& deck : decks) {
        if (on)
            alSourcePlayv(2, deck.sources);
        else
            alSourceStopv(2, deck.sources);
    }
}

void MusicDeck::SetVolume(float value) {
    gain = value;
    ApplyGains();
}

void MusicDeck::ApplyGains() {
    for (Deck& deck : decks) {
        // Equal power: the two themes together as loud as either alone, half way through.
        const float fade = std::sin(deck.fade * 1.5707963f);
        // The calm layer stays in full and the tense one is added to it: gain 0.8 at fade 1 and
        // tension 0.5 gives 0.8 and 0.4.
        alSourcef(deck.sources[0], AL_GAIN, gain * fade);
        alSourcef(deck.sources[1], AL_GAIN, gain * fade * deck.tension);
    }
}
