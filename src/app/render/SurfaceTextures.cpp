/*
 * Maps each surface to the resource path of its picture, without extension, with empty text for
 * none.
 */
#include "app/render/SurfaceTextures.hpp"

std::string SurfaceTexturePath(Surface surface) {
    switch (surface) {
    case Surface::Painted:
        return "";
    case Surface::Concrete:
        return "Textures/Concrete";
    case Surface::Brick:
        return "Textures/Brick";
    case Surface::Crate:
        return "Textures/Crate";
    case Surface::Sand:
        return "Textures/Sand";
    case Surface::Metal:
        return "Textures/Metal";
    case Surface::Grass:
        return "Textures/Grass";
    case Surface::Snow:
        return "Textures/Snow";
    case Surface::Asphalt:
        return "Textures/Asphalt";
    }
    // Reached only by a value outside the enum; without a default, compilers can warn of an
    // unhandled surface.
    return "";
}
