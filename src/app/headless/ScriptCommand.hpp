#pragma once
// One line of a headless script, checked and ready to run.
#include "engine/platform/PlayerPrefs.hpp"

#include <string>

enum class CommandKind {
    Frames,
    Wait,
    Click,
    ClickText,
    Drag,
    Press,
    Release,
    Tap,
    KeyLayout,
    PadPress,
    PadRelease,
    PadTap,
    PadAxis,
    Axis,
    Kill,
    Hurt,
    PrefGet,
    PrefSet,
    PrefDel,
    Prefs,
    Dump,
    ExpectText,
    ExpectNoText,
    Scene,
    Timescale,
    Log,
    Ads,
    Analytics,
    View,
    Shot,
    Quit,
};

struct ScriptCommand {
    CommandKind kind = CommandKind::Frames;
    int line = 0;
    // The name, text, key, axis, preference key or file the command is about.
    std::string subject;
    // `#K` after a name or text: which of several matches, counted from 0; -1 when absent.
    int matchIndex = -1;
    int count = 0;         // frames
    float amount = 0;      // wait seconds, axis value, pad axis value, hurt amount
    float dx = 0, dy = 0;  // drag, in screen pixels (y up)
    bool good = false;     // kill
    bool headshot = false; // kill
    PrefValue value;       // pref set
};
