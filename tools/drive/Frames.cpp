/*
 * Drives the game loop by hand and keeps figures on it. Step, Stall and Until advance the game in
 * frames that share one count, and Measure files the time of each piece of work under stepTimes or
 * drawTimes. Drawing is off until SetDrawing turns it on, and only then does Step fill drawTimes.
 * TakeStats hands out the figures and starts the count and both lists again.
 */
#include "tools/drive/Frames.h"

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/render/Renderer.h"

#include <chrono>

namespace frames {
namespace {

bool isDrawingEveryFrame = false;
int frameCount = 0;
std::vector<float> stepTimes, drawTimes;

/// A long run that never asks for its figures must not grow for ever.
constexpr size_t kMostSamples = 1 << 16;

void Measure(std::vector<float>& times, const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    // At 65536 samples the older 32768 go, so the figures of a long run lean on its latest frames.
    if (times.size() == kMostSamples) times.erase(times.begin(), times.begin() + kMostSamples / 2);
    times.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
}

Json Summary(std::vector<float> times) {
    std::ranges::sort(times);
    // The index rounds down: for 100 samples p99 takes 0.99 * 99 = 98.01, so element 98 of the
    // sorted list. No samples give 0.
    const auto at = [&](double share) { return times.empty() ? 0 : times[size_t(share * double(times.size() - 1))]; };
    return {{"median", at(0.5)}, {"p99", at(0.99)}};
}

void RequireGraphics() {
    if (!Renderer::IsAvailable()) throw Failure("OpenGL ES 3.0 is not available, so nothing can be drawn");
}

}  // namespace

void Step(int count) {
    for (int i = 0; i < count && !Application::IsQuitRequested(); ++i) {
        ++frameCount;
        Measure(stepTimes, [] { Application::Step(kSeconds); });
        if (!isDrawingEveryFrame) continue;
        Measure(drawTimes, [] {
            Application::Draw();
            Renderer::Finish();
        });
    }
}

void Stall(float seconds) {
    ++frameCount;
    Measure(stepTimes, [seconds] { Application::Step(seconds); });
}

bool Until(float seconds, const std::function<bool()>& condition) {
    // The condition is tested before each step and again after the last, so 1 s allows 60 steps
    // and 61 tests, and 0 s a single test without a step.
    for (int left = RoundToInt(seconds / kSeconds); !condition(); --left) {
        if (left <= 0 || Application::IsQuitRequested()) return false;
        Step();
    }
    return true;
}

void SetDrawing(bool isDrawing) {
    // Throws before the flag changes, so a refusal leaves drawing as it was.
    if (isDrawing) RequireGraphics();
    isDrawingEveryFrame = isDrawing;
}

void Shoot(const std::string& file) {
    RequireGraphics();
    if (!Renderer::Capture().SavePng(file)) throw Failure("cannot write " + file);
}

Json TakeStats() {
    return {{"frames", std::exchange(frameCount, 0)},
            {"stepMs", Summary(std::exchange(stepTimes, {}))},
            {"drawMs", Summary(std::exchange(drawTimes, {}))},
            {"drawCalls", Renderer::LastFrame().drawCalls},
            {"triangles", Renderer::LastFrame().triangles},
            {"peakRssMb", Device::PeakMemoryMb()},
            {"rssMb", Device::ResidentMemoryMb()},
            {"heapMb", Device::HeapMemoryMb()}};
}

}  // namespace frames
