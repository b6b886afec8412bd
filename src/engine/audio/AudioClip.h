#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A sound whose length is known at once and whose samples are made only when a sound card needs them.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    int sampleCount = 0;  // for each channel

    // Gives interleaved samples in -1..1. Long clips are rendered off the main thread.
    std::function<std::vector<float>()> render;

    double Length() const { return static_cast<double>(sampleCount) / sampleRate; }

    // The samples as a sound card is given them: 16-bit, clipped to full scale.
    std::vector<int16_t> RenderPcm16() const {
        const std::vector<float> rendered = render();
        std::vector<int16_t> samples(rendered.size());
        std::ranges::transform(rendered, samples.begin(), [](float sample) {
            return static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
        });
        return samples;
    }
};
