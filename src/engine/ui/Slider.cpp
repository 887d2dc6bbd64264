/*
 * Keeps a slider's number and maps it to and from the screen: a press or drag becomes a fraction
 * of the track, the fraction a value, and the value the rectangles of the fill and handle. Reads
 * go through value(), which constrains the stored number again, so a changed range takes effect
 * without another set call. While enabled, the slider leaves a pointer to itself in its
 * RectTransform.
 */
#include "engine/ui/Slider.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

void Slider::Awake() {
    if (!GetComponent<Graphic>()) gameObject->AddComponent<Image>()->color = Color::grey();
    Selectable::Awake();
    rectTransform_ = RectTransform::GetOrAdd(gameObject);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    if (rectTransform_) rectTransform_->slider_ = this;
}

void Slider::OnDisable() {
    Selectable::OnDisable();
    // Clears the pointer only while it is still this slider's, so another slider that has claimed
    // the rect keeps its place.
    if (rectTransform_ && rectTransform_->slider_ == this) rectTransform_->slider_ = nullptr;
}

float Slider::Constrain(float v) const {
    // The limits may be given in either order, while the clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    float before = value();
    value_ = Constrain(v);
    // Compares constrained values: with wholeNumbers and a value of 3 in 0 to 10, setting 3.4
    // rounds back to 3 and raises nothing.
    if (value() != before) onValueChanged.Invoke(value());
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Constrain(v);
}

float Slider::normalizedValue() const {
    return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::Lerp(minValue, maxValue, t));
}

bool Slider::horizontal() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
}

bool Slider::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

Rect Slider::FillScreenRect() const {
    RectTransform* rt = RectTransform::On(gameObject);
    if (!rt) return {};
    Rect r = rt->GetScreenRect();
    float t = normalizedValue();
    if (horizontal()) {
        float w = r.width * t;
        return Rect(reversed() ? r.xMax() - w : r.x, r.y, w, r.height);
    }
    float h = r.height * t;
    return Rect(r.x, reversed() ? r.yMax() - h : r.y, r.width, h);
}

Rect Slider::HandleScreenRect() const {
    RectTransform* rt = RectTransform::On(gameObject);
    if (!rt) return {};
    Rect r = rt->GetScreenRect();
    float t = normalizedValue();
    if (reversed()) t = 1 - t;
    // A square as thick as the track that travels between its ends, so it never hangs over
    // them; the fill's edge stays under it.
    if (horizontal()) {
        // On a 200 by 20 track the handle travels 180, so at 0.5 it starts at 90 and its centre
        // meets the fill's edge at 100.
        float travel = std::max(0.0f, r.width - r.height);
        return Rect(r.x + t * travel, r.y, r.height, r.height);
    }
    float travel = std::max(0.0f, r.height - r.width);
    return Rect(r.x, r.y + t * travel, r.width, r.width);
}

void Slider::SetFromPointer(Vector2 screen) {
    RectTransform* rt = RectTransform::On(gameObject);
    if (!rt || !IsInteractable()) return;
    Rect r = rt->GetScreenRect();
    float length = horizontal() ? r.width : r.height;
    // A track without length would make the division below meaningless.
    if (length <= 0) return;
    float t = Mathf::Clamp01(horizontal() ? (screen.x - r.x) / length : (screen.y - r.y) / length);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    SetFromPointer(eventData.position);
}
