#pragma once
// The mouse (and, in the menus, a finger) to the engine's EventSystem: hover while no button
// is held, taps, drags once the pointer has really moved, and the wheel. UI pixels, origin
// bottom left. SDL-free.
#include "engine/core/Math.hpp"

class PointerRouter {
  public:
    // How far a held pointer moves before it drags instead of tapping.
    static constexpr float DragThreshold = 6.0f;

    void Move(Vector2 point);
    void Down(Vector2 point);
    void Up(Vector2 point);
    void Wheel(Vector2 point, Vector2 notches);
    // Lets go without a tap (focus lost, the pointer captured for play).
    void Cancel();
    bool held() const { return down; }

  private:
    bool down = false;
    bool dragging = false;
    Vector2 pressPoint, lastPoint;
};
