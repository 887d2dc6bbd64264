/*
 * Keeps one process-wide table from screen names to screens, so callers can open or close a screen
 * without knowing its class. List fills it, Find reads it, and ShowScreen and HideScreen act on
 * what Find returns.
 */
#include "game/menus/ScreenWidget.hpp"

#include "engine/core/Transform.hpp"

#include <map>

namespace {
std::map<std::string, Ref<ScreenWidget>, std::less<>>& Listed() {
    static std::map<std::string, Ref<ScreenWidget>, std::less<>> screens;
    return screens;
}
} // namespace

void ScreenWidget::BringToFront() {
    transform->SetAsLastSibling();
}

void ScreenWidget::List(const std::string& screenName, ScreenWidget* screen) {
    // Assigning replaces an entry left under this name by an earlier instance.
    Listed()[screenName] = screen;
}

ScreenWidget* ScreenWidget::Find(const std::string& screenName) {
    auto it = Listed().find(screenName);
    return it == Listed().end() ? nullptr : it->second.get();
}

bool ScreenWidget::ShowScreen(const std::string& screenName) {
    ScreenWidget* screen = Find(screenName);
    if (screen) screen->Show();
    return screen != nullptr;
}

bool ScreenWidget::HideScreen(const std::string& screenName) {
    ScreenWidget* screen = Find(screenName);
    if (screen) screen->Hide();
    return screen != nullptr;
}
