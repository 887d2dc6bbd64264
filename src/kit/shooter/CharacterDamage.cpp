/*
 * Takes hits until the hit points run out, then announces the death once: first through the static
 * events, then to the bound receivers.
 */
#include "kit/shooter/CharacterDamage.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Debug.hpp"
#include "kit/shooter/CharacterDeathReceiver.hpp"
#include "kit/shooter/ShooterEvents.hpp"

void CharacterDamage::ApplyDamage(float damage, bool headshot, Vector3 attackerPosition) {
    if (dead) return;
    // With the default multiplier a head hit of 25 takes 100, a full default NPC.
    hitPoints -= headshot ? damage * headshotMultiplier : damage;
    lastHitTime = Time::time;
    lastAttackerPosition = attackerPosition;
    lastHitHeadshot = headshot;
    if (hitPoints <= 0.0f) Die(headshot);
}

void CharacterDamage::Die(bool headshot) {
    // Set before anything is told, so a listener that deals damage again cannot cause a second
    // death.
    dead = true;
    OnNPCKilled.Invoke(good, headshot);
    ShooterEvents::Killed.Invoke(transform->position(), headshot);
    if (onDeath.empty()) {
        gameObject->SetActive(false);
        return;
    }
    // A receiver may deactivate this object; the list is copied first.
    const auto receivers = onDeath;
    for (const auto& target : receivers) {
        // Empty references are passed over silently; only a live component of the wrong type is
        // logged.
        auto* receiver = dynamic_cast<CharacterDeathReceiver*>(target.get());
        if (receiver)
            receiver->OnCharacterDied();
        else if (target)
            Debug::LogError("CharacterDamage on " + gameObject->name + ": " + target->name +
                            " cannot receive a death");
    }
}
