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
EM_JS(int, PageTouchScreen, (), {
    return window.matchMedia && window.matchMedia("(pointer: coarse)").matches ? 1 : 0;
});
EM_JS(void, PageEnded, (const char* message), { Module.tarnvale.ended(UTF8ToString(message)); });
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

bool PointerLocked() {
    EmscriptenPointerlockChangeEvent status{};
    return emscripten_get_pointerlock_status(&status) == EMSCRIPTEN_RESULT_SUCCESS &&
           status.isActive;
}

void FirstFrameDrawn() {
    PageFirstFrameDrawn();
}

void Ended(const std::string& message) {
    PageEnded(message.c_str());
}
} // namespace BrowserPage
