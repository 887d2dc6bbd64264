#pragma once
// The bot's finger on the UI: finds buttons the way scripts name them and taps them through
// the event system, dragging a scrolling list first when the button lies outside its view.
#include <string>
#include <string_view>

class Button;
class GameObject;

namespace UiHand {
// The first active, interactable button, in tree order, named `name` (or whose path ends
// with it), under `root` when one is given.
Button* FindButton(std::string_view name, const GameObject* root = nullptr);
// The same for a button that shows exactly `text` on itself or a child.
Button* FindButtonShowing(std::string_view text, const GameObject* root = nullptr);

// Taps the button at its centre. Gives what went wrong, or empty when the tap reached it.
// A button outside the visible part of its list is scrolled toward first; the tap waits for
// the next call.
std::string Press(const Button& button);
} // namespace UiHand
