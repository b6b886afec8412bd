#pragma once

#include "art/MeshBuilder.h"

#include <array>

// Cardboard boxes, by their outer size. They stand on their origin.
namespace art {

constexpr Vec3 kSmallCarton{0.47f, 0.17f, 0.39f};
constexpr Vec3 kBigCarton{0.47f, 0.33f, 0.39f};
constexpr Vec3 kFurnitureCarton{0.8f, 0.5f, 0.5f};
// The room that one big box or two small ones take on a rack.
constexpr Vec3 kRackSlot{0.52f, 0.344f, 0.46f};

// The pitch of a flap that hangs open; a closed one has 0.
constexpr float kFlapOpenPitch = -205;

struct Flap {
    Model model;  // hinged on its x axis, and lying along +z when closed
    Vec3 hinge;
    float yaw;
    bool isOuter;
};

const Model& ClosedCarton(Vec3 size);
const Model& OpenCarton(Vec3 size);
// The jointed box: its walls, and its four flaps.
const Model& CartonWalls(Vec3 size);
std::array<Flap, 4> CartonFlaps(Vec3 size);

}  // namespace art
