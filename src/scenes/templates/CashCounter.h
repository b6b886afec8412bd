#pragma once

#include "game/persistence/ContentEnums.h"

class Clip;
class InteractableObject;
class Node;

namespace scenes {

InteractableObject& BuildCashCounter(Node& node, EObjectType type);

// Slides the child "Drawer" out of the till.
Clip OpenDrawerClip();

}  // namespace scenes
