#pragma once
// Finding widgets the way scripts name them: by object name or by the end of their path
// (object names joined by '/'), by the text they show, in tree order.
#include <string>
#include <vector>

class Button;
class GameObject;
class Text;

namespace UiQuery {
std::string PathOf(const GameObject& go);
// The path is the name itself or ends with "/" + nameOrSuffix.
bool PathMatches(const std::string& path, const std::string& nameOrSuffix);
// What a label shows: its text with the rich-text tags taken out.
std::string ShownText(const Text& text);
// Every active object of the loaded scenes, parents before children, in tree order.
std::vector<GameObject*> ActiveObjects();
// Active buttons, in tree order; `interactable` picks those a player can press or the others.
std::vector<Button*> Buttons(bool interactable);
// Whether the button or one of its active children shows exactly `text`.
bool ShowsText(const Button& button, const std::string& text);
// The live labels on root canvases, in drawing order.
std::vector<const Text*> VisibleTexts();
// One line per active widget: PATH<TAB>KIND<TAB>TEXT-OR-VALUE, in drawing order.
std::vector<std::string> Dump();
} // namespace UiQuery
