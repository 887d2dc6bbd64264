#pragma once
// The game's music, composed in code and rendered at start-up (a minute and more of it per
// theme would be megabytes as files): a menu theme and one theme for each episode's
// landscape. Each is a 32-bar piece in two layers of the same length that loop seamlessly and
// fit together: a calm one, always playing, and a tense one of drums, driving bass and stabs
// that comes in while enemies know of the player.
#include "app/audio/Synth.hpp"

#include <cstddef>
#include <memory>

struct MusicTheme {
    Signal calm;
    Signal tense;
};

namespace MusicScore {
constexpr int MenuTheme = 0;
// Themes of episodes: 1 for the first; episodes beyond the last take the last one's.
int ThemeOfEpisode(int episodeId);
MusicTheme Compose(int theme);

// A theme composed a piece at a time, a few milliseconds each, for a page without threads to
// spread over its frames. The same music as Compose.
class Composition {
  public:
    explicit Composition(int theme);
    ~Composition();
    Composition(Composition&&) noexcept;
    Composition& operator=(Composition&&) noexcept;
    // Composes the next piece; false once the theme is whole (with its last piece, or none
    // left).
    bool Step();
    // How many pieces the whole theme takes.
    std::size_t StepCount() const;
    // The whole theme, composing what is left first.
    MusicTheme Take();

  private:
    struct Work;
    std::unique_ptr<Work> work;
};
} // namespace MusicScore
