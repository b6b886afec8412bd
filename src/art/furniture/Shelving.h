#pragma once

#include "art/MeshBuilder.h"
#include "game/persistence/ContentEnums.h"

#include <vector>

// Sales shelves and racks. Like all furniture they stand on their origin and show their front to -z.
namespace art {

// The room for one compartment.
struct Bay {
    Vec3 front;  // the middle of its floor's front edge; the label hangs below it
    float yaw;   // of someone who looks into it
    Vec3 size;   // across, up and deep
    bool isHiddenFromBehind;
};

// A model and the bays that its boards make.
struct Shelving {
    Model model;
    Vec3 size;  // of the solid body; ornaments may rise above it
    std::vector<Bay> bays;
};

// How far the rail that carries a bay's label reaches below the bay's floor.
constexpr float kRailDrop = 0.065f;

const Shelving& ShelfDesign(EObjectType type);
const Shelving& RackDesign(EObjectType type);

}  // namespace art
