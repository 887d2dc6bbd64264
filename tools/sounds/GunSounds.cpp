// The guns: each shot a crack, a body and a tail with the arena's slap-back; the mechanics of
// the reload, dry fire and the switch.
#include "SoundDesign.hpp"

namespace {
struct Gun {
    const char* name;
    float crack;       // the supersonic snap, 0 to 1
    float crackHz;     // above which it lives
    float thumpHz;     // the blast's low pitch
    float bodySeconds; // how long the blast holds
    float growlHz;     // the report's middle
    float tailSeconds; // the report rolling away
    float echoSeconds; // to the arena's walls and back
    float drive;       // grit
    float length;
};

Signal Shot(const Gun& g) {
    Synth s = SynthFor(g.name);
    Signal out;
    Signal crack = s.Noise(0.02f);
    s.HighPass(crack, g.crackHz);
    s.Shape(crack, 0.0003f, 320);
    Signal blast = s.Noise(g.bodySeconds * 4);
    s.LowPass(blast, g.growlHz * 2.5f);
    s.Shape(blast, 0.0008f, 2.5f / g.bodySeconds);
    Signal thump =
        s.Tone(g.bodySeconds * 4, g.thumpHz * 2.4f, g.thumpHz * 0.6f, g.bodySeconds, Wave::Sine);
    s.Shape(thump, 0.001f, 1.6f / g.bodySeconds);
    Signal growl = s.Noise(g.tailSeconds + 0.1f);
    s.BandPass(growl, g.growlHz, 0.9f);
    s.Shape(growl, 0.004f, 3.5f / g.tailSeconds);
    // The action cycling under it all: a small metal tick.
    Signal action = s.Struck(0.05f, {{3100, 0.25f, 90}, {5200, 0.15f, 120}});
    s.Mix(out, blast, 0, 0.9f);
    s.Mix(out, thump, 0, 1.0f);
    s.Mix(out, growl, 0.004f, 0.55f);
    s.Mix(out, action, 0.03f, 1.0f);
    Synth::Drive(out, g.drive);
    s.Mix(out, crack, 0, g.crack);
    s.Echo(out, g.echoSeconds, 0.3f, 1800);
    s.Reverb(out, 1.6f, g.tailSeconds, 0.18f);
    s.Trim(out, g.length);
    Synth::Normalise(out, 0.95f);
    return out;
}

// clang-format off
const Gun Guns[] = {
    // name                 crack  crackHz thump body   growl tail  echo   drive length
    {"ShotPistol",          0.7f,  3500,   170,  0.035f, 900,  0.30f, 0.11f, 2.0f, 0.45f},
    {"ShotMachinePistol",   0.5f,  4000,   210,  0.022f, 1200, 0.18f, 0.09f, 1.6f, 0.30f},
    {"ShotSmg",             0.45f, 3200,   190,  0.028f, 800,  0.22f, 0.10f, 1.8f, 0.34f},
    {"ShotAssaultRifle",    0.9f,  3000,   120,  0.045f, 700,  0.45f, 0.14f, 2.4f, 0.65f},
    {"ShotCarbine",         0.8f,  2600,   100,  0.055f, 600,  0.50f, 0.15f, 2.8f, 0.70f},
    {"ShotShotgun",         0.6f,  2400,   70,   0.090f, 450,  0.75f, 0.17f, 3.0f, 0.95f},
    {"ShotSniperRifle",     1.0f,  2800,   60,   0.080f, 380,  0.80f, 0.22f, 3.2f, 0.95f},
    // The enemies' rifles: their own voice, so the player tells theirs from his.
    {"EnemyShot",           0.8f,  2200,   110,  0.050f, 650,  0.45f, 0.16f, 2.6f, 0.60f},
};
// clang-format on

// A small part knocking on metal or plastic.
Signal Click(Synth& s, float hz, float gain) {
    Signal c = s.Noise(0.03f);
    s.BandPass(c, hz, 3);
    s.Shape(c, 0.0002f, 160);
    s.Mix(c, s.Struck(0.04f, {{hz * 1.31f, 0.3f, 110}, {hz * 2.63f, 0.15f, 150}}), 0, 1);
    for (float& v : c)
        v *= gain;
    return c;
}

// Metal sliding on metal.
Signal Scrape(Synth& s, float seconds, float hz) {
    Signal n = s.Noise(seconds);
    s.BandPass(n, hz, 2);
    s.Shape(n, seconds * 0.4f, 6 / seconds);
    return n;
}

// Hands on the weapon: cloth and grip.
Signal Rustle(Synth& s, float seconds) {
    Signal n = s.Noise(seconds);
    s.HighPass(n, 1200);
    s.LowPass(n, 5000);
    s.Shape(n, seconds * 0.3f, 5 / seconds);
    return n;
}

Signal Finish(Synth& s, Signal out, float length) {
    s.Reverb(out, 0.5f, 0.15f, 0.1f);
    s.Trim(out, length);
    Synth::Normalise(out, 0.8f);
    return out;
}
} // namespace

void AddGunSounds(SoundSet& set) {
    for (const Gun& gun : Guns)
        set[gun.name] = Shot(gun);
    {
        Synth s = SynthFor("ReloadBegin");
        Signal out;
        s.Mix(out, Rustle(s, 0.16f), 0, 0.5f);
        s.Mix(out, Click(s, 1500, 0.4f), 0.1f, 1);
        set["ReloadBegin"] = Finish(s, out, 0.25f);
    }
    {
        Synth s = SynthFor("ReloadMagazineOut");
        Signal out;
        s.Mix(out, Click(s, 2300, 1.0f), 0, 1);
        s.Mix(out, Scrape(s, 0.12f, 2800), 0.02f, 0.5f);
        s.Mix(out, Click(s, 900, 0.5f), 0.16f, 1); // the magazine clear of the well
        set["ReloadMagazineOut"] = Finish(s, out, 0.3f);
    }
    {
        Synth s = SynthFor("ReloadMagazineIn");
        Signal out;
        s.Mix(out, Scrape(s, 0.08f, 2200), 0, 0.5f);
        s.Mix(out, Click(s, 1400, 1.0f), 0.08f, 1);
        s.Mix(out, Click(s, 2700, 0.7f), 0.1f, 1); // the catch taking it
        set["ReloadMagazineIn"] = Finish(s, out, 0.3f);
    }
    {
        Synth s = SynthFor("ReloadChamber");
        Signal out;
        s.Mix(out, Click(s, 3000, 0.7f), 0, 1); // the bolt let go of
        s.Mix(out, Scrape(s, 0.1f, 3600), 0.01f, 0.4f);
        s.Mix(out, Click(s, 1100, 1.0f), 0.14f, 1); // and home
        s.Mix(out, s.Struck(0.2f, {{1900, 0.3f, 25}, {4300, 0.15f, 35}}), 0.14f, 1);
        set["ReloadChamber"] = Finish(s, out, 0.4f);
    }
    {
        Synth s = SynthFor("DryFire");
        Signal out;
        s.Mix(out, Click(s, 3400, 1.0f), 0, 1);
        s.Mix(out, s.Struck(0.06f, {{4700, 0.2f, 70}}), 0.003f, 1); // the spring
        set["DryFire"] = Finish(s, out, 0.12f);
    }
    {
        Synth s = SynthFor("WeaponSwitch");
        Signal out;
        s.Mix(out, Rustle(s, 0.2f), 0, 0.6f);
        s.Mix(out, Click(s, 1700, 0.8f), 0.14f, 1);
        s.Mix(out, Click(s, 2600, 0.6f), 0.22f, 1);
        set["WeaponSwitch"] = Finish(s, out, 0.35f);
    }
}
