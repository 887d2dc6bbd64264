/*
 * Turns a surface into the picture it is drawn with, using the enum's value as an index into a
 * table built on the first call.
 */
#include "app/render/SurfaceTextures.hpp"

#include <array>

const PicturePath& SurfaceTexturePath(Surface surface) {
    // In the order of Surface; numbered once.
    static const std::array<PicturePath, 9> paths = {
        PicturePath(""),
        PicturePath("Textures/Concrete"),
        PicturePath("Textures/Brick"),
        PicturePath("Textures/Crate"),
        PicturePath("Textures/Sand"),
        PicturePath("Textures/Metal"),
        PicturePath("Textures/Grass"),
        PicturePath("Textures/Snow"),
        PicturePath("Textures/Asphalt"),
    };
    // at() throws for a value past the table's end.
    return paths.at(static_cast<std::size_t>(surface));
}
