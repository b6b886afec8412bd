#pragma once

#include "engine/core/Math.h"

#include <string>

/// Makes the events that real devices would. Positions are window pixels from the top left; no frame passes here.
namespace devices {

enum class Phase { Down, Move, Up };

void Key(const std::string& name, bool isDown);
void Text(const std::string& text);
void MouseButton(const std::string& name, bool isDown);
void MouseTo(Vec2 position);
void MouseBy(Vec2i pixels);
void MouseWheel(int notches);
void PlugPad(bool isPlugged);
bool IsPadAxis(const std::string& name);
void PadAxis(const std::string& name, float value);
/// The triggers can be pressed like buttons too.
void PadButton(const std::string& name, bool isDown);
void Finger(int finger, Phase phase, Vec2 position);

/// Between the game's points, which count from the bottom left, and the window's.
Vec2 FlipY(Vec2 point);

}  // namespace devices
