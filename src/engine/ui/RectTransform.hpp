#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

class GameObject;
class Graphic;
class Slider;

// How an element's local coordinates (pivot at the origin) map to screen pixels.
struct UIFrame {
    Vector2 origin; // the pivot, in screen pixels
    Vector2 scale = Vector2::one();
    float rotationDegrees = 0; // the element's own z rotation; children do not inherit it

    Vector2 ToScreen(Vector2 local) const { return origin + Vector2::Scale(scale, local); }
    Rect ToScreen(const Rect& local) const;
    // The inverse of ToScreen, undoing the element's own rotation as well.
    Vector2 ToLocal(Vector2 screen) const;
    // Whether a screen point lies on a local rect, rotation honoured. Hit tests ask this of
    // every element, so the common unturned case stays inline and free of divisions.
    bool Covers(const Rect& local, Vector2 screen) const {
        if (rotationDegrees != 0) return local.Contains(ToLocal(screen));
        float x0 = origin.x + scale.x * local.x, x1 = x0 + scale.x * local.width;
        float y0 = origin.y + scale.y * local.y, y1 = y0 + scale.y * local.height;
        return screen.x >= std::min(x0, x1) && screen.x < std::max(x0, x1) &&
               screen.y >= std::min(y0, y1) && screen.y < std::max(y0, y1);
    }
};

// An element's rectangle, placed inside its parent's rectangle (or the canvas) by anchors.
// Screen coordinates are pixels with the origin at the bottom left. The object's transform
// contributes only its localScale (about the pivot, inherited by children) and the z angle of
// its localRotation (drawn for images and honoured by hit tests, not inherited).
class RectTransform final : public Component {
  public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    RectTransform() = default;
    RectTransform(const RectTransform& other);

    // In local coordinates: the pivot is the origin.
    Rect rect() const;
    // Axis-aligned, scale applied, rotation not.
    Rect GetScreenRect() const;
    UIFrame ScreenFrame() const;
    // The pivot in screen pixels (the world space of an overlay canvas).
    Vector2 position() const;
    // Moves the element so that its pivot lands on a screen point.
    void SetPosition(Vector2 screen);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretches the element over its whole parent.
    void StretchToParent();

    // The element on an object, found without a cast; null when it has none.
    static RectTransform* On(const GameObject* go);
    static RectTransform* GetOrAdd(GameObject* go);
    RectTransform* parentRect() const;

    // The live graphic drawn on this element, if any.
    Graphic* graphic() const { return graphic_; }
    // The live slider on this element, if any: the UI is drawn every frame, so it is found
    // without looking through the element's components.
    Slider* slider() const { return slider_; }

    // Places this element inside its parent's local rectangle and screen frame.
    void Place(const Rect& parentLocal, const UIFrame& parentFrame, Rect& local,
               UIFrame& frame) const;
    void Resolve(Rect& local, UIFrame& frame) const;
    // The parent's (or the canvas's) local rectangle and screen frame.
    void ResolveParent(Rect& parentLocal, UIFrame& parentFrame) const;

  private:
    friend class Graphic;
    friend class Slider;
    Graphic* graphic_ = nullptr; // kept by the graphic between its OnEnable and OnDisable
    Slider* slider_ = nullptr;   // likewise by the slider
};
