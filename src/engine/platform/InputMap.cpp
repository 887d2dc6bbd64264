/*
 * Keeps the key or mouse button and the pad button of each action, and lets them be rebound. A
 * default table and a current one are held; lookups read the current one, and Bind, Apply and the
 * resets change it and then fire OnChanged. Key and pad slots share the same code through PlaceIn
 * and never clash with each other. Separately, a single listener can wait for the next place
 * offered; it is handed that place, and binding it is left to the listener.
 */
#include "engine/platform/InputMap.hpp"

#include <algorithm>
#include <set>

namespace {
struct Tables {
    std::vector<InputAction> defaults, current;
    // Has a meaning only while `taker` is set, which is what marks a wait in progress.
    BindingSlot listenSlot = BindingSlot::Key;
    std::function<void(const std::string&)> taker;
};

Tables& State() {
    static Tables tables;
    return tables;
}

std::string& PlaceIn(InputAction& action, BindingSlot slot) {
    return slot == BindingSlot::Key ? action.key : action.padButton;
}

const std::string& PlaceIn(const InputAction& action, BindingSlot slot) {
    return slot == BindingSlot::Key ? action.key : action.padButton;
}

// SDL's game controller names: buttons, and the two triggers, which act as buttons.
constexpr const char* padPlaces[] = {
    "a",
    "b",
    "x",
    "y",
    "back",
    "guide",
    "start",
    "leftstick",
    "rightstick",
    "leftshoulder",
    "rightshoulder",
    "dpup",
    "dpdown",
    "dpleft",
    "dpright",
    "misc1",
    "paddle1",
    "paddle2",
    "paddle3",
    "paddle4",
    "touchpad",
    "lefttrigger",
    "righttrigger",
};

// The place that cancels a wait for a new binding.
const char* CancelPlace(BindingSlot slot) {
    return slot == BindingSlot::Key ? "Escape" : "back";
}
} // namespace

bool InputMap::Known(BindingSlot slot, const std::string& place) {
    // Empty stands for unbound, which either slot may be.
    if (place.empty()) return true;
    if (place.size() > LongestPlace) return false;
    if (slot == BindingSlot::PadButton)
        return std::find(std::begin(padPlaces), std::end(padPlaces), place) != std::end(padPlaces);
    for (const MousePlace& mouse : MousePlaces)
        if (place == mouse.place) return true;
    // Without a keyExists hook any other name of allowed length passes, so true does not prove
    // that the key exists.
    return !keyExists || keyExists(place);
}

// The live table itself: changes made through this reference do not fire OnChanged.
std::vector<InputAction>& InputMap::Current() {
    return State().current;
}

void InputMap::SetDefaults(std::vector<InputAction> actions) {
    State().defaults = std::move(actions);
    State().current = State().defaults;
    OnChanged.Invoke();
}

// The pointer leads into the current table. Bind edits in place and keeps it good, but
// SetDefaults, ResetToDefaults and a successful Apply replace the contents, so look the action up
// again after those.
const InputAction* InputMap::Find(const std::string& action) {
    for (const InputAction& a : Current())
        if (a.name == action) return &a;
    return nullptr;
}

const InputAction* InputMap::ActionAt(BindingSlot slot, const std::string& place) {
    if (place.empty()) return nullptr;
    for (const InputAction& a : Current())
        if (PlaceIn(a, slot) == place) return &a;
    // A main key wins over an alternate one: this pass runs only when no action has the place as
    // its key.
    if (slot == BindingSlot::Key)
        for (const InputAction& a : Current())
            if (a.altKey == place) return &a;
    return nullptr;
}

// Swaps places instead of leaving two actions on one. With Fire on F and Jump on J, binding Fire
// to J puts Jump on F and returns "Jump". The result is empty when nobody had the place, and also
// when the action is unknown or already there, in which case OnChanged does not fire. Alternate
// keys take no part.
std::string InputMap::Bind(BindingSlot slot, const std::string& action, const std::string& place) {
    auto& actions = Current();
    auto target = std::find_if(actions.begin(), actions.end(),
                               [&](const InputAction& a) { return a.name == action; });
    if (target == actions.end() || PlaceIn(*target, slot) == place) return "";
    std::string moved;
    for (InputAction& other : actions) {
        // Without the empty test, unbinding an action would hand its old place to others that are
        // unbound.
        if (&other == &*target || place.empty() || PlaceIn(other, slot) != place) continue;
        PlaceIn(other, slot) = PlaceIn(*target, slot);
        moved = other.name;
    }
    // After the loop, which still needs the target's old place to give away.
    PlaceIn(*target, slot) = place;
    OnChanged.Invoke();
    return moved;
}

void InputMap::ResetToDefaults() {
    State().current = State().defaults;
    OnChanged.Invoke();
}

bool InputMap::Apply(BindingSlot slot, const std::map<std::string, std::string>& places) {
    // Works on a copy, so a refused table leaves the current bindings untouched.
    std::vector<InputAction> next = Current();
    std::set<std::string> taken;
    for (InputAction& action : next) {
        auto it = places.find(action.name);
        if (it != places.end()) PlaceIn(action, slot) = it->second;
    }
    // A default left in place for an action the table does not name may clash with a place
    // the table gives away; the table wins and that action goes unbound.
    for (InputAction& action : next)
        if (places.count(action.name)) taken.insert(PlaceIn(action, slot));
    std::set<std::string> named;
    for (InputAction& action : next) {
        std::string& place = PlaceIn(action, slot);
        if (place.empty()) continue;
        // If the table puts Fire on F and does not mention Use, which sits on F, Use is unbound
        // here.
        if (!places.count(action.name) && taken.count(place)) {
            place.clear();
            continue;
        }
        // A clash left at this point, such as two named actions both on F, refuses the whole
        // table.
        if (!named.insert(place).second) return false;
    }
    Current() = std::move(next);
    OnChanged.Invoke();
    return true;
}

// Unbound actions are listed with an empty place, so giving the map back to Apply unbinds them
// again instead of keeping whatever they have by then.
std::map<std::string, std::string> InputMap::Places(BindingSlot slot) {
    std::map<std::string, std::string> places;
    for (const InputAction& a : Current())
        places[a.name] = PlaceIn(a, slot);
    return places;
}

// Falls back on the place's own name when the keyLabel hook is not set or gives an empty label.
std::string InputMap::KeyLabel(const std::string& key) {
    if (key.empty()) return Unbound;
    for (const MousePlace& mouse : MousePlaces)
        if (key == mouse.place) return mouse.label;
    if (keyLabel)
        if (std::string label = keyLabel(key); !label.empty()) return label;
    return key;
}

std::string InputMap::PadLabel(const std::string& button) {
    static const std::map<std::string, std::string> labels = {
        {"a", "A"},
        {"b", "B"},
        {"x", "X"},
        {"y", "Y"},
        {"back", "Back"},
        {"guide", "Guide"},
        {"start", "Start"},
        {"leftstick", "L3"},
        {"rightstick", "R3"},
        {"leftshoulder", "LB"},
        {"rightshoulder", "RB"},
        {"lefttrigger", "LT"},
        {"righttrigger", "RT"},
        {"dpup", "D-pad up"},
        {"dpdown", "D-pad down"},
        {"dpleft", "D-pad left"},
        {"dpright", "D-pad right"},
    };
    if (button.empty()) return Unbound;
    auto it = labels.find(button);
    // Places without a label here, such as "paddle1" or "touchpad", show under their own names.
    return it == labels.end() ? button : it->second;
}

// There is one wait for both slots together: a second call replaces the first taker without
// calling it.
void InputMap::Listen(BindingSlot slot, std::function<void(const std::string&)> taker) {
    State().listenSlot = slot;
    State().taker = std::move(taker);
}

bool InputMap::Listening(BindingSlot slot) {
    return State().taker && State().listenSlot == slot;
}

// The taker is dropped uncalled, whereas a cancel through Offer calls it with an empty string.
void InputMap::StopListening() {
    State().taker = nullptr;
}

// True means the wait used up the place. One offered for the other slot is turned down and the
// wait goes on.
bool InputMap::Offer(BindingSlot slot, const std::string& place) {
    if (!Listening(slot)) return false;
    // Taken out first: the taker may start listening again.
    auto taker = std::move(State().taker);
    // A moved-from function may still test as set, so it is emptied by hand, and before the call,
    // or a listener installed by the taker would be wiped.
    State().taker = nullptr;
    // As the cancel place arrives as an empty string, "Escape" cannot be picked for a key this
    // way, nor "back" for a pad button.
    taker(place == CancelPlace(slot) ? std::string() : place);
    return true;
}
