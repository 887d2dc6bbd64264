#pragma once
// The mouse wheel in play (or while a binding waits for a press): each turn is a press and a
// release of its place, "MouseWheelUp" or "MouseWheelDown", so it drives whatever is bound
// there, the next and previous weapon by default. Menus scroll with it instead.
class InputRouter;

// `notchesUp` as the wheel turned away from the player (negative towards), whatever way the
// system reports it.
void FeedMouseWheel(InputRouter& router, int notchesUp);
