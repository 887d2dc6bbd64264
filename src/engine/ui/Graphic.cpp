/*
 * Links each enabled graphic to its element's RectTransform, where the raycast reads it.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/ui/RectTransform.hpp"

void Graphic::Awake() {
    rectTransform_ = RectTransform::GetOrAdd(gameObject);
}

void Graphic::OnEnable() {
    if (rectTransform_) rectTransform_->graphic_ = this;
}

void Graphic::OnDisable() {
    // Another graphic enabled later may hold the link by now, and it must keep it.
    if (rectTransform_ && rectTransform_->graphic_ == this) rectTransform_->graphic_ = nullptr;
}

RectTransform* Graphic::rectTransform() const {
    return rectTransform_.get();
}

bool Graphic::IsRaycastLocationValid(Vector2, const Rect&) const {
    return true;
}
