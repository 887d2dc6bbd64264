#pragma once
#include "engine/core/Random.hpp"

// How an NPC fights: every figure its behaviour is tuned by. The level scene sets it on its
// templates from the game's curve (each episode's enemy, a little harder with every level),
// the chosen difficulty's scale on top. Seconds, metres and degrees; a share is of the field
// it names.
struct EnemyDifficulty {
    // A value drawn anew each time, evenly from min to max.
    struct Span {
        float min = 0;
        float max = 0;
        float Draw() const { return Random::Range(min, max); }
    };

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

    struct Senses {
        float hitNoticeSeconds = 0.1f; // a hit this recent tells it where the player is
        float loseSightSeconds = 1.5f; // unseen this long in the open, it goes searching
        // Within this of the player it looks along its line of sight every frame; farther off
        // every farLookFrames-th frame, on frames of its own, going by the last look between.
        float everyFrameWithin = 10.0f;
        int farLookFrames = 4;
    } senses{};

    // Unaware: it makes a home near where it came in and strolls about it.
    struct Idle {
        float homeRadius = 8.0f; // how far from where it came in its home may be
        Span strollDistance{1.0f, 3.0f};
        int strollTries = 4; // spots tried for a stroll; all taken, it stays put a while
        Span strollPause{2.5f, 6.0f};
        float strollSpeedShare = 0.5f; // of moveSpeed
        float strollStop = 0.3f;
        // A stroll not over in this many times its straight walk, and a little, is given up:
        // its spot may be walled off or too tight against a wall to reach.
        float strollPatience = 3.0f;
        float strollPatienceSeconds = 2.0f;
    } idle{};

    // Having lost the player: to a spot of its own near where it last knew of him.
    struct Search {
        float seconds = 7.0f; // then it gives up and makes its home where it stands
        float spotRadius = 4.0f;
        float newSpotDistance = 1.0f; // the place moved this far: a new spot by it
        float stop = 0.5f;
    } search{};

    // In the open it closes in to this share of attackRange from a player it sees, and this
    // share from where it last knew of one it does not.
    struct Open {
        float seenStopShare = 0.45f;
        float unseenStopShare = 0.1f;
    } open{};

    struct Cover {
        float radius = 9.0f; // how far it looks for cover
        // A search tries every n-th spot beside cover, n chosen so that this many to twice
        // as many less one are tried (all of them when there are fewer).
        int candidates = 28;
        float nearestToPlayer = 4.0f; // no nearer the player than this, nor beyond attackRange
        float peekStep = 1.0f;        // the step aside to look out round cover
        float stop = 0.25f;
        float recheckSeconds = 1.5f; // how often it makes sure the spot still hides it
        Span firstPeek{0.2f, 0.8f};  // from taking cover to first looking out
        // Looking out and nothing to see for this long, it ducks for a while.
        float emptyPeekSeconds = 2.5f;
        Span emptyPeekDuck{0.5f, 1.5f};
        // After a burst it stays down fireInterval times (hideShots - hideShotsAggression *
        // aggression), times a draw of hideJitter.
        float hideShots = 2.2f;
        float hideShotsAggression = 1.6f;
        Span hideJitter{0.7f, 1.3f};
        int reloadBelowShots = 4; // back down with fewer in the clip, it reloads
    } cover{};

    // Hurt below (share - shareAggression * aggression) of its hit points, it falls back
    // once, to cover at least fartherBy farther from the player.
    struct Retreat {
        float share = 0.4f;
        float shareAggression = 0.25f;
        float fartherBy = 3.0f;
        float speedShare = 1.2f; // of moveSpeed
        float stop = 0.3f;
    } retreat{};

    // A player who stays within campRadius of one spot for (campSeconds - campSecondsAggression
    // * aggression) is gone round by one enemy, to an open point off the side he looks at.
    struct Flank {
        float campRadius = 2.5f;
        float campSeconds = 12.0f;
        float campSecondsAggression = 8.0f;
        float searchRadius = 10.0f; // of the player
        float nearestToPlayer = 5.0f;
        float minAngle = 65.0f; // from where the player looks
        float maxAngle = 130.0f;
        float speedShare = 1.1f; // of moveSpeed
        float stop = 0.4f;
        float movedOnSeconds = 1.0f; // the player is staying put no longer: it stops going round
        float giveUpSeconds = 10.0f;
        float holdSeconds = 4.0f;  // having gone round, it fights from there a while
        float restSeconds = 12.0f; // before it goes round again
    } flank{};

    struct Gun {
        float aimHeight = 1.1f; // over the player's feet: his chest
        int clipShots = 12;
        float reloadSeconds = 2.2f;
        // A burst is burstShots + round(burstShotsAggression * aggression) shots, this far
        // apart; the next comes after fireInterval a shot, so the average rate holds.
        int burstShots = 2;
        float burstShotsAggression = 3.0f;
        float burstSpacing = 0.14f;
        Span spacingJitter{0.8f, 1.2f};
        float friendWaitSeconds = 0.3f; // a friend in the line of fire: it looks again after
        // The hit chance falls by this share of itself toward attackRange.
        float rangeFalloff = 0.5f;
        // A shot meant to miss passes this far to the side of the player's chest, clear of
        // the body at any range, and this far high or low.
        Span missSide{0.6f, 1.2f};
        Span missHeight{-0.3f, 0.5f};
        float reachBeyondSight = 5.0f; // how far past sightRange a shot flies
    } gun{};
};
