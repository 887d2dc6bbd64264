#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "engine/platform/Renderers.hpp"

#include <vector>

// Impact effects of the player's shots. The flesh-impact object sits where the last shot
// hit an NPC; the game's hit effects read its position. A shot into the world leaves a hole
// on the surface and a puff of dust off it; both come from fixed pools, the oldest reused.
class WeaponEffects : public Behaviour {
  public:
    static inline Ref<WeaponEffects> Instance;

    Ref<GameObject> fleshImpactEffect;
    std::vector<Ref<DecalRenderer>> surfaceMarks;
    std::vector<Ref<BillboardRenderer>> puffs;
    float fleshFlashSeconds = 0.12f;
    float markSeconds = 8.0f;
    float puffSeconds = 0.45f;
    float puffSize = 0.18f; // across, when it appears

    void ImpactFlesh(Vector3 point);
    void ImpactSurface(Vector3 point, Vector3 normal);

    void Awake() override;
    void Update() override;

  private:
    struct Puff {
        float age = 0;
        Vector3 drift;
    };
    void UpdateMarks();
    void UpdatePuffs(float dt);
    float fleshHideTime = 0;
    std::vector<float> markHideTimes;
    std::size_t nextMark = 0;
    std::vector<Puff> puffStates;
    std::size_t nextPuff = 0;
};
