/*
 * Holds one focused element for all the menus and moves it, presses it or finds it again on
 * request. Moving and pressing work from a fresh list of what can be reached, built by laying out
 * the canvases, walking them and raycasting at element centres, so a popup or a scrolled list
 * counts at once. FocusOn alone writes the stored element, which keeps the frame and the scroll
 * position in step with it. The topmost FocusScope supplies the default button when nothing is
 * focused, and Cancel takes its way back from the same scope.
 */
#include "engine/ui/MenuFocus.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasWalker.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/FocusFrame.hpp"
#include "engine/ui/FocusScope.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/UiCall.hpp"

#include <algorithm>
#include <cmath>

namespace {
Ref<GameObject>& FocusedRef() {
    static Ref<GameObject> focused;
    return focused;
}

Vector2 CentreOf(const GameObject* go) {
    return RectTransform::On(go)->GetScreenRect().center();
}

// Whether a tap at the element's centre would land on it.
bool Uncovered(const Selectable* selectable) {
    GameObject* hit = EventSystem::RaycastTopmost(CentreOf(selectable->gameObject));
    // A tap may hit a child such as a label, so the nearest enabled selectable at or above the hit
    // decides. One that is enabled but not interactable still blocks what lies behind it.
    for (Transform* t = hit ? hit->transform : nullptr; t; t = t->parent())
        for (Selectable* s : t->gameObject->GetComponents<Selectable>())
            if (s->isActiveAndEnabled()) return s == selectable;
    return false;
}

// Scrolled out of its list's view, in a list that nothing covers where the element would
// come in: focusing it scrolls it into view, as the wheel would.
bool ScrolledAway(const Selectable* selectable) {
    ScrollRect* scroll = ScrollRect::Around(selectable->gameObject);
    if (!scroll) return false;
    const Rect view = scroll->ViewScreenRect();
    const Vector2 centre = CentreOf(selectable->gameObject);
    // A centre inside the view that failed Uncovered is covered by something, not scrolled away.
    if (view.Contains(centre)) return false;
    // The nearest point one pixel inside the view: with a view from x 0 to 200, a centre at 260 is
    // tested at 199.
    const Vector2 edge{Mathf::Clamp(centre.x, view.x + 1, view.xMax() - 1),
                       Mathf::Clamp(centre.y, view.y + 1, view.yMax() - 1)};
    GameObject* hit = EventSystem::RaycastTopmost(edge);
    return hit && hit->transform->IsChildOf(scroll->transform);
}

// Layout runs first so that new or resized elements are walked in place. Each later scope replaces
// the one before, leaving the last in draw order, or null when there is none.
FocusScope* TopScope() {
    LayoutRebuilder::RebuildAll();
    FocusScope* top = nullptr;
    for (Canvas* canvas : Canvas::AllInDrawOrder())
        WalkWidgetTree(RectTransform::On(canvas->gameObject), [&](const UINode& node) {
            if (auto* scope = node.gameObject->GetComponent<FocusScope>())
                if (scope->isActiveAndEnabled()) top = scope;
        });
    return top;
}

// The cheap check comes first because the full list costs a layout pass, a tree walk and raycasts.
bool Reachable(const Button* button) {
    if (!button || !button->IsInteractable()) return false;
    auto all = MenuFocus::Reachable();
    return std::find(all.begin(), all.end(), button) != all.end();
}

// The order of the list is the order of preference; null entries are passed over.
Button* FirstReachable(std::initializer_list<Button*> buttons) {
    for (Button* b : buttons)
        if (Reachable(b)) return b;
    return nullptr;
}

// Null clears the focus and hides the frame. Otherwise the element is scrolled in and laid out
// again before the frame is told to follow it.
void FocusOn(GameObject* go) {
    if (ScrollRect* scroll = ScrollRect::Around(go)) {
        scroll->ScrollIntoView(RectTransform::On(go));
        LayoutRebuilder::RebuildAll();
    }
    FocusedRef() = go;
    FocusFrame::Follow(go);
}

// The focus a first key press lands on.
bool FocusFirst() {
    FocusScope* scope = TopScope();
    if (Button* b = scope ? FirstReachable({scope->defaultButton.get()}) : nullptr) {
        FocusOn(b->gameObject);
        return true;
    }
    auto all = MenuFocus::Reachable();
    if (all.empty()) return false;
    FocusOn(all.front()->gameObject);
    return true;
}

// One press moves a twentieth of the range: 5 on a slider from 0 to 100.
bool NudgeSlider(Slider* slider, float sign) {
    slider->SetValue(slider->value() + sign * (slider->maxValue - slider->minValue) / 20);
    return true;
}
} // namespace

std::vector<Selectable*> MenuFocus::Reachable() {
    LayoutRebuilder::RebuildAll();
    std::vector<Selectable*> found;
    for (Canvas* canvas : Canvas::AllInDrawOrder())
        WalkWidgetTree(RectTransform::On(canvas->gameObject), [&](const UINode& node) {
            for (Selectable* s : node.gameObject->GetComponents<Selectable>())
                if (s->IsInteractable() && (Uncovered(s) || ScrolledAway(s))) found.push_back(s);
        });
    // Rows a few pixels apart still read as one row.
    auto row = [](const Selectable* s) { return std::round(-CentreOf(s->gameObject).y / 8); };
    // Screen y grows upwards, so it is negated to put the top row first. Centres at y 800 and 803
    // both round to -100 and are then ordered by x. Comparing rounded rows, not a pixel tolerance,
    // keeps the order transitive, as the sort requires.
    std::stable_sort(found.begin(), found.end(), [&](const Selectable* a, const Selectable* b) {
        if (row(a) != row(b)) return row(a) < row(b);
        return CentreOf(a->gameObject).x < CentreOf(b->gameObject).x;
    });
    return found;
}

// An element out of reach gives null but stays stored, so it counts as focused again once
// uncovered, unless the focus has moved meanwhile.
GameObject* MenuFocus::Focused() {
    GameObject* go = FocusedRef().get();
    if (!go) return nullptr;
    for (Selectable* s : Reachable())
        if (s->gameObject == go) return go;
    return nullptr;
}

void MenuFocus::Clear() {
    FocusOn(nullptr);
}

bool MenuFocus::Move(Vector2 direction) {
    UiCall::Tell({UiCall::Kind::FocusMove, direction, {}});
    GameObject* from = Focused();
    if (!from) return FocusFirst();
    // Only a purely sideways press changes the value; up, down or a diagonal leaves the slider.
    if (auto* slider = from->GetComponent<Slider>(); slider && direction.y == 0 && direction.x != 0)
        return NudgeSlider(slider, direction.x > 0 ? 1.0f : -1.0f);
    const Vector2 way = direction.normalized();
    const Vector2 start = CentreOf(from);
    GameObject* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : Reachable()) {
        const Vector2 offset = CentreOf(s->gameObject) - start;
        const float along = Vector2::Dot(offset, way);
        // Elements behind, level with or at most a pixel ahead of the start are no candidates.
        if (s->gameObject == from || along <= 1) continue;
        // Straight ahead beats nearer but off to one side.
        const float across = std::abs(offset.x * way.y - offset.y * way.x);
        // The lowest score wins: 100 ahead and 0 aside scores 100, beating 60 ahead and 30 aside,
        // which scores 120.
        const float score = along + 2 * across;
        if (!best || score < bestScore) {
            best = s->gameObject;
            bestScore = score;
        }
    }
    // With nothing that way the focus stays, yet the press still counts as used.
    if (best) FocusOn(best);
    return true;
}

bool MenuFocus::Tab(bool backwards) {
    UiCall::Tell({UiCall::Kind::FocusTab, {}, {backwards ? 1.0f : 0.0f, 0}});
    GameObject* from = Focused();
    if (!from) return FocusFirst();
    auto all = Reachable();
    auto it = std::find_if(all.begin(), all.end(),
                           [&](const Selectable* s) { return s->gameObject == from; });
    const int count = static_cast<int>(all.size());
    const int index = static_cast<int>(it - all.begin()) + (backwards ? -1 : 1);
    // Adding count before the second remainder wraps backwards too: of 5 elements, index -1
    // becomes 4. Focused() has just found the element in this list, so count is at least 1.
    FocusOn(all[static_cast<std::size_t>((index % count + count) % count)]->gameObject);
    return true;
}

bool MenuFocus::Submit() {
    UiCall::Tell({UiCall::Kind::Submit, {}, {}});
    if (GameObject* go = Focused()) {
        // A focused slider has nothing to press but still uses up the key, so the default button
        // is not pressed instead.
        if (auto* button = go->GetComponent<Button>()) button->Press();
        return true;
    }
    FocusScope* scope = TopScope();
    Button* target = scope ? FirstReachable({scope->defaultButton.get()}) : nullptr;
    if (!target) return false;
    target->Press();
    return true;
}

bool MenuFocus::Cancel() {
    UiCall::Tell({UiCall::Kind::Cancel, {}, {}});
    FocusScope* scope = TopScope();
    if (!scope) return false;
    // The back button goes first, then its fallback, then the scope's action; with none of them
    // the result is false and the key stays free for play.
    if (Button* target = FirstReachable({scope->backButton.get(), scope->backFallback.get()})) {
        target->Press();
        return true;
    }
    if (!scope->backAction) return false;
    scope->backAction();
    return true;
}
