#include "engine/ui/FocusFrame.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/MenuFocus.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {
RectTransform* Placed(GameObject* go, Vector2 anchorMin, Vector2 anchorMax, Vector2 size) {
    RectTransform* rect = RectTransform::GetOrAdd(go);
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->pivot = (anchorMin + anchorMax) * 0.5f;
    rect->anchoredPosition = Vector2::zero();
    rect->sizeDelta = size;
    return rect;
}

void Bar(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    Placed(go, anchorMin, anchorMax, size);
    auto* image = go->AddComponent<Image>();
    image->color = FocusFrame::FrameColor;
    image->raycastTarget = false;
}

} // namespace

FocusFrame* FocusFrame::Make() {
    GameObject* go = GameObject::Create("FocusFrameCanvas");
    Placed(go, {0, 0}, {1, 1}, {0, 0});
    go->AddComponent<Canvas>()->sortingOrder = FocusFrame::SortingOrder;
    auto* frame = go->AddComponent<FocusFrame>();
    GameObject* bars = GameObject::Create("FocusFrame", go->transform);
    Placed(bars, {0, 0}, {0, 0}, {0, 0})->pivot = {0.5f, 0.5f};
    const float t = FocusFrame::Thickness;
    Bar("Top", bars->transform, {0, 1}, {1, 1}, {0, t});
    Bar("Bottom", bars->transform, {0, 0}, {1, 0}, {0, t});
    Bar("Left", bars->transform, {0, 0}, {0, 1}, {t, 0});
    Bar("Right", bars->transform, {1, 0}, {1, 1}, {t, 0});
    frame->bars = bars;
    return frame;
}

void FocusFrame::Follow(GameObject* target) {
    if (!instance && !target) return;
    if (!instance) instance = Make();
    instance->Frame(target);
}

void FocusFrame::LateUpdate() {
    Frame(MenuFocus::Focused());
}

void FocusFrame::Frame(GameObject* target) {
    RectTransform* element = target ? RectTransform::On(target) : nullptr;
    bars->SetActive(element != nullptr);
    if (!element) return;
    const Rect screen = element->GetScreenRect();
    RectTransform* rect = RectTransform::On(bars.get());
    rect->sizeDelta = screen.size() / Canvas::ScaleFactor() + Vector2::one() * (2 * Margin);
    rect->SetPosition(screen.center());
}
