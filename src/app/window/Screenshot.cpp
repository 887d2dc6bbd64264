/*
 * Reads the drawn frame back and writes it to a new PNG in the given folder.
 */
#include "app/window/Screenshot.hpp"

#include "app/render/FrameRenderer.hpp"
#include "app/render/ImageFile.hpp"
#include "engine/platform/Debug.hpp"

#include <vector>

void SaveScreenshot(int width, int height, const std::string& folder) {
    std::vector<std::uint8_t> pixels = ReadFramebuffer(width, height);
    std::string path;
    // An empty string means success. Four bytes a pixel make a row of 1280 pixels 5120 bytes.
    if (std::string failure =
            SaveNewPng(folder, "screenshot-", {width, height, pixels.data(), width * 4}, path);
        !failure.empty())
        Debug::LogError("Screenshot failed: " + failure);
    else
        Debug::Log("Screenshot saved to " + path);
}
