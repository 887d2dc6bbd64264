#include "kit/shooter/WeaponEffects.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

void WeaponEffects::ImpactFlesh(Vector3 point) {
    if (!fleshImpactEffect) return;
    fleshImpactEffect->transform->SetPosition(point);
    if (auto* flash = fleshImpactEffect->GetComponent<BillboardRenderer>()) flash->SetEnabled(true);
    fleshHideTime = Time::time + fleshFlashSeconds;
}

void WeaponEffects::ImpactSurface(Vector3 point, Vector3 normal) {
    if (surfaceMarks.empty()) return;
    markHideTimes.resize(surfaceMarks.size(), 0.0f);
    nextMark %= surfaceMarks.size();
    if (auto& mark = surfaceMarks[nextMark]) {
        // A hair off the surface so the mark is not drawn inside it.
        mark->transform->SetPosition(point + normal * 0.02f);
        mark->SetEnabled(true);
        markHideTimes[nextMark] = Time::time + markSeconds;
    }
    ++nextMark;
}

void WeaponEffects::Awake() {
    Instance = this;
}

void WeaponEffects::Update() {
    if (fleshImpactEffect && Time::time >= fleshHideTime)
        if (auto* flash = fleshImpactEffect->GetComponent<BillboardRenderer>())
            flash->SetEnabled(false);
    for (std::size_t i = 0; i < markHideTimes.size() && i < surfaceMarks.size(); ++i)
        if (surfaceMarks[i] && Time::time >= markHideTimes[i]) surfaceMarks[i]->SetEnabled(false);
}
