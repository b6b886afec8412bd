#pragma once

#include <functional>

/// The frame loop.
namespace Application {

/// One frame of the game, without drawing.
void Step(float realSeconds);
void Draw();
/// Steps and draws in real time until the quit.
void Run();

/// Asks for the quit; the running frame is finished first. Safe in a signal handler.
void Quit();
bool IsQuitRequested();
/// Closing the window: the quit, unless the guard keeps the game running to ask the player something first. Signals
/// never ask.
void RequestClose();
void SetCloseGuard(std::function<bool()> mayClose);
/// Tells every component of the quit, with the scene intact, and then takes everything down.
void ShutDown();

/// While minimised the game stands still.
void SetPaused(bool isPaused);
/// Zero or less means no limit. It is not used while vertical sync is on.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

}  // namespace Application
