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

    // The clocks as one value: a run restarted from it steps exactly as the one it came from.
    struct Clocks {
        double time = 0, unscaledTime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, smoothDeltaTime = 0, timeScale = 1;
        std::int64_t frameCount = 0;
        bool operator==(const Clocks&) const = default;
    };
    static Clocks Save() {
        return {timeAsDouble,      unscaledTimeAsDouble, deltaTime,
                unscaledDeltaTime, smoothDeltaTime,      timeScale,
                frameCount};
    }
    static void Restore(const Clocks& c) {
        timeAsDouble = c.time;
        unscaledTimeAsDouble = c.unscaledTime;
        time = static_cast<float>(c.time);
        unscaledTime = static_cast<float>(c.unscaledTime);
        deltaTime = c.deltaTime;
        unscaledDeltaTime = c.unscaledDeltaTime;
        smoothDeltaTime = c.smoothDeltaTime;
        timeScale = c.timeScale;
        frameCount = c.frameCount;
    }
};
