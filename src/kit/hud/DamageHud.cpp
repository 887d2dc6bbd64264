/*
 * Turns damage reports into a fading red overlay and marks that circle the screen centre. OnDamage
 * and OnIndicator only change redness and marks; Update then fades both and writes the images. The
 * two lists run in parallel, so marks[i] drives indicators[i], and the angle is worked out anew
 * each frame because the viewer may have turned.
 */
#include "kit/hud/DamageHud.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

void DamageHud::OnDamage(float damage) {
    // With damageForFullRed at 40, a hit of 10 adds 0.25. Negative damage adds nothing, and the
    // sum stops at 1.
    redness = std::min(1.0f, redness + std::max(0.0f, damage) / damageForFullRed);
}

void DamageHud::OnIndicator(Vector3 attackerPosition, float seconds) {
    if (indicators.empty()) return;
    marks.resize(indicators.size());
    // Wraps round to the first slot, and keeps the index in range if indicators has become
    // shorter.
    nextMark %= marks.size();
    marks[nextMark] = {attackerPosition, seconds, std::max(0.01f, seconds)};
    ++nextMark;
}

float DamageHud::ScreenAngleTo(Vector3 attackerPosition) const {
    if (!viewer) return 0;
    const Vector3 to = attackerPosition - viewer->position();
    // Projecting both axes onto the ground plane drops the height difference from the dot
    // products. An attacker directly to the right gives atan2(positive, 0), which is 90 degrees.
    const Vector3 forward = Vector3::ProjectOnPlane(viewer->forward(), Vector3::up());
    const Vector3 right = Vector3::ProjectOnPlane(viewer->right(), Vector3::up());
    return std::atan2(Vector3::Dot(to, right), Vector3::Dot(to, forward)) * Mathf::Rad2Deg;
}

void DamageHud::Awake() {
    Instance = this;
}

void DamageHud::Update() {
    // Real time: the red fades on the pause and result screens too.
    const float dt = Time::unscaledDeltaTime;
    redness = std::max(0.0f, redness - fadePerSecond * dt);
    if (overlay) overlay->color = overlay->color.WithAlpha(redness * maxAlpha);
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        Image* image = indicators[i].get();
        if (!image) continue;
        if (i >= marks.size() || marks[i].timeLeft <= 0) {
            image->color = image->color.WithAlpha(0);
            continue;
        }
        Mark& mark = marks[i];
        mark.timeLeft -= dt;
        const float angle = ScreenAngleTo(mark.attacker);
        RectTransform* rt = image->rectTransform();
        if (!rt) continue;
        // Sine for x and cosine for y put 0 degrees at the top; 90 degrees with a radius of 150
        // gives (150, 0).
        rt->anchoredPosition =
            Vector2{std::sin(angle * Mathf::Deg2Rad), std::cos(angle * Mathf::Deg2Rad)} *
            indicatorRadius;
        // The angle runs clockwise while a positive z rotation runs counter-clockwise, hence the
        // minus sign.
        image->transform->localRotation = Quaternion::Euler(0, 0, -angle);
        image->color = image->color.WithAlpha(Mathf::Clamp01(mark.timeLeft / mark.total) * 0.9f);
    }
}
