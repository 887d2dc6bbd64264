/*
 * Runs the coroutines that behaviours start. `StartCoroutine` hands a routine's handle to the one
 * `RoutineScheduler`, which resumes it at once; each `await_transform` notes in the promise what
 * the routine waits for, and `Tick` resumes those whose wait is over. Finished or stopped routines
 * are only marked at first. `Compact` destroys them once `ticking`, the depth of resumes and ticks
 * under way, is back at zero, so indices into `running` hold while routines run.
 */
#include "engine/core/Behaviour.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/Debug.hpp"

#include <algorithm>
#include <exception>

// Logs the exception and lets it go no further. The routine then counts as done, so `Resume` marks
// it stopped and the other routines carry on.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Debug::LogError(std::string("A routine failed: ") + e.what());
    } catch (...) {
        Debug::LogError("A routine failed");
    }
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = Wait::Scaled;
    // An absolute time on the scaled clock: a wait of 2 begun at 10 ends at 12. Even a wait of 0
    // lasts until a later frame, because of `suspendedFrame`.
    until = Time::timeAsDouble + w.seconds;
    suspendedFrame = Time::frameCount;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = Wait::Real;
    until = Time::unscaledTimeAsDouble + w.seconds;
    suspendedFrame = Time::frameCount;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = Wait::Frame;
    suspendedFrame = Time::frameCount;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = Wait::Until;
    // The promise keeps the condition for `Ready` to poll. It is first asked in a later frame,
    // even if it already holds.
    condition = std::move(w.condition);
    suspendedFrame = Time::frameCount;
    return {};
}

Behaviour::~Behaviour() {
    // Leaves no routine to be resumed for an owner that is gone.
    StopAllCoroutines();
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    // From here the raw handle is ours: each path must destroy it or pass it to the scheduler, or
    // the coroutine's frame leaks.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (!gameObject || !gameObject->activeInHierarchy()) {
        Debug::LogError("A routine cannot start on the inactive object '" +
                        (gameObject ? gameObject->name : name) + "'");
        h.destroy();
        return {};
    }
    return RoutineScheduler::Get().Start(this, h);
}

void Behaviour::StopCoroutine(Coroutine routine) {
    RoutineScheduler::Get().Stop(routine.id);
}

void Behaviour::StopAllCoroutines() {
    RoutineScheduler::Get().StopAll(this);
}

RoutineScheduler& RoutineScheduler::Get() {
    // Never deleted, so behaviours destroyed during program exit can still stop their routines.
    static RoutineScheduler* scheduler = new RoutineScheduler;
    return *scheduler;
}

Coroutine RoutineScheduler::Start(Behaviour* owner, Routine::Handle handle) {
    running.push_back({nextId++, owner, handle});
    // Copied out before resuming, since the routine may start others and so move the vector's
    // entries.
    std::uint64_t id = running.back().id;
    // Runs at once up to its first wait.
    Resume(running.size() - 1);
    Compact();
    return Coroutine{id};
}

// Shifts pending waits along with a jump in the clocks, so that the time left stays the same: with
// `scaled` 5, a wait until 12 now ends at 17.
void RoutineScheduler::MoveWaits(double scaled, double unscaled, std::int64_t frames) {
    for (Running& r : running) {
        if (r.stopped || r.handle.done()) continue;
        Routine::promise_type& p = r.handle.promise();
        p.suspendedFrame += frames;
        if (p.wait == Routine::promise_type::Wait::Scaled) p.until += scaled;
        if (p.wait == Routine::promise_type::Wait::Real) p.until += unscaled;
    }
}

bool RoutineScheduler::Ready(const Routine::promise_type& p) const {
    if (p.suspendedFrame >= Time::frameCount) return false; // never twice in one frame
    switch (p.wait) {
    case Routine::promise_type::Wait::None:
    case Routine::promise_type::Wait::Frame:
        return true;
    case Routine::promise_type::Wait::Scaled:
        // The small slack keeps rounding in the summed times from costing an extra frame.
        return Time::timeAsDouble >= p.until - 1e-9;
    case Routine::promise_type::Wait::Real:
        return Time::unscaledTimeAsDouble >= p.until - 1e-9;
    case Routine::promise_type::Wait::Until:
        return !p.condition || p.condition();
    }
    return true;
}

void RoutineScheduler::Resume(std::size_t index) {
    // A routine may destroy its own behaviour; it stays allocated until the routine suspends.
    World::Hold hold;
    // A count and not a flag, because a routine may start another and nest a second `Resume`
    // inside this one.
    ++ticking;
    Routine::Handle h = running[index].handle;
    h.resume();
    --ticking;
    // The vector may have grown while the routine ran.
    if (h.done()) running[index].stopped = true;
}

void RoutineScheduler::Stop(std::uint64_t id) {
    // Ids are not reused, so one whose routine has already been freed matches nothing.
    for (auto& r : running)
        if (r.id == id) r.stopped = true;
    Compact();
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    bool any = false;
    for (auto& r : running)
        if (r.owner == owner && !r.stopped) r.stopped = any = true;
    if (any) Compact();
}

void RoutineScheduler::Tick() {
    ++ticking;
    // Fixed before the loop: routines started during it have already run to their first wait
    // inside `Start`.
    const std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        // An earlier routine in this same pass may have stopped this one.
        if (running[i].stopped) continue;
        if (!Ready(running[i].handle.promise())) continue;
        Resume(i);
    }
    --ticking;
    Compact();
}

void RoutineScheduler::Compact() {
    // A routine that is running right now is freed once it has suspended.
    if (ticking > 0) return;
    for (auto& r : running)
        if (r.stopped) r.handle.destroy();
    // Erasing keeps the order of the rest, so routines go on being resumed in the order they were
    // started.
    std::erase_if(running, [](const Running& r) { return r.stopped; });
}

// Called from inside a routine, this only marks; the outermost `Start` or `Tick` then does the
// freeing.
void RoutineScheduler::Clear() {
    for (auto& r : running)
        r.stopped = true;
    Compact();
}
