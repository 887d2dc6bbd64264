#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/ui/Image.hpp"

#include <vector>

// The red vignette that follows recent damage, and marks around the crosshair pointing to
// whoever hit the player. The game's damage hub feeds it through OnDamage and OnIndicator.
class DamageHud : public Behaviour {
  public:
    static inline Ref<DamageHud> Instance;

    Ref<Image> overlay;
    // Pooled marks; the oldest is reused when all are showing.
    std::vector<Ref<Image>> indicators;
    // Marks point relative to where this looks: the player's camera.
    Ref<Transform> viewer;
    float maxAlpha = 0.85f;
    float damageForFullRed = 40.0f;
    float fadePerSecond = 0.8f;
    float indicatorRadius = 150.0f;

    void OnDamage(float damage);
    // attackerPosition is a world position; the mark fades out over seconds.
    void OnIndicator(Vector3 attackerPosition, float seconds);
    float Redness() const { return redness; }
    // Where a mark for this attacker sits: degrees clockwise from straight ahead.
    float ScreenAngleTo(Vector3 attackerPosition) const;

    void Awake() override;
    void Update() override;

  private:
    struct Mark {
        Vector3 attacker;
        float timeLeft = 0;
        float total = 1;
    };
    float redness = 0;
    std::vector<Mark> marks;
    std::size_t nextMark = 0;
};
