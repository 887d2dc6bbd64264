/*
 * Carries out script commands that damage characters or the player, and prints the camera's
 * angles, the ad requests and the analytics events. Kill looks for a target, runs frames through
 * the step callback until one turns up or a time limit passes, then hits it from the shooter's
 * position. Ads and Analytics remember how many entries they have printed, so a repeated call
 * prints only what was added since.
 */
#include "app/headless/KitCommands.hpp"

#include "app/headless/ScriptFormat.hpp"
#include "app/headless/UiQuery.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Camera.hpp"
#include "kit/ads/AdsManager.hpp"
#include "kit/analytics/AnalyticsService.hpp"
#include "kit/shooter/CharacterDamage.hpp"
#include "kit/shooter/FPSPlayer.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {
// Tenths of a degree, enough to read a view by; no "-0.0".
std::string Degrees(float value) {
    char text[32];
    // Adding 0.0f turns a negative zero into a plain one: -0.04 rounds to -0.0, and the sum prints
    // as "0.0".
    std::snprintf(text, sizeof text, "%.1f", std::round(value * 10) / 10 + 0.0f);
    return text;
}

// Where the shots come from: the player, else the camera, else the world's origin.
Vector3 ShooterPosition() {
    if (const FPSPlayer* player = FPSPlayer::Instance.get()) return player->transform->position();
    if (Camera* camera = Camera::main()) return camera->transform->position();
    return Vector3::zero();
}
} // namespace

CharacterDamage* KitCommands::NearestLiving(bool good) {
    Vector3 from = ShooterPosition();
    CharacterDamage* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (GameObject* go : UiQuery::ActiveObjects()) {
        for (CharacterDamage* d : go->GetComponents<CharacterDamage>()) {
            if (!d->isActiveAndEnabled() || d->IsDead() || d->good != good) continue;
            // Squared distances sort the same way as real ones, so no square root is needed. On a
            // tie the character met first stays.
            float distance = (d->transform->position() - from).sqrMagnitude();
            if (distance < best) {
                best = distance;
                nearest = d;
            }
        }
    }
    return nearest;
}

bool KitCommands::KillAtOnce(CharacterDamage& target, bool headshot) {
    // Enough to finish it in one hit, whatever its hit points and head multiplier.
    float damage = std::max(target.hitPoints, 1.0f) + 1.0f;
    target.ApplyDamage(damage, headshot, ShooterPosition());
    // Reads the outcome back instead of assuming it, so Kill can report a target that took the hit
    // and lives.
    return target.IsDead();
}

std::string KitCommands::Kill(const ScriptCommand& c) {
    // Enemies come from spawners over time; wait for one like a player would, within reason.
    // The real-time bound ends the wait when the game is paused.
    const double gameStart = Time::timeAsDouble, realStart = Time::unscaledTimeAsDouble;
    CharacterDamage* target = NearestLiving(c.good);
    // Ends at 30 seconds of game time or 120 of unscaled time, whichever comes first; with game
    // time standing still only the second can end it.
    while (!target && Time::timeAsDouble - gameStart < SpawnWaitSeconds &&
           Time::unscaledTimeAsDouble - realStart < SpawnWaitSeconds * 4) {
        step();
        target = NearestLiving(c.good);
    }
    const char* who = c.good ? "good character" : "enemy";
    if (!target) return std::string("no living ") + who + " appeared within 30 s of game time";
    // The path is taken before the hit, so the message does not depend on what dying does to the
    // object.
    std::string path = UiQuery::PathOf(*target->gameObject);
    if (!KillAtOnce(*target, c.headshot)) return path + " took the shot and lives";
    out << "killed " << path << (c.good ? " (good)" : "") << (c.headshot ? " (headshot)" : "")
        << '\n';
    return "";
}

std::string KitCommands::Hurt(const ScriptCommand& c) {
    FPSPlayer* player = FPSPlayer::Instance;
    if (!player) return "no player in this scene";
    // The hit comes from five units in front of the player, along its forward direction.
    Vector3 from = player->transform->position() + player->transform->forward() * 5.0f;
    player->ApplyDamage(c.amount, from);
    out << "player hit points " << FormatNumber(player->hitPoints)
        << (player->IsDead() ? " (dead)" : "") << '\n';
    return "";
}

std::string KitCommands::Ads() {
    AdsManager* ads = AdsManager::Instance;
    // A different manager has its own request list, so the count printed from the former one means
    // nothing for it.
    if (ads != adsSeen.get()) {
        adsSeen = ads;
        adsPrinted = 0;
    }
    std::size_t count = ads ? ads->requests.size() : 0;
    // A list shorter than the count was emptied in between: with 5 printed and 2 now present, both
    // are printed.
    if (adsPrinted > count) adsPrinted = 0;
    for (std::size_t i = adsPrinted; i < count; ++i)
        out << ToString(ads->requests[i]) << '\n';
    // The count is still the one from before the loop, so equality means the loop printed nothing.
    if (adsPrinted == count) out << "(no ad requests)\n";
    adsPrinted = count;
    return "";
}

std::string KitCommands::View() {
    Camera* camera = Camera::main();
    if (!camera) return "no camera in this scene";
    const Vector3 angles = camera->transform->eulerAngles();
    // The field of view is vertical, and widths scale with the tangent of the half angle, not the
    // angle: 60 degrees tall at 16:9 gives 0.577 * 1.778 = 1.026, hence about 91.5 across.
    const float halfTall = std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float across = 2 * std::atan(halfTall * camera->aspect()) * Mathf::Rad2Deg;
    // DeltaAngle brings angles into a signed range, so a yaw of 350 prints as -10. Pitch is
    // negated because a positive x rotation looks down.
    out << "view yaw " << Degrees(Mathf::DeltaAngle(0, angles.y)) << " pitch "
        << Degrees(-Mathf::DeltaAngle(0, angles.x)) << " across " << Degrees(across) << " tall "
        << Degrees(camera->fieldOfView) << '\n';
    return "";
}

std::string KitCommands::Analytics() {
    const auto& events = AnalyticsService::Recorded();
    if (eventsPrinted > events.size()) eventsPrinted = 0;
    for (std::size_t i = eventsPrinted; i < events.size(); ++i) {
        const AnalyticsEvent& e = events[i];
        // A dash stands for an empty status, so the middle column is not left blank.
        out << e.kind << '\t' << (e.status.empty() ? "-" : e.status) << '\t' << e.name << '\n';
    }
    if (eventsPrinted == events.size()) out << "(no analytics events)\n";
    eventsPrinted = events.size();
    return "";
}
