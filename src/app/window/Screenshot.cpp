#include "app/window/Screenshot.hpp"

#include "app/render/FrameRenderer.hpp"
#include "app/render/ImageFile.hpp"
#include "engine/platform/Debug.hpp"

#include <ctime>
#include <vector>

void SaveScreenshot(int width, int height, const std::string& folder) {
    std::vector<std::uint8_t> pixels = ReadFramebuffer(width, height);
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::string path = folder + "/screenshot-" + stamp + ".png";
    if (std::string failure = SavePng(path, width, height, pixels.data(), width * 4);
        !failure.empty())
        Debug::LogError("Screenshot failed: " + failure);
    else
        Debug::Log("Screenshot saved to " + path);
}
