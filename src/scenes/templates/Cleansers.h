/*
 * Declares the cleanser builder and a slot constant for other code.
 */
#pragma once

#include "game/player/InteractableObject.h"

namespace scenes {

constexpr int kMostCleanserSlots = 8;

InteractableObject& BuildCleanser(Node& node, EObjectType type);

}  // namespace scenes
