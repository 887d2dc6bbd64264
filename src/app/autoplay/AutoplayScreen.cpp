/*
 * Tells the screen by which named widgets are shown and, for the fight, by a living, active player
 * while time runs. The first match wins, so the order of the tests decides when several hold at
 * once.
 */
#include "app/autoplay/AutoplayScreen.hpp"

#include "app/autoplay/NamedObjects.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "kit/shooter/FPSPlayer.hpp"

const char* NameOf(AutoplayScreen screen) {
    switch (screen) {
    case AutoplayScreen::Loading:
        return "loading";
    case AutoplayScreen::Home:
        return "home";
    case AutoplayScreen::Map:
        return "map";
    case AutoplayScreen::Shop:
        return "shop";
    case AutoplayScreen::Briefing:
        return "briefing";
    case AutoplayScreen::Fight:
        return "fight";
    case AutoplayScreen::Result:
        return "result";
    }
    return "unknown";
}

AutoplayScreen CurrentScreen(NamedObjects& objects) {
    // The result and the briefing lie over the level; look at them first.
    if (objects.IsShown("PlayerWonWidgit")) return AutoplayScreen::Result;
    if (objects.IsShown("PlayerTargetWidgit")) return AutoplayScreen::Briefing;
    const FPSPlayer* player = FPSPlayer::Instance.get();
    // A dead player or a stopped clock is no fight, so the menus below still get their turn.
    if (player && player->gameObject->activeInHierarchy() && !player->IsDead() &&
        Time::timeScale > 0)
        return AutoplayScreen::Fight;
    if (objects.IsShown("MapWidgetRoot")) return AutoplayScreen::Map;
    // A failed mission's way out opens the shop.
    if (objects.IsShown("shopWidget")) return AutoplayScreen::Shop;
    if (objects.IsShown("HomeScreenWidgetRoot")) return AutoplayScreen::Home;
    // Nothing recognised counts as loading, where the bot taps nothing and waits.
    return AutoplayScreen::Loading;
}
