#pragma once

// How dangerous an NPC is; the level scene sets it on its templates from the game's curve
// (each episode's enemy, a little harder with every level).
struct EnemyDifficulty {
    float sightRange = 22.0f;
    float fieldOfView = 110.0f; // degrees, whole cone
    float moveSpeed = 2.4f;
    float turnSpeed = 220.0f; // degrees per second
    float attackRange = 14.0f;
    float reactionTime = 0.8f; // seconds from first sight to first shot
    float fireInterval = 1.4f; // seconds between shots, on average
    float hitChance = 0.3f;    // at point blank; halves at attack range
    float damage = 6.0f;
    float hearingRange = 30.0f; // the player's shots are heard this far
    // 0 to 1: how soon it looks out of cover again and how long its bursts are, how soon it
    // goes round a player who stays put, and how hurt it must be to fall back.
    float aggression = 0.4f;
};
