#include "app/render/WorldPass.hpp"

#include "app/render/FrameSignature.hpp"
#include "app/render/SurfaceTextures.hpp"
#include "app/render/TextureCache.hpp"
#include "app/render/WarmUpList.hpp"
#include "app/render/WorldShaders.hpp"
#include "engine/core/Transform.hpp"
#include "engine/platform/Camera.hpp"

#include "app/render/GlApi.hpp"

#include <algorithm>
#include <cmath>

namespace {
// How far the part reaches from its centre: half the diagonal of its box.
float Reach(const PartRecord& p) {
    return 0.5f * std::sqrt(p.axes[0].sqrMagnitude() + p.axes[1].sqrMagnitude() +
                            p.axes[2].sqrMagnitude());
}

void SetColor(int location, Color c) {
    glUniform3f(location, c.r, c.g, c.b);
}

TriangleBatch::Vertex Corner(Vector3 p, float u, float v, Color c) {
    TriangleBatch::Vertex out{p.x, p.y, p.z, u, v, {}};
    TriangleBatch::PackColor(c.r, c.g, c.b, c.a, out.rgba);
    return out;
}

// Blending that leaves the framebuffer's alpha opaque, so read-back frames are too.
void BlendOver() {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}
void BlendAdd() {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}
} // namespace

WorldPass::WorldPass(TextureCache& textures_)
    : textures(textures_), lit(LitVertexShader, LitFragmentShader),
      effect(EffectVertexShader, EffectFragmentShader) {
    for (PartShape shape : {PartShape::Box, PartShape::Cylinder, PartShape::Sphere})
        meshes[static_cast<std::size_t>(shape)] = std::make_unique<ShapeMesh>(shape);
}

void WorldPass::Prepare(const std::vector<Camera*>& cameras, int width, int height) {
    viewCount = 0;
    for (const Camera* camera : cameras) {
        const Rect& r = camera->rect;
        const int x = static_cast<int>(std::lround(r.x * static_cast<float>(width)));
        const int y = static_cast<int>(std::lround(r.y * static_cast<float>(height)));
        const int w = static_cast<int>(std::lround(r.width * static_cast<float>(width)));
        const int h = static_cast<int>(std::lround(r.height * static_cast<float>(height)));
        if (w <= 0 || h <= 0) continue;
        if (views.size() <= viewCount) views.emplace_back();
        View& view = views[viewCount++];
        view.x = x;
        view.y = y;
        view.width = w;
        view.height = h;
        view.background = camera->backgroundColor;
        view.list.Build(*camera);
        view.eye = camera->transform->position();
        const float aspect = static_cast<float>(w) / static_cast<float>(h);
        const Matrix4 projection =
            camera->orthographic
                ? Matrix4::Orthographic(camera->orthographicSize, aspect, camera->nearClipPlane,
                                        camera->farClipPlane)
                : Matrix4::Perspective(camera->fieldOfView, aspect, camera->nearClipPlane,
                                       camera->farClipPlane);
        view.viewProjection = projection * Matrix4::View(view.eye, camera->transform->rotation());
    }
}

const WorldDrawList& WorldPass::drawList() const {
    static const WorldDrawList none;
    return viewCount > 0 ? views[viewCount - 1].list : none;
}

void WorldPass::Sign(FrameSignature& signature) const {
    signature.Add(static_cast<std::uint64_t>(viewCount));
    for (std::size_t i = 0; i < viewCount; ++i) {
        const View& view = views[i];
        const int box[4] = {view.x, view.y, view.width, view.height};
        signature.Add(box, sizeof box);
        signature.Add(view.background);
        signature.Add(view.viewProjection.data(), sizeof(float) * 16);
        view.list.Sign(signature);
    }
}

void WorldPass::Draw() {
    calls = 0;
    for (std::size_t i = 0; i < viewCount; ++i)
        Draw(views[i]);
}

void WorldPass::WarmUp(int width, int height) {
    View view;
    view.width = std::min(width, 64);
    view.height = std::min(height, 64);
    view.list = MakeWarmUpList();
    view.viewProjection =
        Matrix4::Perspective(60, 1, 0.1f, 100) * Matrix4::View({}, Quaternion::identity());
    Draw(view);
}

void WorldPass::Draw(View& view) {
    glViewport(view.x, view.y, view.width, view.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(view.x, view.y, view.width, view.height);
    const Color& sky = view.background;
    glClearColor(sky.r, sky.g, sky.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    current = &view.list;
    eye = view.eye;
    frustum = Frustum(view.viewProjection);
    const Matrix4& viewProjection = view.viewProjection;

    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    DrawPasses(DrawLayer::World, viewProjection);
    // A clear honours the depth write mask, which the see-through parts left off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawPasses(DrawLayer::InHand, viewProjection);

    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void WorldPass::DrawPasses(DrawLayer layer, const Matrix4& viewProjection) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    UseLitProgram(viewProjection);
    DrawParts(layer, false);
    glDepthMask(GL_FALSE);
    if (layer == DrawLayer::World) DrawShadows(viewProjection);
    BlendOver();
    UseLitProgram(viewProjection);
    DrawParts(layer, true);
    DrawQuads(layer, viewProjection);
}

void WorldPass::UseLitProgram(const Matrix4& viewProjection) {
    const LightingRecord& l = current->lighting;
    lit.Use();
    glUniformMatrix4fv(lit.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.data());
    glUniform1i(lit.Uniform("uTexture"), 0);
    glUniform3f(lit.Uniform("uEye"), eye.x, eye.y, eye.z);
    glUniform3f(lit.Uniform("uTowardsSun"), l.towardsSun.x, l.towardsSun.y, l.towardsSun.z);
    SetColor(lit.Uniform("uSunColor"), l.sun);
    SetColor(lit.Uniform("uSky"), l.sky);
    SetColor(lit.Uniform("uGround"), l.ground);
    glUniform1f(lit.Uniform("uSpecular"), l.specular);
    SetColor(lit.Uniform("uFogColor"), l.fog);
    glUniform2f(lit.Uniform("uFog"), l.fogStart, l.fogEnd);
    float positions[WorldDrawList::MaxLights * 3] = {}, colors[WorldDrawList::MaxLights * 3] = {};
    float ranges[WorldDrawList::MaxLights] = {};
    int count = static_cast<int>(current->lights.size());
    for (int i = 0; i < count; ++i) {
        const LightRecord& light = current->lights[static_cast<std::size_t>(i)];
        const float p[3] = {light.position.x, light.position.y, light.position.z};
        const float c[3] = {light.color.r * light.intensity, light.color.g * light.intensity,
                            light.color.b * light.intensity};
        std::copy(p, p + 3, positions + i * 3);
        std::copy(c, c + 3, colors + i * 3);
        ranges[i] = light.range;
    }
    glUniform1i(lit.Uniform("uLightCount"), count);
    glUniform3fv(lit.Uniform("uLightPosition"), WorldDrawList::MaxLights, positions);
    glUniform3fv(lit.Uniform("uLightColor"), WorldDrawList::MaxLights, colors);
    glUniform1fv(lit.Uniform("uLightRange"), WorldDrawList::MaxLights, ranges);
}

void WorldPass::DrawParts(DrawLayer layer, bool seeThrough) {
    const auto& parts = current->parts;
    order.clear();
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i].layer == layer && (parts[i].color.a < 1.0f) == seeThrough &&
            frustum.Touches(parts[i].center, Reach(parts[i])))
            order.push_back(static_cast<int>(i));
    auto distance = [&](int i) {
        return (parts[static_cast<std::size_t>(i)].center - eye).sqrMagnitude();
    };
    if (seeThrough) {
        // Far to near, so each blends over what is behind it.
        std::sort(order.begin(), order.end(),
                  [&](int a, int b) { return distance(a) > distance(b); });
    } else {
        // One draw per shape and surface; near to far inside it, so hidden pixels are skipped.
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            const PartRecord &pa = parts[static_cast<std::size_t>(a)],
                             &pb = parts[static_cast<std::size_t>(b)];
            if (pa.shape != pb.shape) return pa.shape < pb.shape;
            if (pa.surface != pb.surface) return pa.surface < pb.surface;
            return distance(a) < distance(b);
        });
    }
    std::size_t run = 0;
    while (run < order.size()) {
        const PartRecord& first = parts[static_cast<std::size_t>(order[run])];
        instances.clear();
        std::size_t end = run;
        for (; end < order.size(); ++end) {
            const PartRecord& p = parts[static_cast<std::size_t>(order[end])];
            if (p.shape != first.shape || p.surface != first.surface) break;
            ShapeMesh::Instance in{};
            for (int k = 0; k < 3; ++k) {
                in.axes[k * 3] = p.axes[k].x;
                in.axes[k * 3 + 1] = p.axes[k].y;
                in.axes[k * 3 + 2] = p.axes[k].z;
            }
            in.center[0] = p.center.x;
            in.center[1] = p.center.y;
            in.center[2] = p.center.z;
            in.color[0] = p.color.r;
            in.color[1] = p.color.g;
            in.color[2] = p.color.b;
            in.color[3] = p.color.a;
            in.repeatsPerMetre = 1.0f / p.tileMetres;
            in.unlit = p.unlit ? 1.0f : 0.0f;
            in.lightsReach = LightsReach(p) ? 1.0f : 0.0f;
            instances.push_back(in);
        }
        std::string path = SurfaceTexturePath(first.surface);
        const GlTexture* texture =
            path.empty() ? nullptr : textures.Get(path, TextureCache::Wrap::Repeat);
        BindTexture(texture ? texture->id : textures.White().id);
        meshes[static_cast<std::size_t>(first.shape)]->Draw(instances);
        ++calls;
        run = end;
    }
}

bool WorldPass::LightsReach(const PartRecord& part) const {
    const float reach = Reach(part);
    for (const LightRecord& light : current->lights)
        if ((light.position - part.center).magnitude() < reach + light.range) return true;
    return false;
}

void WorldPass::UseEffectProgram(const Matrix4& viewProjection, bool additive) {
    effect.Use();
    glUniformMatrix4fv(effect.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.data());
    glUniform3f(effect.Uniform("uEye"), eye.x, eye.y, eye.z);
    glUniform1i(effect.Uniform("uTexture"), 0);
    SetColor(effect.Uniform("uFogColor"), current->lighting.fog);
    glUniform2f(effect.Uniform("uFog"), current->lighting.fogStart, current->lighting.fogEnd);
    glUniform1f(effect.Uniform("uAdditive"), additive ? 1.0f : 0.0f);
    if (additive)
        BlendAdd();
    else
        BlendOver();
}

void WorldPass::DrawShadows(const Matrix4& viewProjection) {
    if (current->shadows.empty()) return;
    UseEffectProgram(viewProjection, false);
    // Pulled towards the eye in depth, so the ground it lies on never hides it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -2);
    for (const ShadowRecord& s : current->shadows) {
        Color c{0, 0, 0, s.strength};
        Vector3 x{s.radius, 0, 0}, z{0, 0, s.radius};
        Vector3 p = s.center + Vector3(0, 0.01f, 0);
        batch.AddQuad(Corner(p - x - z, 0, 0, c), Corner(p - x + z, 0, 1, c),
                      Corner(p + x + z, 1, 1, c), Corner(p + x - z, 1, 0, c));
    }
    batch.Flush(textures.SoftDisc().id);
    ++calls;
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldPass::DrawQuads(DrawLayer layer, const Matrix4& viewProjection) {
    const auto& quads = current->quads;
    order.clear();
    for (std::size_t i = 0; i < quads.size(); ++i)
        if (quads[i].layer == layer) order.push_back(static_cast<int>(i));
    if (order.empty()) return;
    auto distance = [&](int i) {
        return (quads[static_cast<std::size_t>(i)].center - eye).sqrMagnitude();
    };
    // What covers goes far to near; what adds light needs no order and comes last.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        bool addA = quads[static_cast<std::size_t>(a)].additive,
             addB = quads[static_cast<std::size_t>(b)].additive;
        if (addA != addB) return addB;
        return distance(a) > distance(b);
    });
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -2);
    unsigned boundTexture = 0;
    bool boundAdditive = false, started = false;
    for (int i : order) {
        const QuadRecord& q = quads[static_cast<std::size_t>(i)];
        const GlTexture* picture = q.spritePath.empty() ? nullptr : textures.Get(q.spritePath);
        unsigned texture = picture ? picture->id : textures.White().id;
        if (!started || texture != boundTexture || q.additive != boundAdditive) {
            if (started) {
                batch.Flush(boundTexture);
                ++calls;
            }
            if (!started || q.additive != boundAdditive)
                UseEffectProgram(viewProjection, q.additive);
            boundTexture = texture;
            boundAdditive = q.additive;
            started = true;
        }
        batch.AddQuad(Corner(q.center - q.right + q.up, 0, 0, q.color),
                      Corner(q.center + q.right + q.up, 1, 0, q.color),
                      Corner(q.center + q.right - q.up, 1, 1, q.color),
                      Corner(q.center - q.right - q.up, 0, 1, q.color));
    }
    batch.Flush(boundTexture);
    ++calls;
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
}

void WorldPass::BindTexture(unsigned id) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, id);
}
