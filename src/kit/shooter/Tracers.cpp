/*
 * Draws short-lived bullet streaks from a fixed pool of line renderers. Show takes the next line
 * round the ring, stores the shot's ends and colour with age zero in the streak of the same index,
 * and places the line before enabling it. Update then ages the enabled lines and disables those
 * that reach lifeSeconds.
 */
#include "kit/shooter/Tracers.hpp"

#include "engine/core/Time.hpp"

void Tracers::Show(Vector3 from, Vector3 to, Color color) {
    Tracers* pool = Instance.get();
    if (!pool || pool->lines.empty()) return;
    pool->streaks.resize(pool->lines.size());
    pool->next %= pool->lines.size();
    pool->streaks[pool->next] = {from, to, color, 0};
    pool->Place(pool->next);
    if (auto& line = pool->lines[pool->next]) line->SetEnabled(true);
    ++pool->next;
}

int Tracers::Showing() const {
    int count = 0;
    for (const auto& line : lines)
        if (line && line->IsEnabled()) ++count;
    return count;
}

void Tracers::Awake() {
    Instance = this;
}

void Tracers::Update() {
    for (std::size_t i = 0; i < streaks.size() && i < lines.size(); ++i) {
        if (!lines[i] || !lines[i]->IsEnabled()) continue;
        streaks[i].age += Time::deltaTime;
        if (streaks[i].age >= lifeSeconds)
            lines[i]->SetEnabled(false);
        else
            Place(i);
    }
}

void Tracers::Place(std::size_t i) {
    LineRenderer* line = lines[i].get();
    if (!line) return;
    const Streak& s = streaks[i];
    // At half life t is 0.5, so the tail is 0.15 + 0.375 = 0.525 of the way along and the alpha is
    // 65% of the shot colour's.
    const float t = Mathf::Clamp01(s.age / lifeSeconds);
    // The tail catches up with the head, so the streak seems to fly.
    line->start = Vector3::Lerp(s.from, s.to, 0.15f + 0.75f * t);
    line->end = s.to;
    line->color = s.color.WithAlpha(s.color.a * (1.0f - t * 0.7f));
}
