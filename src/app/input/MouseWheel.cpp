#include "app/input/MouseWheel.hpp"

#include "engine/ui/InputRouter.hpp"

void FeedMouseWheel(InputRouter& router, int notchesUp) {
    if (notchesUp == 0) return;
    // A fast spin brings several notches at once: one step a turn is what a player can follow.
    const char* place = notchesUp > 0 ? "MouseWheelUp" : "MouseWheelDown";
    router.Key(place, true);
    router.Key(place, false);
}
