#pragma once

#include "tools/drive/Command.h"

#include <functional>

/// Runs the game in frames of 1/60 s, and measures them.
namespace frames {

inline constexpr float kSeconds = 1.0f / 60;

void Step(int count = 1);
/// One frame that comes `seconds` after the last, as on a busy machine. It is not drawn.
void Stall(float seconds);
/// Steps until the condition holds, and tells whether it did in time.
bool Until(float seconds, const std::function<bool()>& condition);
void SetDrawing(bool isDrawing);
void Shoot(const std::string& file);
/// Since last asked.
Json TakeStats();

}  // namespace frames
