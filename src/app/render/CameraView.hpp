#pragma once
// What drawing needs of a camera: camera space, the projection to window pixels (origin
// top-left, as SDL draws) and the volume a polygon is clipped to. SDL-free so the math is
// tested on its own.
#include "engine/core/Math.hpp"

#include <array>

class Camera;

// A polygon corner in camera space (x right, y up, z forward) with its texture coordinate.
struct ClipVertex {
    Vector3 position;
    Vector2 uv;
};

// A convex polygon small enough to live on the stack: a quad clipped by the six planes of
// the view volume gains at most one corner per plane.
struct ClipPolygon {
    static constexpr int Capacity = 12;
    std::array<ClipVertex, Capacity> vertices;
    int count = 0;
    void Add(ClipVertex v) {
        if (count < Capacity) vertices[count++] = v;
    }
};

class CameraView {
  public:
    // viewport: the pixels the camera draws to, origin top-left.
    CameraView(Vector3 eye, Quaternion rotation, float verticalFovDegrees, float nearPlane,
               float farPlane, Rect viewport);
    // The camera's own view over a window of width x height pixels.
    static CameraView Of(const Camera& camera, int width, int height);

    Vector3 ToCameraSpace(Vector3 world) const;
    Vector3 ToCameraSpaceDirection(Vector3 world) const;
    // A camera-space point in front of the near plane to window pixels.
    Vector2 Project(Vector3 cameraSpace) const;
    // Cuts a convex camera-space polygon to the near and far planes and to a band a little
    // wider than the view (so projected corners stay in a sane pixel range). Empty when
    // nothing of it is in view.
    ClipPolygon Clip(const ClipPolygon& polygon) const;

    float nearPlane() const { return near_; }
    float farPlane() const { return far_; }
    Vector3 eye() const { return eye_; }

  private:
    Vector3 eye_;
    Quaternion toCamera;
    float near_, far_;
    float focal; // pixels per unit of x/z and y/z
    float centerX, centerY;
    float slopeX, slopeY; // half-extents of the clip band per unit of depth
};

// A face is seen from its front when the camera is on the side its outward normal points to.
bool FacesCamera(Vector3 cameraSpacePoint, Vector3 cameraSpaceNormal);
