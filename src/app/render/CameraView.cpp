#include "app/render/CameraView.hpp"

#include "engine/core/Transform.hpp"
#include "engine/platform/Camera.hpp"

#include <cmath>

namespace {
// How far past the view's edges polygons are kept before they are cut.
constexpr float GuardBand = 1.5f;

// A plane in camera space: points with Dot(normal, p) + offset >= 0 are inside.
struct Plane {
    Vector3 normal;
    float offset;
    float Distance(Vector3 p) const { return Vector3::Dot(normal, p) + offset; }
};

// Where edge ab crosses the plane. Computed from the inside end whichever way round the
// edge is walked, so two polygons sharing the edge get the very same point.
ClipVertex Crossing(const ClipVertex& a, float da, const ClipVertex& b, float db) {
    if (da < 0) return Crossing(b, db, a, da);
    float t = da / (da - db);
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t};
}

ClipPolygon ClipAgainst(const ClipPolygon& in, const Plane& plane) {
    ClipPolygon out;
    for (int i = 0; i < in.count; ++i) {
        const ClipVertex& a = in.vertices[i];
        const ClipVertex& b = in.vertices[(i + 1) % in.count];
        float da = plane.Distance(a.position), db = plane.Distance(b.position);
        if (da >= 0) out.Add(a);
        if ((da >= 0) != (db >= 0)) out.Add(Crossing(a, da, b, db));
    }
    return out;
}
} // namespace

CameraView::CameraView(Vector3 eye, Quaternion rotation, float verticalFovDegrees, float nearPlane,
                       float farPlane, Rect viewport)
    : eye_(eye), toCamera(Quaternion::Inverse(rotation)), near_(nearPlane), far_(farPlane) {
    float slope = std::tan(verticalFovDegrees * 0.5f * Mathf::Deg2Rad);
    focal = viewport.height * 0.5f / slope;
    centerX = viewport.x + viewport.width * 0.5f;
    centerY = viewport.y + viewport.height * 0.5f;
    slopeY = slope * GuardBand;
    slopeX = viewport.width * 0.5f / focal * GuardBand;
}

CameraView CameraView::Of(const Camera& camera, int width, int height) {
    const Rect& r = camera.rect;
    // Camera rects count from the bottom; SDL pixels from the top.
    Rect viewport{r.x * width, (1 - r.y - r.height) * height, r.width * width, r.height * height};
    return CameraView(camera.transform->position(), camera.transform->rotation(),
                      camera.fieldOfView, camera.nearClipPlane, camera.farClipPlane, viewport);
}

Vector3 CameraView::ToCameraSpace(Vector3 world) const {
    return toCamera * (world - eye_);
}

Vector3 CameraView::ToCameraSpaceDirection(Vector3 world) const {
    return toCamera * world;
}

Vector2 CameraView::Project(Vector3 p) const {
    return {centerX + p.x * focal / p.z, centerY - p.y * focal / p.z};
}

ClipPolygon CameraView::Clip(const ClipPolygon& polygon) const {
    const Plane planes[] = {
        {{0, 0, 1}, -near_}, {{0, 0, -1}, far_},   {{-1, 0, slopeX}, 0},
        {{1, 0, slopeX}, 0}, {{0, -1, slopeY}, 0}, {{0, 1, slopeY}, 0},
    };
    ClipPolygon result = polygon;
    for (const Plane& plane : planes) {
        if (result.count < 3) return {};
        result = ClipAgainst(result, plane);
    }
    return result.count < 3 ? ClipPolygon{} : result;
}

bool FacesCamera(Vector3 cameraSpacePoint, Vector3 cameraSpaceNormal) {
    // The camera sits at the origin of its own space.
    return Vector3::Dot(cameraSpaceNormal, -cameraSpacePoint) > 0;
}
