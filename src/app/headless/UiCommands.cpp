/*
 * Carries out the script's UI commands by finding widgets through UiQuery and then acting on them
 * through the EventSystem with pointer positions, as a player's finger would. Click and Drag share
 * one path: collect the matches, let Pick settle on one, find its centre on screen, send the
 * pointer events. Dump and ExpectText only read the UI. Nothing is kept between commands, so each
 * one searches the UI as it stands at that moment.
 */
#include "app/headless/UiCommands.hpp"

#include "app/headless/ScriptFormat.hpp"
#include "app/headless/UiQuery.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>
#include <functional>

namespace {
// Script drags move in steps, as a hand would, so lists and sliders follow the whole way.
constexpr int DragSteps = 8;

// The tail of a failure message; a drag counts as "named" too, since only click-text searches by
// shown text.
std::string Describe(const ScriptCommand& c) {
    return c.kind == CommandKind::ClickText ? "showing \"" + c.subject + "\""
                                            : "named " + c.subject;
}

// The match the script asked for, or the failure.
template <class T>
std::string Pick(const std::vector<T*>& matches, const ScriptCommand& c, const char* what,
                 std::function<const GameObject&(T*)> objectOf, T*& picked) {
    // A negative index means the script gave none. Indexes start at 0: with 3 matches #2 is the
    // last one, and #3 fails.
    if (c.matchIndex >= 0) {
        if (c.matchIndex >= static_cast<int>(matches.size()))
            return std::string("#").append(std::to_string(c.matchIndex)) + " asked for, but only " +
                   std::to_string(matches.size()) + " " + what + " " + Describe(c);
        picked = matches[c.matchIndex];
        return "";
    }
    // Several matches without an index are a failure, not a silent choice of the first; the listed
    // paths are in index order, so the script can be corrected from the message.
    if (matches.size() > 1) {
        std::string list;
        for (T* m : matches)
            list += (list.empty() ? "" : ", ") + UiQuery::PathOf(objectOf(m));
        return std::to_string(matches.size()) + " " + what + " " + Describe(c) + ": " + list +
               " (pick one with #K)";
    }
    // Needs at least one match: both callers return their own message for an empty list before
    // they come here.
    picked = matches.front();
    return "";
}

bool Matches(const Button& b, const ScriptCommand& c) {
    if (c.kind == CommandKind::ClickText) return UiQuery::ShowsText(b, c.subject);
    return UiQuery::PathMatches(UiQuery::PathOf(*b.gameObject), c.subject);
}
} // namespace

std::string UiCommands::Click(const ScriptCommand& c) {
    std::vector<Button*> matches;
    for (Button* b : UiQuery::Buttons(true))
        if (Matches(*b, c)) matches.push_back(b);
    // The second search, over buttons that cannot be pressed, serves only the message: it tells a
    // disabled button from one that is not there.
    if (matches.empty()) {
        for (Button* b : UiQuery::Buttons(false))
            if (Matches(*b, c)) return UiQuery::PathOf(*b->gameObject) + " is not interactable";
        return "no active button " + Describe(c);
    }
    Button* button = nullptr;
    auto objectOf = [](Button* b) -> const GameObject& { return *b->gameObject; };
    if (std::string failure = Pick<Button>(matches, c, "buttons", objectOf, button);
        !failure.empty())
        return failure;
    std::string path = UiQuery::PathOf(*button->gameObject);
    auto centre = EventSystem::ScreenCenterOf(button->gameObject);
    if (!centre) return path + " has no place on screen";
    // What lies on top is looked up first: the tap may change it (a tapped ad closes).
    GameObject* top = EventSystem::RaycastTopmost(*centre);
    // The tap is real and goes to whatever takes it at that point, so even when this reports a
    // failure another object may already have reacted.
    if (EventSystem::Click(*centre) != button->gameObject) {
        // A child on top, such as the button's own label, does not count as cover; that case gets
        // the message below instead.
        if (top && !top->transform->IsChildOf(button->transform))
            return path + " is covered by " + UiQuery::PathOf(*top);
        return path + " does not take a tap at its centre";
    }
    out << "clicked " << path << '\n';
    return "";
}

std::string UiCommands::Drag(const ScriptCommand& c) {
    std::vector<GameObject*> matches;
    // Any active object with a RectTransform can be dragged by name, not just sliders and lists.
    for (GameObject* go : UiQuery::ActiveObjects())
        if (RectTransform::On(go) && UiQuery::PathMatches(UiQuery::PathOf(*go), c.subject))
            matches.push_back(go);
    if (matches.empty()) return "no active UI element named " + c.subject;
    GameObject* target = nullptr;
    auto objectOf = [](GameObject* go) -> const GameObject& { return *go; };
    if (std::string failure = Pick<GameObject>(matches, c, "elements", objectOf, target);
        !failure.empty())
        return failure;
    std::string path = UiQuery::PathOf(*target);
    auto start = EventSystem::ScreenCenterOf(target);
    if (!start) return path + " has no place on screen";
    // A drag by 80 0 becomes eight moves of 10 0, so the pointer is released 80 to the right of
    // the centre.
    Vector2 step = Vector2(c.dx, c.dy) / static_cast<float>(DragSteps);
    Vector2 point = *start;
    // Down, moves and up all happen within this call, with no engine frame run between them.
    EventSystem::PointerDown(point);
    for (int i = 0; i < DragSteps; ++i) {
        point += step;
        EventSystem::Drag(point, step);
    }
    EventSystem::PointerUp(point);
    out << "dragged " << path << " by " << FormatNumber(c.dx) << ' ' << FormatNumber(c.dy) << '\n';
    return "";
}

std::string UiCommands::Dump() {
    std::vector<std::string> lines = UiQuery::Dump();
    for (const std::string& line : lines)
        out << line << '\n';
    if (lines.empty()) out << "(no UI)\n";
    return "";
}

std::string UiCommands::ExpectText(const ScriptCommand& c) {
    std::vector<const Text*> texts = UiQuery::VisibleTexts();
    // The whole shown text has to be equal: "Score" is not found in a label that shows "Score: 5".
    auto shows = [&](const Text* t) { return UiQuery::ShownText(*t) == c.subject; };
    auto found = std::find_if(texts.begin(), texts.end(), shows);
    bool wanted = c.kind == CommandKind::ExpectText;
    if (wanted && found == texts.end()) return "no active text shows \"" + c.subject + "\"";
    // For expect-no-text a match is the failure, and the first label found is named.
    if (!wanted && found != texts.end())
        return UiQuery::PathOf(*(*found)->gameObject) + " shows \"" + c.subject + "\"";
    out << (wanted ? "found \"" : "no text shows \"") << c.subject << "\"\n";
    return "";
}
