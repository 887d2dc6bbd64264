#pragma once
// Runs the started routines of every behaviour; the engine resumes them once a frame.
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

#include <cstdint>
#include <vector>

class Behaviour;

class RoutineScheduler {
  public:
    static RoutineScheduler& Get();
    Coroutine Start(Behaviour* owner, Routine::Handle handle);
    void Stop(std::uint64_t id);
    void StopAll(const Behaviour* owner);
    // Resumes every routine whose wait is over.
    void Tick();
    void Clear();
    std::size_t Count() const { return running.size(); }
    // The clocks jump (see Engine::MoveClocks): every wait moves with them.
    void MoveWaits(double scaled, double unscaled, std::int64_t frames);

  private:
    struct Running {
        std::uint64_t id;
        const Behaviour* owner;
        Routine::Handle handle;
        bool stopped = false;
    };
    bool Ready(const Routine::promise_type& p) const;
    void Resume(std::size_t index);
    void Compact();
    std::vector<Running> running;
    std::uint64_t nextId = 1;
    int ticking = 0;
};
