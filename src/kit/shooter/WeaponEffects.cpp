/*
 * Shows where shots land: one movable flash for flesh, and rings of hole marks and dust puffs for
 * surfaces. The two Impact methods place and enable a renderer and record when it should end, and
 * Update later fades or disables it. Marks and the flash store an end time on the clock, while
 * puffs add up their own age.
 */
#include "kit/shooter/WeaponEffects.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"

namespace {
// Marks fade over their last second instead of blinking out.
constexpr float MarkFadeSeconds = 1.0f;
constexpr float PuffGrowth = 2.2f; // times its first size at the end of its life
} // namespace

void WeaponEffects::ImpactFlesh(Vector3 point) {
    if (!fleshImpactEffect) return;
    fleshImpactEffect->transform->SetPosition(point);
    if (auto* flash = fleshImpactEffect->GetComponent<BillboardRenderer>()) flash->SetEnabled(true);
    // Only the renderer is switched off at this time. The object stays where it was put, so its
    // position can still be read after the flash is gone.
    fleshHideTime = Time::time + fleshFlashSeconds;
}

void WeaponEffects::ImpactSurface(Vector3 point, Vector3 normal) {
    if (!surfaceMarks.empty()) {
        markHideTimes.resize(surfaceMarks.size(), 0.0f);
        nextMark %= surfaceMarks.size();
        if (auto& mark = surfaceMarks[nextMark]) {
            // A hair off the surface so the mark is not drawn inside it.
            mark->transform->SetPosition(point + normal * 0.005f);
            // The up direction must not run parallel to the normal. On a floor or ceiling, where
            // normal.y is near 1 or -1, world up would, so forward takes its place.
            mark->transform->SetRotation(Quaternion::LookRotation(
                normal, std::abs(normal.y) > 0.9f ? Vector3::forward() : Vector3::up()));
            // A reused mark may be part way through its fade, so it is made opaque again.
            mark->color = mark->color.WithAlpha(1);
            mark->SetEnabled(true);
            markHideTimes[nextMark] = Time::time + markSeconds;
        }
        ++nextMark;
    }
    if (!puffs.empty()) {
        puffStates.resize(puffs.size());
        nextPuff %= puffs.size();
        if (auto& puff = puffs[nextPuff]) {
            puff->transform->SetPosition(point + normal * 0.06f);
            // Dust drifts off the surface at 0.3 to 0.6 units a second, plus 0.25 upwards.
            puffStates[nextPuff] = {0, normal * Random::Range(0.3f, 0.6f) + Vector3{0, 0.25f, 0}};
            puff->size = {puffSize, puffSize};
            puff->SetEnabled(true);
        }
        ++nextPuff;
    }
}

void WeaponEffects::Awake() {
    Instance = this;
}

void WeaponEffects::Update() {
    if (fleshImpactEffect && Time::time >= fleshHideTime)
        if (auto* flash = fleshImpactEffect->GetComponent<BillboardRenderer>())
            flash->SetEnabled(false);
    UpdateMarks();
    UpdatePuffs(Time::deltaTime);
}

void WeaponEffects::UpdateMarks() {
    for (std::size_t i = 0; i < markHideTimes.size() && i < surfaceMarks.size(); ++i) {
        DecalRenderer* mark = surfaceMarks[i].get();
        if (!mark || !mark->IsEnabled()) continue;
        const float left = markHideTimes[i] - Time::time;
        // With markSeconds at 8 a mark stays opaque for 7 seconds, as the clamp holds the alpha at
        // 1, and then fades: with 0.25 seconds left the alpha is 0.25.
        if (left <= 0)
            mark->SetEnabled(false);
        else
            mark->color = mark->color.WithAlpha(Mathf::Clamp01(left / MarkFadeSeconds));
    }
}

void WeaponEffects::UpdatePuffs(float dt) {
    for (std::size_t i = 0; i < puffStates.size() && i < puffs.size(); ++i) {
        BillboardRenderer* puff = puffs[i].get();
        if (!puff || !puff->IsEnabled()) continue;
        Puff& state = puffStates[i];
        state.age += dt;
        const float t = state.age / puffSeconds;
        if (t >= 1) {
            puff->SetEnabled(false);
            continue;
        }
        puff->transform->SetPosition(puff->transform->position() + state.drift * dt);
        // Growth is linear: at half life a puff of 0.18 measures 0.18 * (1 + 1.2 * 0.5) = 0.288,
        // with its alpha down to 0.375.
        const float size = puffSize * (1 + (PuffGrowth - 1) * t);
        puff->size = {size, size};
        puff->color = puff->color.WithAlpha(0.75f * (1 - t));
    }
}
