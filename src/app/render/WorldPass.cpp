/*
 * Turns cameras into OpenGL draws of the 3D world. Prepare makes a View of each camera with a
 * non-empty rectangle, and Draw, Sign, FillsFramebuffer and drawList work from those views until
 * the next Prepare. Within a view, solid parts go first and write depth, and what blends is then
 * tested against it without writing any. The drawing helpers share current, drawing, eye and
 * frustum, set at the start of Draw(View&), and reuse order, reached and instances as scratch
 * room, so they work only inside that call.
 */
#include "app/render/WorldPass.hpp"

#include "app/render/FrameSignature.hpp"
#include "app/render/SurfaceTextures.hpp"
#include "app/render/TextureCache.hpp"
#include "app/render/WarmUpList.hpp"
#include "engine/core/Transform.hpp"
#include "engine/platform/Camera.hpp"

#include "app/render/GlApi.hpp"

#include <algorithm>
#include <cmath>

namespace {
// How far the part reaches from its centre: half the diagonal of its box.
float Reach(const PartRecord& p) {
    // With perpendicular axes 2, 3 and 6 long this gives 0.5 * sqrt(4 + 9 + 36) = 3.5, the radius
    // the frustum test uses whichever way the part is turned.
    return 0.5f * std::sqrt(p.axes[0].sqrMagnitude() + p.axes[1].sqrMagnitude() +
                            p.axes[2].sqrMagnitude());
}

TriangleBatch::Vertex Corner(Vector3 p, float u, float v, Color c) {
    TriangleBatch::Vertex out{p.x, p.y, p.z, u, v, {}};
    TriangleBatch::PackColor(c.r, c.g, c.b, c.a, out.rgba);
    return out;
}

// The slice of the depth range what the camera carries is drawn in, before the world's.
constexpr float InHandDepth = 1.0f / 64;

void SetDepthRange(float nearest, float farthest) {
#ifndef __EMSCRIPTEN__
    // Desktop GL before 4.1 has only the double form.
    if (GlIsDesktop()) {
        glDepthRange(nearest, farthest);
        return;
    }
#endif
    glDepthRangef(nearest, farthest);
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

WorldPass::WorldPass(TextureCache& textures_) : textures(textures_) {
    for (PartShape shape : {PartShape::Box, PartShape::Cylinder, PartShape::Sphere})
        meshes[static_cast<std::size_t>(shape)] = std::make_unique<ShapeMesh>(shape);
}

void WorldPass::Prepare(const std::vector<Camera*>& cameras, int width, int height) {
    viewCount = 0;
    for (const Camera* camera : cameras) {
        const Rect& r = camera->rect;
        // The rectangle is in fractions of the framebuffer: x 0.5 and width 0.5 of 1280 pixels
        // give 640 and 640. y reaches glViewport unflipped, so it counts from the bottom edge.
        const int x = static_cast<int>(std::lround(r.x * static_cast<float>(width)));
        const int y = static_cast<int>(std::lround(r.y * static_cast<float>(height)));
        const int w = static_cast<int>(std::lround(r.width * static_cast<float>(width)));
        const int h = static_cast<int>(std::lround(r.height * static_cast<float>(height)));
        // Also keeps h from being zero in the aspect ratio below.
        if (w <= 0 || h <= 0) continue;
        if (views.size() <= viewCount) views.emplace_back();
        // A slot kept from an earlier frame still holds that frame's values, so every field of
        // View has to be written here.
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

bool WorldPass::FillsFramebuffer(int width, int height) const {
    for (std::size_t i = 0; i < viewCount; ++i)
        if (views[i].x <= 0 && views[i].y <= 0 && views[i].x + views[i].width >= width &&
            views[i].y + views[i].height >= height)
            return true;
    return false;
}

const WorldDrawList& WorldPass::drawList() const {
    // An empty list that outlives the call, so there is something to refer to when no camera was
    // prepared. Otherwise the reference points into views, and the next Prepare may overwrite or
    // move it.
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

// Runs the ordinary drawing path on a made-up view of at most 64 x 64 pixels, with as many copies
// of the list's first light as each program size adds. at(0) throws when the list has no light.
void WorldPass::WarmUp(int width, int height) {
    View view;
    view.width = std::min(width, 64);
    view.height = std::min(height, 64);
    view.list = MakeWarmUpList();
    view.viewProjection =
        Matrix4::Perspective(60, 1, 0.1f, 100) * Matrix4::View({}, Quaternion::identity());
    // Once for each number of lights the programs add.
    const LightRecord light = view.list.lights.at(0);
    for (int lights : ProgramLights) {
        if (lights == 0) continue;
        view.list.lights.assign(static_cast<std::size_t>(lights), light);
        Draw(view);
    }
}

void WorldPass::Draw(View& view) {
    glViewport(view.x, view.y, view.width, view.height);
    // glClear ignores the viewport but obeys the scissor box, so without this each view would wipe
    // the ones drawn before it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(view.x, view.y, view.width, view.height);
    const Color& sky = view.background;
    glClearColor(sky.r, sky.g, sky.b, 1);
    // glClear skips the depth buffer while depth writes are masked off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    drawing = &view;
    current = &view.list;
    // Starts from 0 and is raised before any drawing, so a LitSlot whose setForView is still 0
    // never counts as up to date.
    ++viewsDrawn;
    eye = view.eye;
    frustum = Frustum(view.viewProjection);
    effect.SetView(view.viewProjection, eye, view.list.lighting);

    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // What the camera carries takes the nearest slice of the depth range, so walls never cut
    // through it. Its solid parts come first, so the world's pixels behind them are never
    // shaded; what it has that blends comes last, over the world's.
    SetDepthRange(0, InHandDepth);
    DrawSolid(DrawLayer::InHand);
    SetDepthRange(InHandDepth, 1);
    DrawSolid(DrawLayer::World);
    DrawBlended(DrawLayer::World);
    SetDepthRange(0, InHandDepth);
    DrawBlended(DrawLayer::InHand);
    SetDepthRange(0, 1);

    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void WorldPass::DrawSolid(DrawLayer layer) {
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawParts(layer, false);
}

void WorldPass::DrawBlended(DrawLayer layer) {
    glDepthMask(GL_FALSE);
    if (layer == DrawLayer::World) DrawShadows();
    // DrawShadows returns early when there are none, so the blend mode cannot be left to it.
    BlendOver();
    DrawParts(layer, true);
    DrawQuads(layer);
}

// Picks the layer's visible parts, sorts them, then cuts the sorted order into runs that share
// shape, surface and light reach, each handed to its mesh in one go.
void WorldPass::DrawParts(DrawLayer layer, bool seeThrough) {
    const auto& parts = current->parts;
    order.clear();
    // Entries of parts that fail the test below may be stale from an earlier call; lookups go
    // through order, which holds only parts that passed.
    reached.resize(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i].layer == layer && (parts[i].color.a < 1.0f) == seeThrough &&
            frustum.Touches(parts[i].center, Reach(parts[i]))) {
            order.push_back(static_cast<int>(i));
            reached[i] = LightsReach(parts[i]);
        }
    auto distance = [&](int i) {
        return (parts[static_cast<std::size_t>(i)].center - eye).sqrMagnitude();
    };
    auto lit = [&](int i) -> bool { return reached[static_cast<std::size_t>(i)]; };
    if (seeThrough) {
        // Far to near, so each blends over what is behind it.
        std::sort(order.begin(), order.end(),
                  [&](int a, int b) { return distance(a) > distance(b); });
    } else {
        // One draw per shape, surface and program; near to far inside it, so hidden pixels are
        // skipped.
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            const PartRecord &pa = parts[static_cast<std::size_t>(a)],
                             &pb = parts[static_cast<std::size_t>(b)];
            if (pa.shape != pb.shape) return pa.shape < pb.shape;
            if (pa.surface != pb.surface) return pa.surface < pb.surface;
            // Puts parts no light reaches before the others: lit(b) is true here exactly when no
            // light reaches a.
            if (lit(a) != lit(b)) return lit(b);
            return distance(a) < distance(b);
        });
    }
    std::size_t run = 0;
    // Only neighbours merge, so the sorted order holds. See-through parts box, box, sphere, box of
    // one surface and equal light reach make three draws, not two.
    while (run < order.size()) {
        const PartRecord& first = parts[static_cast<std::size_t>(order[run])];
        const bool lightsReach = lit(order[run]);
        instances.clear();
        std::size_t end = run;
        for (; end < order.size(); ++end) {
            const PartRecord& p = parts[static_cast<std::size_t>(order[end])];
            if (p.shape != first.shape || p.surface != first.surface ||
                lit(order[end]) != lightsReach)
                break;
            ShapeMesh::Instance in{};
            for (int k = 0; k < 3; ++k) {
                // Axis k fills floats 3k to 3k + 2 with no gaps, then come centre, colour and
                // surface. The shader's ThisPart unpacks this exact layout, taking axisY from the
                // last float of one vec4 and the first two of the next.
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
            // tileMetres must not be zero. A 2 metre tile gives 0.5, so a 6 metre edge shows the
            // picture three times.
            in.repeatsPerMetre = 1.0f / p.tileMetres;
            in.unlit = p.unlit ? 1.0f : 0.0f;
            instances.push_back(in);
        }
        const GlTexture* texture =
            textures.Get(SurfaceTexturePath(first.surface), TextureCache::Wrap::Repeat);
        BindTexture(texture ? texture->id : textures.White().id);
        ProgramFor(first.shape, lightsReach).Use();
        meshes[static_cast<std::size_t>(first.shape)]->Draw(instances);
        ++calls;
        run = end;
    }
}

int WorldPass::litProgramsMade() const {
    return static_cast<int>(
        std::count_if(litPrograms.begin(), litPrograms.end(),
                      [](const LitSlot& slot) { return slot.program != nullptr; }));
}

LitProgram& WorldPass::ProgramFor(PartShape shape, bool lightsReach) {
    const bool flat = shape == PartShape::Box;
    // The first program with room for the view's lights.
    const int inView = lightsReach ? static_cast<int>(std::min<std::size_t>(
                                         current->lights.size(), WorldDrawList::MaxLights))
                                   : 0;
    // lower_bound finds the smallest entry that is not below inView: 1 gives index 1, 2 gives the
    // last. The clamp to MaxLights keeps it from running off the end. A smooth shape adds 3, so a
    // sphere under two lights uses slot 5.
    const auto which = static_cast<std::size_t>(
        std::lower_bound(ProgramLights.begin(), ProgramLights.end(), inView) -
        ProgramLights.begin());
    LitSlot& slot = litPrograms[(flat ? 0 : ProgramLights.size()) + which];
    if (!slot.program)
        slot.program = std::make_unique<LitProgram>(
            flat ? LitProgram::Kind::Flat : LitProgram::Kind::Smooth, ProgramLights[which]);
    // Uniform values stay with their program, so one upload per view is enough however many runs
    // use it.
    if (slot.setForView != viewsDrawn) {
        slot.program->SetView(drawing->viewProjection, eye, *current);
        slot.setForView = viewsDrawn;
    }
    return *slot.program;
}

bool WorldPass::LightsReach(const PartRecord& part) const {
    return std::any_of(current->lights.begin(), current->lights.end(),
                       [&](const LightRecord& light) { return Reaches(light, part); });
}

// The shader's switch and the blend mode must agree: additive pixels fade to black in fog,
// covering ones to the fog colour.
void WorldPass::UseEffectProgram(bool additive) {
    effect.Use(additive);
    if (additive)
        BlendAdd();
    else
        BlendOver();
}

void WorldPass::DrawShadows() {
    if (current->shadows.empty()) return;
    UseEffectProgram(false);
    // Pulled towards the eye in depth, so the ground it lies on never hides it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -2);
    for (const ShadowRecord& s : current->shadows) {
        Color c{0, 0, 0, s.strength};
        // x and z span a level square 2 * radius wide, so radius 0.5 covers one metre by one. It
        // stays level whatever the ground's slope.
        Vector3 x{s.radius, 0, 0}, z{0, 0, s.radius};
        Vector3 p = s.center + Vector3(0, 0.01f, 0);
        // Culling is still on here, unlike in DrawQuads, so the corner order decides from which
        // side the shadow shows.
        batch.AddQuad(Corner(p - x - z, 0, 0, c), Corner(p - x + z, 0, 1, c),
                      Corner(p + x + z, 1, 1, c), Corner(p + x - z, 1, 0, c));
    }
    batch.Flush(textures.SoftDisc().id);
    ++calls;
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldPass::DrawQuads(DrawLayer layer) {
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
    // Quads show from both sides; culling is turned back on at the end for the in-hand parts drawn
    // next.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -2);
    unsigned boundTexture = 0;
    bool boundAdditive = false, started = false;
    for (int i : order) {
        const QuadRecord& q = quads[static_cast<std::size_t>(i)];
        const GlTexture* picture = textures.Get(q.spritePath);
        unsigned texture = picture ? picture->id : textures.White().id;
        if (!started || texture != boundTexture || q.additive != boundAdditive) {
            if (started) {
                // The queued quads belong to the old texture and blend mode, so they are drawn
                // before either changes. Quads with textures A, A, B and then an additive B take
                // three flushes, counting the one after the loop.
                batch.Flush(boundTexture);
                ++calls;
            }
            if (!started || q.additive != boundAdditive) UseEffectProgram(q.additive);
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
