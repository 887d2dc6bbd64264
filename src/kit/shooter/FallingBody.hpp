#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/platform/Renderers.hpp"
#include "kit/shooter/EnemyFigure.hpp"

#include <vector>

// A body's last moments: the figure topples backward over its heels, knees buckling and arms
// thrown up, settles with a small bounce, lies still, and fades out by fadeEnd. Real time,
// as the body's own clock runs on while the game is paused.
class FallingBody : public Behaviour {
  public:
    FigureJoints joints;
    Ref<Transform> figure; // turned about its origin, between the feet
    Ref<BlobShadow> shadow;
    float fallSeconds = 0.55f;
    float fadeSeconds = 1.2f;
    float fadeEnd = 5.0f; // seconds after the body appears, fully gone

    // Seconds since the body appeared, on the real clock.
    float Age() const { return age; }
    // 1 while the body shows fully, 0 once it has faded.
    float Opacity() const;

    void Start() override;
    void Update() override;

  private:
    void Pose(float t);
    void Fade(float opacity);
    float age = 0;
    std::vector<std::pair<Ref<BoxRenderer>, float>> parts; // with their own alpha
    float shadowStrength = 0;
};
