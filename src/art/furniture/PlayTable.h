#pragma once

#include "art/MeshBuilder.h"

// The table for two, with a chair at either end of its x axis.
namespace art {

constexpr Vec3 kPlayTableSize{1.94f, 0.76f, 0.96f};
// From the middle of the table to that of a chair.
constexpr float kPlaySeatDistance = 0.72f;

const Model& PlayTable();
// What one player has laid out, for someone who sits on -z of the origin (the floor under the table's middle).
const Model& GameInProgress(int seat);

// Lies level with its top towards +z, and shows one of the four mascots or, for any other number, its back.
void AddPrintedCard(MeshBuilder& b, Vec3 centre, float yaw, int face, float width = 0.075f);
constexpr int kCardBack = -1;

}  // namespace art
