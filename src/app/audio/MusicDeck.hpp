#pragma once
// Plays the music through OpenAL: the theme asked for, its tense layer brought in and out
// with the fight, and a cross-fade whenever the theme changes. A theme is composed when asked
// for (half a second of work), off the main thread where there are threads and a piece a frame
// where there are none, while the one before plays on; one that has faded out is let go.
#include "app/audio/MusicScore.hpp"

#include <AL/al.h>

#include <future>
#include <optional>
#include <vector>

class MusicDeck {
  public:
    static constexpr float CrossFadeSeconds = 2.5f;
    // How long the tense layer takes to come in, and to go again.
    static constexpr float RiseSeconds = 1.5f, CalmSeconds = 6.0f;

    // Needs a current OpenAL context for as long as it lives.
    MusicDeck() = default;
    ~MusicDeck();
    MusicDeck(const MusicDeck&) = delete;
    MusicDeck& operator=(const MusicDeck&) = delete;

    // The theme to play; a change fades the old one out as the new one comes in.
    void Want(int theme);
    // Once a frame with the real time passed: fades, and the tense layer toward `tense`.
    void Update(float seconds, bool tense);
    void SetEnabled(bool on);
    void SetVolume(float gain);
    // The theme playing, or coming in; -1 before the first is composed.
    int Theme() const { return decks.empty() ? -1 : decks.back().theme; }
    // The theme asked for, whole now: waited for, or what is left composed (tests, recordings).
    void Settle();
    // 0 to 1: how far the tense layer of the current theme is in.
    float Tension() const { return decks.empty() ? 0 : decks.back().tension; }

  private:
    struct Deck {
        int theme = -1;
        ALuint buffers[2] = {0, 0}; // calm, tense
        ALuint sources[2] = {0, 0};
        float fade = 0;    // 0 to 1: its share of the cross-fade
        float tension = 0; // 0 to 1
    };
    void Start(Deck& deck, const MusicTheme& music);
    void Release(Deck& deck);
    void ApplyGains();

    std::vector<Deck> decks; // the current theme last; those before it fading out
    // Whether the theme asked for is whole; without threads, composes a piece of it first.
    bool Composed();
    MusicTheme TakeComposed();

    int composing = -1;
#ifdef __EMSCRIPTEN__
    std::optional<MusicScore::Composition> composition;
#else
    std::future<MusicTheme> composed;
#endif
    bool on = false;
    float gain = 1;
};
