#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"

// Something drawn on an element. A graphic that is a raycast target takes the pointer: a
// button's own image takes its presses, and a backdrop blocks what lies beneath it.
class Graphic : public Behaviour {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    Graphic() = default;
    Graphic(const Graphic& other)
        : Behaviour(other), color(other.color), raycastTarget(other.raycastTarget) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    RectTransform* rectTransform() const;
    // Whether a point inside the element's rect (local coordinates) takes the pointer.
    virtual bool IsRaycastLocationValid(Vector2 local, const Rect& localRect) const;

  private:
    Ref<RectTransform> rectTransform_;
};
