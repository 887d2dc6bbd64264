#pragma once
// Where the 3D view is drawn when it is drawn at a lower resolution than the window: a
// framebuffer of the scaled size, stretched over the window's framebuffer afterwards, so the
// UI drawn after it stays sharp.
#include <utility>

class ScaledWorldTarget {
  public:
    ScaledWorldTarget() = default;
    ~ScaledWorldTarget();
    ScaledWorldTarget(const ScaledWorldTarget&) = delete;
    ScaledWorldTarget& operator=(const ScaledWorldTarget&) = delete;

    // The size the view is drawn at: the full size times scale, at least one pixel each way.
    static std::pair<int, int> ScaledSize(int width, int height, float scale);
    // Binds the scaled framebuffer (made or resized as needed); gives its size.
    std::pair<int, int> Begin(int width, int height, float scale);
    // Stretches what was drawn over the framebuffer bound before Begin and binds that again.
    void End(int width, int height);

  private:
    void Resize(int width, int height);

    unsigned framebuffer = 0, colorBuffer = 0, depthBuffer = 0;
    int drawnWidth = 0, drawnHeight = 0;
    int previous = 0;
};
