#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"

#include <optional>
#include <vector>

class Graphic;
class Slider;

// One thing for the app to draw, in screen pixels (origin bottom left).
struct UIDrawItem {
    const Graphic* graphic = nullptr; // an Image, RawImage or Text
    const Slider* slider = nullptr;   // a slider: track, fill and handle from its own rect
    Rect screenRect;                  // scale applied, rotation not
    float rotationDegrees = 0;        // images only: about the rect's pivot
    Vector2 pivotScreen;
    std::optional<Rect> clip; // draw only inside this, when set
};

// The root of a widget tree, laid out on a 1280 x 720 reference canvas. The reference is
// scaled uniformly to fit the screen and the canvas is extended along the other axis, so
// anything anchored to an edge or corner stays visible at any window shape.
class Canvas : public Behaviour {
  public:
    static constexpr Vector2 referenceResolution{1280, 720};

    // Higher orders draw over lower ones and take clicks first.
    int sortingOrder = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Screen pixels per canvas unit.
    static float ScaleFactor();
    // The canvas in reference units: 1280 x 720 or larger along one axis.
    static Vector2 CanvasSize();

    // A canvas inside another widget tree is just an element of that tree.
    bool isRootCanvas() const;
    // Live root canvases, lowest sortingOrder first; ties in the order they came to life.
    static std::vector<Canvas*> AllInDrawOrder();
    // Lays out every list, grid and scroll view now (also done at the end of each frame).
    static void ForceUpdateCanvases();

    // Everything on this canvas to draw, in drawing order.
    std::vector<UIDrawItem> BuildDrawList() const;
};
