#pragma once

#include "art/Svg.h"

namespace art {

// The game's logo on a clear ground, 2:1.
const Sprite& Logo();
// The same, 640 by 320 units from the origin.
void DrawLogo(Svg& svg);

}  // namespace art
