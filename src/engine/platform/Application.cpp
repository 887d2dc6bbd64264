/*
 * Records each request in a static member first, then passes it to a hook if the app installed
 * one. With no hook, only the record remains.
 */
#include "engine/platform/Application.hpp"

#include "engine/platform/Debug.hpp"
#include "engine/platform/Settings.hpp"

#include <algorithm>
#include <cctype>

bool Application::IsOpenableUrl(const std::string& url) {
    auto startsWith = [&](const std::string& scheme) {
        // The size test must come first, since std::equal reads as many characters of url as the
        // scheme has. "HTTPS:" matches because url is lowercased.
        return url.size() >= scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return startsWith("https:") || startsWith("mailto:");
}

void Application::OpenURL(const std::string& url) {
    requestedUrls.push_back(url);
    if (!IsOpenableUrl(url)) {
        Debug::Log("Not opening \"" + url + "\": only https: and mailto: addresses are opened");
        return;
    }
    if (urlOpener) urlOpener(url);
}

void Application::Quit() {
    quitRequested = true;
    if (onQuitRequested) onQuitRequested();
}

const std::string& Application::identifier() {
    return Settings::Current().applicationIdentifier;
}
