#pragma once
// The visible mark of the menu focus: a bright frame around the focused element, drawn on a
// canvas of its own above the menus. It is plain widget data (four bars), so every renderer
// draws it. It hides while the focus is out of reach and follows the element as it moves.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

class GameObject;

class FocusFrame : public Behaviour {
  public:
    static constexpr int SortingOrder = 900;
    static constexpr float Thickness = 4;
    // How far the frame stands off the element, in canvas units.
    static constexpr float Margin = 4;
    static constexpr Color FrameColor{1.0f, 0.84f, 0.2f, 1};

    // Frames `target`, or hides the frame for null; the frame is made on first use.
    static void Follow(GameObject* target);

    void LateUpdate() override;

  private:
    static FocusFrame* Make();
    void Frame(GameObject* target);
    static inline Ref<FocusFrame> instance;
    Ref<GameObject> bars;
};
