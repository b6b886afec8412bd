/*
 * Declares the function that makes a play table of a node.
 */
#pragma once

#include "game/player/InteractableObject.h"

namespace scenes {

InteractableObject& BuildPlayTable(Node& node, EObjectType type);

}  // namespace scenes
