#pragma once
// The picture a surface is textured with: assets/Textures/<Name>.png. Painted has none.
#include "engine/platform/Renderers.hpp"

#include "engine/platform/PicturePath.hpp"

const PicturePath& SurfaceTexturePath(Surface surface);
