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

/// For the frame loop.
void BeginFrame(float realSeconds);

}  // namespace Time
