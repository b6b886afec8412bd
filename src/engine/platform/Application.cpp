/*
 * Drives the game frame by frame. `Run` measures real time, pumps window events and, unless
 * minimised, steps, draws and presents before it waits for the next frame. `Step` fixes the order
 * within a frame: time and input first, then results, physics, updates and late updates, with
 * destruction after all of them and layout last before sound and saving.
 */
#include "engine/platform/Application.h"

#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/nav/Nav.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace Application {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPausedFrameRate = 10;

// Atomic because `Quit` may interrupt the loop from a signal handler.
std::atomic<bool> isQuitRequested = false;
bool isMinimised = false;
std::function<bool()> closeGuard;
int targetFrameRate = 60;
float physicsTimeOwed = 0;

void ReadInput() {
    Input::BeginFrame();
    Ui::HandleInput();
    Input::SettleFrame();
}

void DeliverResults() {
    Nav::DeliverPaths();
    Http::Poll();
}

void StepPhysics() {
    // Time short of a whole step is carried to the next frame. If a step were 0.02 s, a frame of
    // 0.05 s would run two and leave 0.01 s owed.
    for (physicsTimeOwed += Time::Delta(); physicsTimeOwed >= Time::kPhysicsStep;
         physicsTimeOwed -= Time::kPhysicsStep) {
        World::RunPhysicsSteps();
        Physics::Step();
    }
}

void RunTimedWork() {
    World::RunStarts();
    Routines::Resume();
    Animation::Step(Time::Delta(), Time::RealDelta());
}

void WaitForNextFrame(Clock::time_point frameStart) {
    // Minimised comes first: nothing is presented then, so vertical sync could not slow the loop.
    // The wait counts from the frame's start, so at 60 a frame that worked 5 ms sleeps about 11.7
    // ms, and a late one not at all.
    const int rate = isMinimised ? kPausedFrameRate : Window::HasVerticalSync() ? 0 : targetFrameRate;
    if (rate > 0) std::this_thread::sleep_until(frameStart + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate);
}

}  // namespace

void Step(float realSeconds) {
    // What the old scene showed would otherwise linger until the memory for pictures runs out.
    if (Scenes::AdvanceLoad()) Renderer::ReleaseRemakeableTextures();
    Time::BeginFrame(realSeconds);
    ReadInput();
    DeliverResults();
    StepPhysics();
    World::RunUpdates();
    RunTimedWork();
    World::RunLateUpdates();
    World::RunDestruction();
    Ui::LayOut();
    Audio::Update(realSeconds);
    Preferences::Save();
}

void Draw() { Renderer::DrawFrame(Screen::Width(), Screen::Height()); }

void Run() {
    for (Clock::time_point last = Clock::now(); !isQuitRequested;) {
        const Clock::time_point start = Clock::now();
        // `last` moves on while minimised too, so the first step afterwards does not receive the
        // whole pause as elapsed time.
        const float elapsed = std::chrono::duration<float>(start - std::exchange(last, start)).count();
        Window::PumpEvents();
        if (!isMinimised) {
            Step(elapsed);
            Draw();
            Window::Present();
        }
        WaitForNextFrame(start);
    }
}

void Quit() { isQuitRequested = true; }
bool IsQuitRequested() { return isQuitRequested; }

void RequestClose() {
    if (!closeGuard || closeGuard()) Quit();
}

void SetCloseGuard(std::function<bool()> mayClose) { closeGuard = std::move(mayClose); }

void ShutDown() {
    World::NotifyQuit();
    // Saved after the notice so that what components store on quitting is kept. The world is
    // cleared while sound and window are still open.
    Preferences::Save();
    World::Clear();
    Audio::CloseDevice();
    Window::Close();
}

void SetPaused(bool isPaused) {
    // Only a change is announced; repeating the current state does nothing.
    if (std::exchange(isMinimised, isPaused) != isPaused) World::NotifyPause(isPaused);
}

void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
int TargetFrameRate() { return targetFrameRate; }

}  // namespace Application
