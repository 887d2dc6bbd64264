/*
 * Keyboard and pad commands of a script become InputRouter calls. Each command checks its name or
 * value first, so a refused one sends nothing and prints nothing. Keys are translated from label
 * to place by the current layout, which the label callback given to InputMap also reads.
 */
#include "app/headless/InputCommands.hpp"

#include "app/headless/ScriptFormat.hpp"
#include "engine/platform/InputMap.hpp"

#include <SDL.h>

namespace {
const char* Verb(CommandKind kind) {
    switch (kind) {
    case CommandKind::Press:
    case CommandKind::PadPress:
        return "pressed ";
    case CommandKind::Release:
    case CommandKind::PadRelease:
        return "released ";
    default:
        return "tapped ";
    }
}

// A tap is neither a press nor a release kind, so both this and Releases hold for it: it goes down
// and up within one command.
bool Presses(CommandKind kind) {
    return kind != CommandKind::Release && kind != CommandKind::PadRelease;
}

bool Releases(CommandKind kind) {
    return kind != CommandKind::Press && kind != CommandKind::PadPress;
}

bool IsTrigger(const std::string& name) {
    return name == "lefttrigger" || name == "righttrigger";
}
} // namespace

InputCommands::InputCommands(std::ostream& out_) : out(out_), layout(KeyboardLayout::Named("us")) {
    // The callback holds `this` and reads `layout` at each call, so a layout change shows at once.
    // The destructor must clear it, or InputMap would call into a dead object.
    InputMap::keyLabel = [this](const std::string& place) { return layout->LabelOf(place); };
}

InputCommands::~InputCommands() {
    InputMap::keyLabel = nullptr;
}

std::string InputCommands::Key(const ScriptCommand& c) {
    const std::string place = layout->PlaceOf(c.subject);
    if (place.empty()) return "unknown key " + c.subject;
    if (Presses(c.kind)) router.Key(place, true);
    if (Releases(c.kind)) router.Key(place, false);
    const std::string label = layout->LabelOf(place);
    out << Verb(c.kind) << label;
    // The place is added only when it differs: a key labelled q at place a prints "pressed q (at
    // a)".
    if (label != place) out << " (at " << place << ")";
    out << '\n';
    return "";
}

std::string InputCommands::Layout(const ScriptCommand& c) {
    const KeyboardLayout* named = KeyboardLayout::Named(c.subject);
    // Checked before anything is released, so an unknown name leaves the held keys and the old
    // layout alone.
    if (!named) {
        std::string known;
        for (const std::string& name : KeyboardLayout::Names())
            known += (known.empty() ? "" : ", ") + name;
        return "unknown keyboard layout " + c.subject + " (known: " + known + ")";
    }
    // Keys held on the old layout are let go where they were pressed.
    router.ReleaseAll();
    layout = named;
    out << "keyboard layout " << layout->name << '\n';
    return "";
}

std::string InputCommands::Pad(const ScriptCommand& c) {
    const bool trigger = IsTrigger(c.subject);
    // SDL counts triggers as axes, so its button lookup would refuse them.
    if (!trigger &&
        SDL_GameControllerGetButtonFromString(c.subject.c_str()) == SDL_CONTROLLER_BUTTON_INVALID)
        return "unknown pad button " + c.subject;
    // A trigger is pulled all the way, or let go.
    auto set = [&](bool down) {
        if (trigger)
            router.PadAxis(c.subject, down ? 1.0f : 0.0f);
        else
            router.PadButton(c.subject, down);
    };
    if (Presses(c.kind)) set(true);
    if (Releases(c.kind)) set(false);
    out << Verb(c.kind) << "pad " << c.subject << '\n';
    return "";
}

std::string InputCommands::PadAxis(const ScriptCommand& c) {
    if (SDL_GameControllerGetAxisFromString(c.subject.c_str()) == SDL_CONTROLLER_AXIS_INVALID)
        return "unknown pad axis " + c.subject;
    // Triggers rest at 0 and sticks at the middle: -0.5 is refused for lefttrigger and accepted
    // for leftx.
    const float low = IsTrigger(c.subject) ? 0.0f : -1.0f;
    if (c.amount < low || c.amount > 1)
        return "pad-axis " + c.subject + " takes a value from " + FormatNumber(low) + " to 1";
    router.PadAxis(c.subject, c.amount);
    out << "pad axis " << c.subject << " = " << FormatNumber(c.amount) << '\n';
    return "";
}
