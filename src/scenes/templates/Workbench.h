/*
 * Declares the function that turns a node into a workbench.
 */
#pragma once

#include "game/player/InteractableObject.h"

namespace scenes {

InteractableObject& BuildWorkbench(Node& node, EObjectType type);

}  // namespace scenes
