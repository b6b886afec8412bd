#pragma once

#include "art/MeshBuilder.h"

// The smaller things of the shop floor.
namespace art {

constexpr Vec3 kBinSize{0.56f, 0.9f, 0.56f};
const Model& ShopBin();
constexpr Vec3 kStreetBinSize{1.1f, 1.1f, 0.7f};
const Model& StreetBin();

// These two hang on the wall z = 0, centred on the origin.
constexpr Vec3 kSignSize{0.5f, 0.28f, 0.03f};
const Model& HangingSign(Color color);
constexpr Vec3 kSwitchSize{0.14f, 0.2f, 0.02f};
const Model& LightSwitch();

// Points down at its origin.
const Model& HintArrow();
// Lights up the floor and the opening of a bay of that size, whose front edge is centred on the origin.
const Model& BayGlow(Vec3 size);
// A plain rectangle that faces -z.
const Model& Plate(Vec2 size, Color color);
// One metre of dashed line along x, one metre wide.
const Model& Dashes();

}  // namespace art
