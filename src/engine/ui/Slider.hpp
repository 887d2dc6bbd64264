#pragma once
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/WidgetEvent.hpp"

// A value in [minValue, maxValue] set by pressing or dragging along the slider's own rect.
// The object's image is the track (a slider without one gets a plain grey one, so that it
// takes the pointer); over it the app draws the track's shade, then the fill and the handle
// from FillScreenRect and HandleScreenRect.
class Slider : public Selectable, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Color fillColor = Color::white();
    Color handleColor = Color::white();
    // Laid over the track image, which it darkens so that the fill stands out on any track.
    Color trackShade{0.08f, 0.1f, 0.14f, 0.75f};
    // Raised with the new value whenever it changes, whether by the pointer or from code.
    WidgetEvent<float> onValueChanged;

    // Always inside the current range (rounded with wholeNumbers).
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    float value() const { return Constrain(value_); }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    Rect FillScreenRect() const;
    Rect HandleScreenRect() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

  private:
    float Constrain(float v) const;
    void SetFromPointer(Vector2 screen);
    bool horizontal() const;
    bool reversed() const;
    float value_ = 0;
    Ref<RectTransform> rectTransform_;
};
