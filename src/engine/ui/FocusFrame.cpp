/*
 * Keeps an outline around the focused element. Follow makes the frame when first needed and places
 * it at once; LateUpdate then places it again from MenuFocus.
 */
#include "engine/ui/FocusFrame.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/MenuFocus.hpp"
#include "engine/ui/UiBuilder.hpp"

FocusFrame* FocusFrame::Make() {
    Canvas* canvas = UiBuilder::RootCanvas("FocusFrameCanvas", SortingOrder);
    auto* frame = canvas->gameObject->AddComponent<FocusFrame>();
    frame->bars = UiBuilder::OutlineFrame("FocusFrame", canvas->transform,
                                          Place::At({0, 0}, {0, 0}, {0, 0}), Thickness, FrameColor);
    RectTransform::On(frame->bars.get())->pivot = {0.5f, 0.5f};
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
    // Only the bars are hidden; this component sits on the canvas object, so its LateUpdate can
    // show them again.
    bars->SetActive(element != nullptr);
    if (!element) return;
    const Rect screen = element->GetScreenRect();
    RectTransform* rect = RectTransform::On(bars.get());
    // Pixels divided by the scale factor give canvas units: 200 pixels at scale 2 are 100, and a
    // margin of 4 on both sides makes 108.
    rect->sizeDelta = screen.size() / Canvas::ScaleFactor() + Vector2::one() * (2 * Margin);
    rect->SetPosition(screen.center());
}
