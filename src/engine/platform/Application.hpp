#pragma once
// What the game asks of the application around it: open an address, quit, who it is and
// where its data lives.
#include <functional>
#include <string>
#include <vector>

class Application {
  public:
    // Every address the game asked to open, in order, whether it was opened or not.
    static inline std::vector<std::string> requestedUrls;
    // Installed by the app (the desktop's opener, run with an argument vector). Only https:
    // and mailto: addresses reach it.
    static inline std::function<void(const std::string& url)> urlOpener;
    static void OpenURL(const std::string& url);
    static bool IsOpenableUrl(const std::string& url);

    // Set by Quit; the app's loop reads it and ends the run.
    static inline bool quitRequested = false;
    static inline std::function<void()> onQuitRequested;
    static void Quit();

    static const std::string& identifier();
    static constexpr bool isEditor = false;
    // The data folder (see DataFolder), set by the app at start.
    static inline std::string persistentDataPath;
};
