/*
 * Carries the game's calls to the web page and the page's answers back. The EM_JS functions hold
 * the JavaScript, and the BrowserPage functions wrap them, turning strings into C pointers and 0
 * or 1 into bool. Calls that go through Module.tarnvale need the page to have set that object up
 * first. Full screen changes and refusals meet in its fullscreenChanged flag, which stays set
 * until the game takes it.
 */
#include "app/web/BrowserPage.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

namespace {
// clang-format off
EM_JS(int, PageStorageRefused, (), { return Module.tarnvale.storageRefused ? 1 : 0; });
EM_JS(void, PageSaveStorage, (), { Module.tarnvale.saveStorage(); });
EM_JS(void, PageOpenTab, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});
EM_JS(void, PageFirstFrameDrawn, (), { Module.tarnvale.firstFrameDrawn(); });
EM_JS(void, PageMenuFrameDrawn, (), { Module.tarnvale.menuFrameDrawn(); });
// Where matchMedia is missing the answer is 0, as for a mouse.
EM_JS(int, PageTouchScreen, (), {
    return window.matchMedia && window.matchMedia("(pointer: coarse)").matches ? 1 : 0;
});
EM_JS(int, PageAskingToTurn, (), { return Module.tarnvale.askingToTurn() ? 1 : 0; });
EM_JS(void, PageEnded, (const char* message), { Module.tarnvale.ended(UTF8ToString(message)); });
// Browsers grant full screen for a few seconds after a tap or a key; a refusal is told once.
EM_JS(void, PageAskFullscreen, (int on), {
    var page = Module.tarnvale;
    if (on && !document.fullscreenElement) {
        // A missing requestFullscreen becomes a rejected promise, so it ends in the same catch as
        // a refusal.
        var asked = document.documentElement.requestFullscreen
            ? document.documentElement.requestFullscreen({ navigationUI: "hide" })
            : Promise.reject(new Error("this browser has no full screen"));
        asked.catch(function (e) {
            console.warn("No full screen:", e.message);
            // A refused request changes nothing on the page, so no fullscreenchange event would
            // set this.
            page.fullscreenChanged = true;
        });
    } else if (!on && document.fullscreenElement) {
        document.exitFullscreen().catch(function () {});
    }
});
EM_JS(int, PageFullscreen, (), { return document.fullscreenElement ? 1 : 0; });
// Every change is counted as it comes, so a full screen taken and left between two frames is
// not missed.
EM_JS(int, PageTakeFullscreenChange, (), {
    var page = Module.tarnvale;
    if (!page.watchingFullscreen) {
        // Set once, or each call would add another listener.
        page.watchingFullscreen = true;
        document.addEventListener("fullscreenchange", function () { page.fullscreenChanged = true; });
    }
    var changed = page.fullscreenChanged ? 1 : 0;
    page.fullscreenChanged = false;
    return changed;
});
// clang-format on
} // namespace

namespace BrowserPage {
bool StorageRefused() {
    return PageStorageRefused() != 0;
}

void SaveStorage() {
    PageSaveStorage();
}

void OpenTab(const std::string& url) {
    PageOpenTab(url.c_str());
}

bool TouchScreen() {
    return PageTouchScreen() != 0;
}

bool AskingToTurn() {
    return PageAskingToTurn() != 0;
}

// A failed query counts as not locked.
bool PointerLocked() {
    EmscriptenPointerlockChangeEvent status{};
    return emscripten_get_pointerlock_status(&status) == EMSCRIPTEN_RESULT_SUCCESS &&
           status.isActive;
}

void FirstFrameDrawn() {
    PageFirstFrameDrawn();
}

void AskFullscreen(bool on) {
    PageAskFullscreen(on ? 1 : 0);
}

bool Fullscreen() {
    return PageFullscreen() != 0;
}

// Taking and leaving between two calls gives a single true, so Fullscreen() tells where it ended.
bool TakeFullscreenChange() {
    return PageTakeFullscreenChange() != 0;
}

void MenuFrameDrawn() {
    PageMenuFrameDrawn();
}

// UTF8ToString copies the text during the call, so the pointer need not outlive it.
void Ended(const std::string& message) {
    PageEnded(message.c_str());
}
} // namespace BrowserPage
