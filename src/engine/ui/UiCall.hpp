#pragma once
// The calls the app makes into the widgets between frames (taps, drags, menu keys), told as
// they happen, so a recording can keep them and a replay make them again in the same order.
#include "engine/core/Math.hpp"

#include <cstdint>
#include <functional>

struct UiCall {
    enum class Kind : std::uint8_t {
        PointerDown,
        PointerUp,
        Click,
        PointerMove,
        Drag,
        EndDrag,
        Scroll,
        FocusMove,
        FocusTab,
        Submit,
        Cancel,
    };
    static constexpr int KindCount = 11;

    Kind kind = Kind::Click;
    Vector2 point; // screen pixels; the way for FocusMove
    Vector2 delta; // Drag and Scroll; x != 0 for a backwards FocusTab
    bool operator==(const UiCall&) const = default;

    // Hears every call while set.
    static inline std::function<void(const UiCall&)> onCall;
    static void Tell(const UiCall& call) {
        if (onCall) onCall(call);
    }
    // Makes the call again.
    static void Repeat(const UiCall& call);
};
