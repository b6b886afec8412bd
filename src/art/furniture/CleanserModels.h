#pragma once

#include <vector>

#include "art/MeshBuilder.h"

namespace art {

// A cleanser stands on its origin and shows its cans to -z.
struct CleanserDesign {
    Model model;
    Vec3 size;
    // Where the cans stand, in the order in which they are filled.
    std::vector<Vec3> slots;
    // Where the mist comes out.
    Vec3 nozzle;
};

// `grade` is 0, 1 or 2.
CleanserDesign Cleanser(int grade);

// A see-through disc with a dashed rim, flat on the floor, with a radius of 1.
const Model& RangeCircle();

}  // namespace art
