// The mission's clock and outcome, the menus' clicks and the reward chime.
#include "SoundDesign.hpp"

#include <cmath>

namespace {
float Note(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

// A bell-like strike: partials of a small bar.
Signal Bell(Synth& s, float seconds, float hz, float decay) {
    return s.Struck(
        seconds,
        {{hz, 0.6f, decay}, {hz * 2.76f, 0.25f, decay * 1.6f}, {hz * 5.40f, 0.12f, decay * 2.4f}});
}

// A brass-like chord swell: detuned saws, opening as they grow.
Signal Brass(Synth& s, float seconds, const std::vector<int>& notes) {
    Signal out;
    for (int n : notes)
        for (float detune : {0.997f, 1.003f})
            s.Mix(out, s.Tone(seconds, Note(n) * detune, Note(n) * detune, 0, Wave::Saw), 0, 0.2f);
    s.LowPass(out, 2200);
    s.Shape(out, 0.12f, 1.2f);
    s.Gate(out, seconds * 0.7f, seconds * 0.3f);
    return out;
}

Signal Done(Synth& s, Signal out, float length, float peak, float wet) {
    s.Reverb(out, 1.4f, 0.9f, wet);
    s.Trim(out, length);
    Synth::Normalise(out, peak);
    return out;
}
} // namespace

void AddStingSounds(SoundSet& set) {
    {
        // The last ten seconds: a clock's tick under a short beep.
        Synth s = SynthFor("CountdownTick");
        Signal out = s.Struck(0.05f, {{2100, 0.5f, 70}, {4300, 0.2f, 90}});
        Signal beep = s.Tone(0.09f, Note(12), Note(12), 0, Wave::Sine);
        s.Gate(beep, 0.07f, 0.02f);
        s.Mix(out, beep, 0, 0.6f);
        set["CountdownTick"] = Done(s, out, 0.16f, 0.7f, 0.05f);
    }
    {
        Synth s = SynthFor("Win");
        Signal out;
        const int rise[] = {3, 7, 10, 15}; // C5 E5 G5 C6
        for (int i = 0; i < 4; ++i)
            s.Mix(out, s.Pluck(0.8f, Note(rise[i]), 0.3f), 0.11f * static_cast<float>(i), 0.5f);
        s.Mix(out, Brass(s, 1.3f, {-9, -2, 3, 7, 10}), 0.42f, 0.8f);
        set["Win"] = Done(s, out, 1.9f, 0.8f, 0.25f);
    }
    {
        Synth s = SynthFor("Loss");
        Signal out;
        const int fall[] = {0, -4, -7}; // A4 F4 D4
        for (int i = 0; i < 3; ++i)
            s.Mix(out, s.Pluck(0.9f, Note(fall[i]), 0.2f), 0.28f * static_cast<float>(i), 0.5f);
        s.Mix(out, Brass(s, 1.4f, {-31, -24, -19}), 0.7f, 0.7f); // a low D minor
        set["Loss"] = Done(s, out, 2.1f, 0.75f, 0.3f);
    }
    {
        Synth s = SynthFor("Click");
        Signal out = s.Noise(0.02f);
        s.BandPass(out, 3200, 3);
        s.Shape(out, 0.0002f, 260);
        s.Mix(out, s.Struck(0.03f, {{1800, 0.4f, 150}}), 0, 1);
        set["Click"] = Done(s, out, 0.05f, 0.6f, 0);
    }
    {
        Synth s = SynthFor("Reward");
        Signal out;
        const int notes[] = {7, 11, 14, 19}; // E5 G#5 B5 E6
        for (int i = 0; i < 4; ++i)
            s.Mix(out, Bell(s, 0.7f, Note(notes[i]), 6), 0.09f * static_cast<float>(i), 0.5f);
        set["Reward"] = Done(s, out, 0.95f, 0.7f, 0.2f);
    }
}
