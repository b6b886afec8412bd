#pragma once

#include "art/Svg.h"

namespace art {

// The four creatures, one of each element, that advertise the card game.
enum class Mascot { Fire, Water, Earth, Wind };
constexpr int kMascotCount = 4;

Color MascotColor(Mascot mascot);
// About 200 units across and centred on the origin.
void DrawMascot(Svg& svg, Mascot mascot);
// A trading card that shows the mascot: 200 by 280 units, centred on the origin.
void DrawMascotCard(Svg& svg, Mascot mascot);

}  // namespace art
