// Voices: enemies shouting when they spot the player and when they take cover, an enemy's
// last groan, the player's grunt when hit. A buzzing throat shaped by vowels' formants, with
// breath and consonants of noise.
#include "SoundDesign.hpp"

#include <cmath>

namespace {
struct Vowel {
    float f1, f2, f3;
};
constexpr Vowel Ah{730, 1090, 2440}, Eh{530, 1840, 2480}, Uh{640, 1190, 2390}, Er{490, 1350, 1690},
    Oh{570, 840, 2410};

// One voiced sound: the pitch gliding, a little waver, shaped by its vowel.
Signal Voiced(Synth& s, float seconds, float fromHz, float toHz, Vowel v, float rough) {
    Signal buzz = s.Tone(seconds, fromHz, toHz, seconds * 0.7f, Wave::Saw);
    Signal breath = s.Noise(seconds);
    for (std::size_t i = 0; i < buzz.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(s.sampleRate());
        buzz[i] = buzz[i] * (1 + 0.08f * std::sin(6.2831853f * 5.5f * t)) + breath[i] * rough;
    }
    Signal out = s.Vowel(buzz, v.f1, v.f2, v.f3);
    s.Shape(out, 0.03f, 2.0f / seconds);
    s.Gate(out, seconds * 0.8f, seconds * 0.2f);
    return out;
}

// A consonant of breath: "h", "k", "th".
Signal Breath(Synth& s, float seconds, float hz, float q) {
    Signal n = s.Noise(seconds);
    s.BandPass(n, hz, q);
    s.Shape(n, seconds * 0.2f, 4 / seconds);
    return n;
}

Signal Shouted(Synth& s, Signal out, float length) {
    Synth::Drive(out, 2.5f);
    s.Reverb(out, 1.2f, 0.5f, 0.2f);
    s.Trim(out, length);
    Synth::Normalise(out, 0.85f);
    return out;
}
} // namespace

void AddVoiceSounds(SoundSet& set) {
    {
        // "Hey, there!"
        Synth s = SynthFor("ShoutSpotted");
        Signal out;
        s.Mix(out, Breath(s, 0.06f, 1600, 1), 0, 0.5f);
        s.Mix(out, Voiced(s, 0.2f, 200, 250, Eh, 0.15f), 0.04f, 1);
        s.Mix(out, Breath(s, 0.04f, 4500, 2), 0.3f, 0.4f);
        s.Mix(out, Voiced(s, 0.26f, 250, 185, Eh, 0.15f), 0.33f, 1);
        set["ShoutSpotted"] = Shouted(s, out, 0.7f);
    }
    {
        // "Cover!"
        Synth s = SynthFor("ShoutCover");
        Signal out;
        s.Mix(out, Breath(s, 0.03f, 2400, 3), 0, 0.8f);
        s.Mix(out, Voiced(s, 0.12f, 230, 240, Uh, 0.12f), 0.03f, 1);
        s.Mix(out, Voiced(s, 0.06f, 235, 225, {300, 1000, 2200}, 0.3f), 0.15f, 0.6f);
        s.Mix(out, Voiced(s, 0.24f, 225, 165, Er, 0.12f), 0.2f, 1);
        set["ShoutCover"] = Shouted(s, out, 0.6f);
    }
    {
        Synth s = SynthFor("EnemyDeath");
        Signal out;
        s.Mix(out, Voiced(s, 0.18f, 190, 170, Ah, 0.25f), 0, 1);
        s.Mix(out, Voiced(s, 0.45f, 165, 85, Oh, 0.35f), 0.12f, 0.9f);
        s.Mix(out, Breath(s, 0.3f, 900, 0.8f), 0.35f, 0.25f); // the last breath out
        set["EnemyDeath"] = Shouted(s, out, 0.75f);
    }
    {
        Synth s = SynthFor("PlayerHurt");
        Signal out;
        Signal blow = s.Tone(0.12f, 120, 60, 0.03f, Wave::Sine);
        s.Shape(blow, 0.001f, 30);
        s.Mix(out, blow, 0, 0.9f);
        s.Mix(out, Breath(s, 0.05f, 1300, 1), 0.01f, 0.4f);
        s.Mix(out, Voiced(s, 0.16f, 135, 105, Uh, 0.3f), 0.03f, 0.8f);
        set["PlayerHurt"] = Shouted(s, out, 0.3f);
    }
}
