#pragma once

#include "game/player/InteractableObject.h"

namespace scenes {

InteractableObject& BuildShopBin(Node& node, EObjectType type);
// The one that workers fall back on: it is not saved and cannot be moved.
InteractableObject& BuildStreetBin(Node& node);

}  // namespace scenes
