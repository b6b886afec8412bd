#pragma once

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
};
