#pragma once

#include "scenes/shop/FloorPlan.h"

#include <functional>

/// Runs the real game for a measurement: at 1280x720, on the lowest preset, in frames of 1/60 s. Unlike the driver it
/// may reach into the game. Whatever does not come about in time is a `FatalError`.
namespace session {

/// The saves that a session can load, by their slots.
enum class Shop { Starting = 1, Late, HalfFullLate, LateWithPacks };

constexpr int kFramesASecond = 60;

/// Writes those saves and the preferences into the data folder. It spoils the process for a game.
bool WriteSaves();

/// Starts the game as a player does, at the splash.
void Start();
/// From now on every frame is drawn, to completion.
void DrawEveryFrame();
void SkipDrawing(const std::function<void()>& play);

/// Gives the milliseconds that the frame's step, or its drawing, took.
double Step();
double Draw();
/// The frame that was last drawn, sent to the renderer again without the game's preparation.
double DrawAgain();
void Wait(float seconds);
void WaitUntil(float seconds, const std::function<bool()>& condition);

/// All three come back when the loading screen is gone.
void WaitForScene(const std::string& name);
void EnterShop(Shop shop);
void EnterTitle();

/// Until as many customers are about as the shop allows.
void WaitForCrowd();
/// Stands the player there, looking ahead and a little down.
void StandAt(plan::Spot spot);

}  // namespace session
