#pragma once
// The OpenAL device and its context: the sound card, or a loopback device that renders into
// memory for tests and offline recording. The same code drives both.
#include <AL/alc.h>

#include <string>

class AlDevice {
  public:
    static constexpr int SampleRate = 44100;

    struct Options {
        bool loopback = false; // render into memory (Render) instead of a sound card
        bool hrtf = false;     // head-related filters, for headphones
    };
    explicit AlDevice(Options options);
    ~AlDevice();
    AlDevice(const AlDevice&) = delete;
    AlDevice& operator=(const AlDevice&) = delete;

    // False without a device (no card, no OpenAL): everything else then does nothing.
    bool IsOpen() const { return context != nullptr; }
    // Why it is not open, for the one log line.
    const std::string& problem() const { return problem_; }
    // Turns the head-related filters on or off where the library offers them.
    void SetHrtf(bool on);
    bool HrtfOn() const;
    // Seconds from a sound's start to its reaching the speakers, as the library reports it
    // (0 where it cannot tell).
    double LatencySeconds() const;
    // Loopback only: mixes `frames` stereo frames (interleaved left, right) into `out`.
    void Render(float* out, int frames);

  private:
    bool OpenCard(const Options& options);
    bool OpenLoopback(const Options& options);
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    std::string problem_;
};
