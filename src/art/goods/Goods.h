#pragma once

#include "art/MeshBuilder.h"
#include "engine/render/Sprite.h"
#include "game/persistence/ContentEnums.h"

namespace art {

// One unit of stock, with one material. It stands on its origin, shows its printed front to -z and fills the
// item's `size` in items.json. A shop holds thousands: keep it to a few dozen triangles.
const Model& GoodsModel(EItemType type);
// The same goods with fewer triangles, for the same material, or null where the model is as simple as can be.
MeshPtr DistantGoodsMesh(EItemType type);
Sprite GoodsIcon(EItemType type);
// The printed front of a pack, 9:14, sharp enough to fill the screen; the crimps are its top and bottom 7%.
Sprite PackFront(EItemType type);

}  // namespace art
