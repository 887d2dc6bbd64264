/*
 * Turns a stored UiCall back into the live call it describes, sending pointer kinds to EventSystem
 * and focus kinds to MenuFocus.
 */
#include "engine/ui/UiCall.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/MenuFocus.hpp"

// The switch has no default, so a new Kind needs its own case here, as well as a higher KindCount,
// or repeating it does nothing.
void UiCall::Repeat(const UiCall& call) {
    switch (call.kind) {
    case Kind::PointerDown:
        EventSystem::PointerDown(call.point);
        break;
    case Kind::PointerUp:
        EventSystem::PointerUp(call.point);
        break;
    case Kind::Click:
        EventSystem::Click(call.point);
        break;
    case Kind::PointerMove:
        EventSystem::PointerMove(call.point);
        break;
    case Kind::Drag:
        EventSystem::Drag(call.point, call.delta);
        break;
    case Kind::EndDrag:
        EventSystem::EndDrag(call.point);
        break;
    case Kind::Scroll:
        EventSystem::Scroll(call.point, call.delta);
        break;
    case Kind::FocusMove:
        MenuFocus::Move(call.point);
        break;
    case Kind::FocusTab:
        // Tab's backwards flag travels as a number in delta.x.
        MenuFocus::Tab(call.delta.x != 0);
        break;
    case Kind::Submit:
        MenuFocus::Submit();
        break;
    case Kind::Cancel:
        MenuFocus::Cancel();
        break;
    }
}
