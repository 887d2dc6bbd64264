/*
 * Paints the main camera's view through SDL: it clears the output, has WorldGeometry build its
 * sorted polygons and sends them on in batches. Draw gathers corners and triangle indices in two
 * shared vectors, and Flush draws and empties them whenever the texture or blend mode changes and
 * once more at the end. Batches follow the polygon order and are never regrouped, because no depth
 * buffer would put a wrong order right.
 */
#include "app/render/WorldRenderer.hpp"

#include "app/render/FanTriangles.hpp"
#include "app/render/SdlColor.hpp"
#include "app/render/TextureCache.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/platform/Camera.hpp"

WorldRenderer::WorldRenderer(SDL_Renderer* renderer_, TextureCache& textures_)
    : renderer(renderer_), textures(textures_) {}

void WorldRenderer::Draw(int width, int height) {
    Camera* camera = Camera::main();
    SDL_Color sky = camera ? ToSdlColor(camera->backgroundColor) : SDL_Color{0, 0, 0, 255};
    SDL_SetRenderDrawColor(renderer, sky.r, sky.g, sky.b, 255);
    SDL_RenderClear(renderer);
    if (!camera) return;

    geometry_.Build(CameraView::Of(*camera, width, height), camera->backgroundColor,
                    camera->transform);
    const auto& vertices = geometry_.vertices();
    SDL_Texture* batchTexture = nullptr;
    bool batchBlended = false;
    for (const ScreenPolygon& polygon : geometry_.polygons()) {
        SDL_Texture* texture =
            polygon.texture < 0 ? nullptr : textures.Get(geometry_.texturePaths()[polygon.texture]);
        // A textured polygon is always blended, as its picture may have see-through pixels even
        // where the colour is opaque.
        bool blended = texture || polygon.color.a < 1.0f;
        if (texture != batchTexture || blended != batchBlended) {
            Flush(batchTexture, batchBlended);
            batchTexture = texture;
            batchBlended = blended;
        }
        SDL_Color color = ToSdlColor(polygon.color);
        // Indices count from the start of the batch, so the base is taken before this polygon's
        // corners go in.
        int first = static_cast<int>(batchVertices.size());
        for (int i = 0; i < polygon.vertexCount; ++i) {
            const ScreenVertex& v = vertices[polygon.firstVertex + i];
            batchVertices.push_back({{v.position.x, v.position.y}, color, {v.uv.x, v.uv.y}});
        }
        AppendFanTriangles(first, polygon.vertexCount, batchIndices);
    }
    Flush(batchTexture, batchBlended);
}

void WorldRenderer::Flush(SDL_Texture* texture, bool blended) {
    if (!batchIndices.empty()) {
        SDL_SetRenderDrawBlendMode(renderer, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer, texture, batchVertices.data(),
                           static_cast<int>(batchVertices.size()), batchIndices.data(),
                           static_cast<int>(batchIndices.size()));
    }
    batchVertices.clear();
    batchIndices.clear();
}
