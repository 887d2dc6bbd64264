#include "app/render/ImageFile.hpp"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

std::string SavePng(const std::string& path, int width, int height, const std::uint8_t* rgba,
                    int stride) {
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba, stride))
        return "could not write " + path;
    return "";
}
