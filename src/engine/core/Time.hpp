#pragma once
#include <cstdint>

// The engine's clocks. Engine::Step advances them; a frame's delta is clamped to 1/3 s
// before the time scale applies.
struct Time {
    static inline float time = 0;         // scaled seconds since start
    static inline float unscaledTime = 0; // real seconds since start
    static inline float deltaTime = 0;    // scaled seconds of this frame
    static inline float unscaledDeltaTime = 0;
    static inline float smoothDeltaTime = 0;
    static inline float timeScale = 1;
    static inline std::int64_t frameCount = 0;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    // Kept in double so long runs do not drift the routines' wake-up times.
    static inline double timeAsDouble = 0;
    static inline double unscaledTimeAsDouble = 0;
};
