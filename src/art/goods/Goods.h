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
// Takes one icon and lets it go. The renderer makes its programs for such a shot the first time it takes one, which
// holds up that frame by some 50 ms: done while the shop loads, the first icon seen in play costs no more than the
// rest.
void RehearseGoodsIcon();
// The printed front of a pack, 9:14, sharp enough to fill the screen; the crimps are its top and bottom 7%.
Sprite PackFront(EItemType type);

}  // namespace art
