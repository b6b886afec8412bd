#pragma once

#include "scenes/shop/Masonry.h"

namespace scenes {

struct House {
    float width;
    int upperFloors;
    Color wall;
    Color accent;  // door, shutters and awning
    bool isBrick = false;
    bool hasGable = false;
};

// Both build in the frame of the front wall. The second leaves out the ground floor, up to `bottom`.
void AddHouse(LitScenery& scenery, const House& house);
void AddUpperFloors(LitScenery& scenery, const House& house, float bottom);

}  // namespace scenes
