#include "app/audio/AlDevice.hpp"

#include "app/system/QuietStderr.hpp"

#include <AL/al.h>
#include <AL/alext.h>

#include <cstdio>
#include <cstdlib>
#include <vector>
#ifndef __EMSCRIPTEN__
#include <unistd.h>
#endif

namespace {
// Mixing updates a second, for the loopback device; a sound card takes its period from the
// library's settings (ShortPeriods).
constexpr int RefreshHz = 200;

#ifndef __EMSCRIPTEN__
// OpenAL Soft mixes 1024-frame periods unless its settings say otherwise: three of those are
// 70 ms, four frames late. While it opens the card it reads our settings too, for periods of
// 256 frames (17 ms), unless the player points it at settings of his own. (A browser mixes on
// its own terms.)
class ShortPeriods {
  public:
    ShortPeriods() {
        if (std::getenv("ALSOFT_CONF")) return;
        char name[] = "/tmp/tarnvale-openal-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) return;
        const char settings[] = "[general]\nperiod_size=256\nperiods=3\n";
        const bool written = write(fd, settings, sizeof settings - 1) == sizeof settings - 1;
        close(fd);
        path = name;
        if (written) setenv("ALSOFT_CONF", name, 1);
    }
    ~ShortPeriods() {
        if (path.empty()) return;
        unsetenv("ALSOFT_CONF");
        std::remove(path.c_str());
    }
    ShortPeriods(const ShortPeriods&) = delete;
    ShortPeriods& operator=(const ShortPeriods&) = delete;

  private:
    std::string path;
};
#endif

std::vector<ALCint> Attributes(const AlDevice::Options& options, ALCdevice* device) {
    std::vector<ALCint> attributes = {ALC_FREQUENCY, AlDevice::SampleRate, ALC_REFRESH, RefreshHz};
    if (options.loopback)
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    // A firefight of many shots at once is pressed under full scale, never clipped.
    if (alcIsExtensionPresent(device, "ALC_SOFT_output_limiter"))
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE});
    if (alcIsExtensionPresent(device, "ALC_SOFT_HRTF"))
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, options.hrtf ? ALC_TRUE : ALC_FALSE});
    attributes.push_back(0);
    return attributes;
}
} // namespace

AlDevice::AlDevice(Options options) : loopback(options.loopback) {
    // The library's own complaints about a missing card say nothing our one line does not.
    QuietStderr quiet;
    if (!(options.loopback ? OpenLoopback(options) : OpenCard(options))) {
        if (device) alcCloseDevice(device);
        device = nullptr;
        return;
    }
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
}

bool AlDevice::OpenCard(const Options& options) {
    {
#ifndef __EMSCRIPTEN__
        ShortPeriods periods;
#endif
        device = alcOpenDevice(nullptr);
    }
    if (!device) {
        problem_ = "no audio device could be opened";
        return false;
    }
    context = alcCreateContext(device, Attributes(options, device).data());
    // A library that takes none of our hints (the browser's) still mixes with its own settings.
    if (!context) context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        problem_ = "the audio device refused a mixing context";
        return false;
    }
    return true;
}

bool AlDevice::OpenLoopback(const Options& options) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        problem_ = "OpenAL has no loopback device";
        return false;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    device = open ? open(nullptr) : nullptr;
    if (!device) {
        problem_ = "the loopback device did not open";
        return false;
    }
    context = alcCreateContext(device, Attributes(options, device).data());
    if (!context || !alcMakeContextCurrent(context)) {
        problem_ = "the loopback device refused a mixing context";
        return false;
    }
    return true;
}

AlDevice::~AlDevice() {
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
}

void AlDevice::SetHrtf(bool on) {
    if (!IsOpen() || !alcIsExtensionPresent(device, "ALC_SOFT_HRTF")) return;
    auto reset =
        reinterpret_cast<LPALCRESETDEVICESOFT>(alcGetProcAddress(device, "alcResetDeviceSOFT"));
    if (reset) reset(device, Attributes({loopback, on}, device).data());
}

bool AlDevice::HrtfOn() const {
    if (!IsOpen() || !alcIsExtensionPresent(device, "ALC_SOFT_HRTF")) return false;
    ALCint status = ALC_FALSE;
    alcGetIntegerv(device, ALC_HRTF_SOFT, 1, &status);
    return status == ALC_TRUE;
}

double AlDevice::LatencySeconds() const {
    if (!IsOpen() || !alcIsExtensionPresent(device, "ALC_SOFT_device_clock")) return 0;
    auto get =
        reinterpret_cast<LPALCGETINTEGER64VSOFT>(alcGetProcAddress(device, "alcGetInteger64vSOFT"));
    if (!get) return 0;
    ALCint64SOFT nanoseconds = 0;
    get(device, ALC_DEVICE_LATENCY_SOFT, 1, &nanoseconds);
    return static_cast<double>(nanoseconds) * 1e-9;
}

void AlDevice::Render(float* out, int frames) {
    if (!IsOpen() || !loopback) return;
    auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device, "alcRenderSamplesSOFT"));
    if (render) render(device, out, frames);
}
