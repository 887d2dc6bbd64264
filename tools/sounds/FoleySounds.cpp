// What bullets and feet meet: impacts on wood, stone, metal and ground, footsteps by surface,
// hits on bodies and a body coming down.
#include "SoundDesign.hpp"

namespace {
// Noise cut to a band and shaped with a near-instant attack. A limit of 0 leaves that filter out:
// ImpactStone passes 1800 and 0, so only the high-pass runs.
Signal Burst(Synth& s, float seconds, float lowHz, float highHz, float decay) {
    Signal n = s.Noise(seconds);
    if (highHz > 0) s.LowPass(n, highHz);
    if (lowHz > 0) s.HighPass(n, lowHz);
    s.Shape(n, 0.0005f, decay);
    return n;
}

// A low sine that starts at 1.8 times its resting pitch: for Hit, 75 Hz is approached from 135 Hz.
Signal Thud(Synth& s, float seconds, float hz, float decay) {
    Signal t = s.Tone(seconds, hz * 1.8f, hz, 0.03f, Wave::Sine);
    s.Shape(t, 0.001f, decay);
    return t;
}

// Takes the signal by value and returns it shaped, so fresh grains can be faded inside a Mix call.
Signal Fading(Signal g, Synth& s, float decay) {
    s.Shape(g, 0.002f, decay);
    return g;
}

// Last step of each sound. Trimming comes first so that the peak is set on what is kept. Since the
// level is fixed here, the gains used before it only balance the layers against each other. A
// length must cover the latest layer: in ImpactStone the grains end at 0.02 + 0.35 = 0.37 s,
// within 0.4.
Signal Done(Synth& s, Signal out, float length, float peak) {
    s.Trim(out, length);
    Synth::Normalise(out, peak);
    return out;
}

// Pairs a surface's footstep with the function that makes one contact of the foot. Its weight
// scales the gain of every layer and leaves timing and pitch alone.
struct Step {
    const char* name;
    // One foot: heel, then the roll onto the toe.
    Signal (*foot)(Synth& s, float weight);
};

Signal Sand(Synth& s, float w) {
    Signal out;
    s.Mix(out, Burst(s, 0.12f, 150, 1400, 30), 0, 0.6f * w);
    s.Mix(out, Fading(s.Grains(0.14f, 500, 0.002f, 2600, 1.2f), s, 22), 0, 1.6f * w);
    return out;
}

Signal Grass(Synth& s, float w) {
    Signal out;
    s.Mix(out, Thud(s, 0.1f, 80, 40), 0, 0.5f * w);
    // Built by hand instead of with Burst, whose 0.0005 s attack would click; 0.025 s lets the
    // swish swell.
    Signal swish = s.Noise(0.18f);
    s.HighPass(swish, 2500);
    s.Shape(swish, 0.025f, 18);
    s.Mix(out, swish, 0, 0.6f * w);
    s.Mix(out, Fading(s.Grains(0.15f, 120, 0.004f, 4200, 2), s, 18), 0.01f, 0.6f * w);
    return out;
}

Signal Snow(Synth& s, float w) {
    Signal out;
    s.Mix(out, Burst(s, 0.1f, 0, 700, 35), 0, 0.4f * w);
    // Packed snow squeaks: many tight grains, rising and falling.
    Signal crunch = s.Grains(0.22f, 900, 0.0015f, 1500, 1.0f);
    // This is the longest layer of the footsteps: in the second contact it ends at 0.07 + 0.22 =
    // 0.29 s, just inside the 0.3 s the step is trimmed to.
    s.Shape(crunch, 0.05f, 14);
    s.Mix(out, crunch, 0, 2.0f * w);
    return out;
}

Signal Concrete(Synth& s, float w) {
    Signal out;
    s.Mix(out, Burst(s, 0.04f, 900, 3500, 110), 0, 0.9f * w);
    s.Mix(out, Thud(s, 0.08f, 120, 55), 0, 0.5f * w);
    Signal scuff = Burst(s, 0.08f, 2500, 7000, 30);
    s.Mix(out, scuff, 0.02f, 0.25f * w);
    return out;
}

// The name serves both as the key in the set and as the argument to SynthFor, so renaming a step
// changes both.
const Step Steps[] = {
    {"StepSand", Sand}, {"StepGrass", Grass}, {"StepSnow", Snow}, {"StepConcrete", Concrete}};
} // namespace

void AddFoleySounds(SoundSet& set) {
    for (const Step& step : Steps) {
        Synth s = SynthFor(step.name);
        Signal out;
        s.Mix(out, step.foot(s, 1.0f), 0, 1);
        // The toe lands 0.07 s after the heel at 0.55 of its weight; sand grains, for one, go from
        // a gain of 1.6 to 0.88.
        s.Mix(out, step.foot(s, 0.55f), 0.07f, 1);
        set[step.name] = Done(s, out, 0.3f, 0.6f);
    }
    {
        Synth s = SynthFor("ImpactWood");
        // The partials are not whole multiples of the lowest (430 / 190 is about 2.3), so this
        // sounds as a knock and not a note.
        Signal out = s.Struck(0.3f, {{190, 0.9f, 28}, {430, 0.6f, 40}, {790, 0.35f, 60}});
        s.Mix(out, Burst(s, 0.1f, 300, 2200, 40), 0, 0.8f);
        s.Mix(out, Fading(s.Grains(0.2f, 90, 0.003f, 2400, 1.5f), s, 14), 0.01f, 0.6f);
        set["ImpactWood"] = Done(s, out, 0.32f, 0.75f);
    }
    {
        Synth s = SynthFor("ImpactStone");
        Signal out = Burst(s, 0.05f, 1800, 0, 90);
        s.Mix(out, Thud(s, 0.1f, 150, 45), 0, 0.5f);
        // Chips and dust falling after.
        s.Mix(out, Fading(s.Grains(0.35f, 160, 0.002f, 3200, 1.3f), s, 9), 0.02f, 0.7f);
        set["ImpactStone"] = Done(s, out, 0.4f, 0.75f);
    }
    {
        Synth s = SynthFor("ImpactMetal");
        Signal out = Burst(s, 0.02f, 2000, 0, 200);
        s.Mix(out,
              s.Struck(0.6f,
                       {{1250, 0.8f, 9}, {2870, 0.6f, 12}, {4410, 0.45f, 16}, {6130, 0.3f, 22}}),
              0, 1);
        set["ImpactMetal"] = Done(s, out, 0.6f, 0.75f);
    }
    {
        Synth s = SynthFor("ImpactGround");
        Signal out = Burst(s, 0.15f, 0, 700, 25);
        s.Mix(out, Fading(s.Grains(0.25f, 220, 0.002f, 1900, 1.2f), s, 14), 0.01f, 0.8f);
        set["ImpactGround"] = Done(s, out, 0.3f, 0.7f);
    }
    {
        Synth s = SynthFor("Hit");
        Signal out = Thud(s, 0.2f, 75, 24);
        s.Mix(out, Burst(s, 0.12f, 0, 900, 30), 0, 0.8f);
        s.Mix(out, Burst(s, 0.03f, 1000, 2500, 90), 0, 0.5f); // the slap
        set["Hit"] = Done(s, out, 0.22f, 0.8f);
    }
    {
        Synth s = SynthFor("Headshot");
        // The ring mixed in below uses 1568 Hz and exactly two and three times that, so it is
        // heard as one clear pitch, unlike the uneven partials of ImpactMetal.
        Signal out = Burst(s, 0.06f, 600, 3000, 60);
        s.Mix(out, Fading(s.Grains(0.08f, 400, 0.002f, 1800, 1.5f), s, 40), 0, 0.8f);
        // A bright ring the player learns to want.
        s.Mix(out, s.Struck(0.4f, {{1568, 0.5f, 8}, {3136, 0.25f, 11}, {4704, 0.1f, 15}}), 0.02f,
              1);
        set["Headshot"] = Done(s, out, 0.45f, 0.8f);
    }
    {
        Synth s = SynthFor("BodyFall");
        Signal out = Thud(s, 0.4f, 55, 11);
        s.Mix(out, Burst(s, 0.25f, 0, 350, 14), 0, 0.9f);
        s.Mix(out, Thud(s, 0.2f, 70, 20), 0.13f, 0.45f); // a small bounce
        s.Mix(out, Fading(s.Grains(0.3f, 60, 0.003f, 2500, 3), s, 10), 0.01f, 0.5f); // gear
        set["BodyFall"] = Done(s, out, 0.6f, 0.85f);
    }
}
