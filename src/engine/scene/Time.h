#pragma once

#include <cstdint>

/// Seconds. Game time follows the time scale; real time does not.
namespace Time {

inline constexpr float kPhysicsStep = 0.02f;
inline constexpr float kLongestFrame = 1.0f / 3;

float Delta();
float RealDelta();
double Now();
double RealNow();
int64_t Frame();

float Scale();
/// Counts from the next frame.
void SetScale(float scale);

/// True once the scene's frames have been reaching the screen: a few in a row, each within the longest frame, or, on a
/// machine that never keeps that pace, many. A frame that took longer was a still picture to the player, or nothing at
/// all, so sequences that a player must see wait for this. The count starts again with each scene.
bool IsSceneShown();

/// For the frame loop. A frame is counted as shown as the next one begins, after `realSeconds`.
void BeginFrame(float realSeconds);
void BeginScene();

}  // namespace Time
