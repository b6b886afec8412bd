#pragma once

#include "art/MeshBuilder.h"

namespace art {

// Up to its top; the tool board rises behind that.
constexpr Vec3 kWorkbenchSize{1.6f, 0.92f, 0.72f};
constexpr Vec3 kToolBoardSize{1.5f, 0.76f, 0.07f};
constexpr Vec3 kToolBoardCentre{0, 1.3f, 0.32f};
// Where the box is packed, and the heap that its cards come from.
constexpr Vec3 kPackingSpot{0.34f, 0.925f, 0.02f};
constexpr Vec3 kCardHeap{0, 0.96f, -0.06f};
const Model& Workbench();

// The open box stands on its origin.
constexpr Vec3 kPackingBoxSize{0.2f, 0.11f, 0.17f};
const Model& PackingBox();
// Hinged on the origin; closed, it lies along +x.
const Model& PackingFlap();
// The cards that fill the box, standing on their origin.
const Model& PackedCards();

}  // namespace art
