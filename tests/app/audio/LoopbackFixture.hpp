#pragma once
// OpenAL's loopback device, rendering into memory what a player would hear, and what the
// rendering sounds like: each channel's energy, its highs and its peak.
#include "app/AppFixture.hpp"
#include "app/audio/AlDevice.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

struct Heard {
    double left = 0, right = 0; // energy of each channel
    double highs = 0;           // energy of the sample-to-sample change: the highs
    float peak = 0;
    double Total() const { return left + right; }
};

struct LoopbackFixture : AppFixture {
    AlDevice device{{.loopback = true}};

    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(device.IsOpen()) << device.problem();
    }
    Heard Listen(float seconds) {
        const int frames = static_cast<int>(seconds * AlDevice::SampleRate);
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        device.Render(out.data(), frames);
        Heard heard;
        float lastMid = 0;
        for (int i = 0; i < frames; ++i) {
            const float l = out[2 * i], r = out[2 * i + 1];
            heard.left += l * l;
            heard.right += r * r;
            const float mid = l + r;
            heard.highs += (mid - lastMid) * (mid - lastMid);
            lastMid = mid;
            heard.peak = std::max({heard.peak, std::fabs(l), std::fabs(r)});
        }
        return heard;
    }
};
