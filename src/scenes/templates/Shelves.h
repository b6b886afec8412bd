#pragma once

#include "game/player/InteractableObject.h"

namespace scenes {

InteractableObject& BuildSalesShelf(Node& node, EObjectType type);
// Its goods are not for sale.
InteractableObject& BuildPersonalShelf(Node& node, EObjectType type);
InteractableObject& BuildRack(Node& node, EObjectType type);

// Marks out the compartment's grid, which starts at the near right `corner` and is `size` across, up and deep.
void AddGrid(ShelfCompartment& compartment, Vec3 corner, Vec3 size);

}  // namespace scenes
