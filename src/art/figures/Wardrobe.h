#pragma once

#include <vector>

#include "art/figures/Figure.h"

namespace art {

// Every style that suits one person, each in colours of its own. The plain choices are listed more than once, so that
// an even draw gives a likely crowd.
struct Wardrobe {
    Body body;
    std::vector<Garment<HairStyle>> hair;
    std::vector<Garment<TopStyle>> tops;
    std::vector<Garment<BottomStyle>> bottoms;
    std::vector<Garment<ShoeStyle>> shoes;
    std::vector<BeardStyle> beards;
    std::vector<Garment<GlassesStyle>> glasses;
};

Wardrobe RandomWardrobe(RandomSource& random, bool isFemale);

}  // namespace art
