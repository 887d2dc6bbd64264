#pragma once
// The game's music, composed in code and rendered at start-up (a minute and more of it per
// theme would be megabytes as files): a menu theme and one theme for each episode's
// landscape. Each is a 32-bar piece in two layers of the same length that loop seamlessly and
// fit together: a calm one, always playing, and a tense one of drums, driving bass and stabs
// that comes in while enemies know of the player.
#include "app/audio/Synth.hpp"

struct MusicTheme {
    Signal calm;
    Signal tense;
};

namespace MusicScore {
constexpr int MenuTheme = 0;
// Themes of episodes: 1 for the first; episodes beyond the last take the last one's.
int ThemeOfEpisode(int episodeId);
MusicTheme Compose(int theme);
} // namespace MusicScore
