#pragma once
// Keyboard and gamepad focus in the menus. Only what a tap could reach takes the focus: an
// interactable button or slider whose centre nothing covers, or one scrolled out of its
// list's view, which focusing scrolls back in. The window, the script runner
// and the tests all move it through here, as they press through EventSystem. Each call
// gives whether it did anything, so a key it has no use for can go on to play.
#include "engine/core/Math.hpp"

#include <vector>

class GameObject;
class Selectable;

class MenuFocus {
  public:
    // To the nearest reachable element that way (y up). The first move focuses the top
    // screen's default button, or the first element in reading order. On a slider, left and
    // right move its value instead.
    static bool Move(Vector2 direction);
    // The next (or previous) element in reading order, around the end.
    static bool Tab(bool backwards);
    // Presses the focused button, or the top screen's default button.
    static bool Submit();
    // Presses the top screen's back button.
    static bool Cancel();

    // The focused element while it is still reachable, else null.
    static GameObject* Focused();
    static void Clear();
    // Everything that can take the focus now, in reading order: top row first, then left to
    // right.
    static std::vector<Selectable*> Reachable();
};
