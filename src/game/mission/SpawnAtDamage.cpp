/*
 * Compares the hit points with the last value seen and, when they have fallen, spawns the template
 * where the flesh impact effect stands.
 */
#include "game/mission/SpawnAtDamage.hpp"

void SpawnAtDamage::Start() {
    m_weaponEffects = WeaponEffects::Instance;
    m_characterDamage = GetComponent<CharacterDamage>();
    if (m_characterDamage) m_lastHitPoints = m_characterDamage->hitPoints;
}

void SpawnAtDamage::Update() {
    if (!m_characterDamage || m_characterDamage->hitPoints >= m_lastHitPoints) return;
    // Noted before the checks below, so a loss without an effect to show is not reported again
    // next frame.
    m_lastHitPoints = m_characterDamage->hitPoints;
    if (!m_weaponEffects || !m_weaponEffects->fleshImpactEffect || !effectTemplate) return;
    Instantiate(effectTemplate.get(), m_weaponEffects->fleshImpactEffect->transform->position(),
                Quaternion::identity())
        ->SetActive(true);
}
