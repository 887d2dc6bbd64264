#include "app/window/Screenshot.hpp"

#include "app/render/ImageFile.hpp"
#include "engine/platform/Debug.hpp"

#include <SDL.h>

#include <ctime>
#include <vector>

void SaveScreenshot(SDL_Renderer* renderer, const std::string& folder) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) !=
        0) {
        Debug::LogError(std::string("Screenshot failed: ") + SDL_GetError());
        return;
    }
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::string path = folder + "/screenshot-" + stamp + ".png";
    if (std::string failure = SavePng(path, w, h, pixels.data(), w * 4); !failure.empty())
        Debug::LogError("Screenshot failed: " + failure);
    else
        Debug::Log("Screenshot saved to " + path);
}
