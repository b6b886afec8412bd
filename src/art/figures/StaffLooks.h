#pragma once

#include "art/MeshBuilder.h"
#include "art/figures/Figure.h"

namespace art {

// The workers, in the order of workers.json and then round again. All wear the shop's apron.
const Look& StaffLook(int index);
// On a background that sets off the clothes.
TexturePtr StaffPortrait(int index);

// Stands on its origin, 0.3 m tall.
const Model& ExclamationMark();

}  // namespace art
