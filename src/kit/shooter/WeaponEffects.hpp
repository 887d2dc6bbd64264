#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "engine/platform/Renderers.hpp"

#include <vector>

// Impact effects of the player's shots. The flesh-impact object sits where the last shot
// hit an NPC; the game's hit effects read its position.
class WeaponEffects : public Behaviour {
  public:
    static inline Ref<WeaponEffects> Instance;

    Ref<GameObject> fleshImpactEffect;
    // Marks left on walls and floors, reused in turn.
    std::vector<Ref<BillboardRenderer>> surfaceMarks;
    float fleshFlashSeconds = 0.12f;
    float markSeconds = 4.0f;

    void ImpactFlesh(Vector3 point);
    void ImpactSurface(Vector3 point, Vector3 normal);

    void Awake() override;
    void Update() override;

  private:
    float fleshHideTime = 0;
    std::vector<float> markHideTimes;
    std::size_t nextMark = 0;
};
