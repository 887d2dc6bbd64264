#pragma once
// The panels shared by every scene (loading panel, top bar, message popup) belong to the
// menus and register themselves here when created, so the game state can drive them
// without depending on them. An empty slot means the panel is absent: the call is skipped.
#include <functional>
#include <string>

struct SharedPanels {
    using Action = std::function<void()>;
    using MessageAction =
        std::function<void(const std::string& title, const std::string& yesText, Action yesAction,
                           const std::string& noText, Action noAction)>;

    static inline Action showLoading;
    static inline Action hideTopBar;
    static inline Action refreshTopBar;
    static inline MessageAction showMessage;
    static inline Action hideMessage;

    static void ShowLoading() { Run(showLoading); }
    static void HideTopBar() { Run(hideTopBar); }
    static void RefreshTopBar() { Run(refreshTopBar); }
    static void HideMessage() { Run(hideMessage); }
    static void ShowMessage(const std::string& title, const std::string& yesText, Action yesAction,
                            const std::string& noText, Action noAction) {
        if (showMessage)
            showMessage(title, yesText, std::move(yesAction), noText, std::move(noAction));
    }
    // Empties every slot, for a panel set being torn down.
    static void Clear() {
        showLoading = hideTopBar = refreshTopBar = hideMessage = nullptr;
        showMessage = nullptr;
    }

  private:
    static void Run(const Action& action) {
        if (action) action();
    }
};
