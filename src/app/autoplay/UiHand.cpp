/*
 * Finds a button by running a name or text test over UiQuery's list, and taps it by clicking the
 * screen point at its centre. Press first tries to drag the list around the button; when it has
 * dragged, it returns without clicking, so the caller has to call again to get the tap.
 */
#include "app/autoplay/UiHand.hpp"

#include "app/headless/UiQuery.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

#include <functional>

namespace {
// A drag moves in steps, as a hand would, so the list follows the whole way.
constexpr int DragSteps = 8;

Button* FirstButton(const GameObject* root, const std::function<bool(const Button&)>& wanted) {
    for (Button* b : UiQuery::Buttons(true))
        if ((!root || b->transform->IsChildOf(root->transform)) && wanted(*b)) return b;
    return nullptr;
}

// Drags the list so the point comes to the middle of its view; false when it is in view.
bool ScrollToward(const GameObject& target) {
    auto* list = target.GetComponentInParent<ScrollRect>();
    auto* viewRect = list ? RectTransform::On(list->gameObject) : nullptr;
    const auto centre = EventSystem::ScreenCenterOf(&target);
    if (!viewRect || !centre) return false;
    const Rect view = viewRect->GetScreenRect();
    if (view.Contains(*centre)) return false;
    // The drag moves the pointer by the distance the button still has to go: with the view's
    // centre at y 300 and the button at 700, the offset is -400, made in eight steps of -50.
    Vector2 offset = view.center() - *centre;
    if (!list->horizontal) offset.x = 0;
    if (!list->vertical) offset.y = 0;
    // When the only distance left is along an axis the list does not scroll, nothing can be gained
    // by dragging, so Press goes on to the tap.
    if (offset.sqrMagnitude() < 1.0f) return false;
    const Vector2 step = offset / static_cast<float>(DragSteps);
    Vector2 point = view.center();
    EventSystem::PointerDown(point);
    for (int i = 0; i < DragSteps; ++i) {
        point += step;
        EventSystem::Drag(point, step);
    }
    EventSystem::PointerUp(point);
    return true;
}
} // namespace

namespace UiHand {
Button* FindButton(std::string_view name, const GameObject* root) {
    return FirstButton(root, [&](const Button& b) {
        return UiQuery::PathMatches(UiQuery::PathOf(*b.gameObject), std::string(name));
    });
}

Button* FindButtonShowing(std::string_view text, const GameObject* root) {
    return FirstButton(root,
                       [&](const Button& b) { return UiQuery::ShowsText(b, std::string(text)); });
}

std::string Press(const Button& button) {
    const GameObject* target = button.gameObject;
    if (ScrollToward(*target)) return "scrolled toward " + UiQuery::PathOf(*target);
    const auto centre = EventSystem::ScreenCenterOf(target);
    if (!centre) return UiQuery::PathOf(*target) + " has no place on screen";
    // Looked up before the click, because the click itself may change what lies at that point.
    const GameObject* top = EventSystem::RaycastTopmost(*centre);
    if (EventSystem::Click(*centre) == target) return "";
    // A label or icon inside the button does not count as covering it.
    if (top && !top->transform->IsChildOf(target->transform))
        return UiQuery::PathOf(*target) + " is covered by " + UiQuery::PathOf(*top);
    return UiQuery::PathOf(*target) + " does not take a tap at its centre";
}
} // namespace UiHand
