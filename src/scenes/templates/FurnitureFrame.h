#pragma once

#include "art/MeshBuilder.h"
#include "game/player/InteractableObject.h"

namespace scenes {

enum class Snap { Never, Sides, SidesAndBack };

// Gives a piece of furniture what all have: its model and contact shadow, a solid collider of `size` on its own node,
// the footprint with its blocked area, navigation cut and snap points, and the flags and hint for moving and boxing it.
// It stands on its origin with its front to -z. Whatever is to be aimed at must stick out of `size`.
// The model is on the child "Model", which is hidden while the piece is carried: put further meshes under it.
void AddFurnitureFrame(InteractableObject& object, EObjectType type, const art::Model& model, Vec3 size,
                       Snap snap = Snap::Sides);

// A trigger that is only there to be aimed at, on the node itself.
void AddAimTarget(Node& node, std::string_view layer, Vec3 size, Vec3 centre = {});

}  // namespace scenes
