#pragma once

#include "engine/core/Math.h"

class Node;

/// Walks and aims as a player would: by default with the keys and the mouse. What it cannot do is a `Failure`.
namespace pilot {

enum class Device { Keys, Pad, Touch };

/// The pad must be plugged in, and the touch controls showing.
void SteerBy(Device device);

/// To a spot from which the node is in reach and in sight.
void WalkTo(Node& target);
void WalkTo(Vec3 spot);
/// Puts the crosshair, or the free pointer, on a part of the node that is in sight.
void AimAt(Node& target);
void AimAt(Vec3 point);

/// Where the middle of the node shows, in window pixels from the top left.
Vec2 ScreenPointOf(const Node& target);

/// Where the player stands; zero in a scene without one.
Vec3 Feet();

}  // namespace pilot
