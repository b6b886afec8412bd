#pragma once

#include "art/MeshBuilder.h"
#include "engine/render/Sprite.h"

// The wrapper that is torn open, the light round it, and the album. All are held, and so unlit.
namespace art {

// A wrapper is centred on its origin. Its meshes take the pack's print, which spans the whole front.
constexpr Vec2 kWrapperSize{0.09f, 0.14f};
constexpr float kWrapperTearY = 0.054f;
constexpr int kWrapperStripPieces = 8;
const MeshPtr& WrapperBody();
// The strip that comes off, from right to left. A piece's origin is its lower right corner.
const MeshPtr& WrapperStripPiece(int index);

// White on nothing.
const TexturePtr& SunRays();
const TexturePtr& SoftGlow();

// The binder's parts are hinged on the y axis. `side` is -1 for the left and 1 for the right.
constexpr float kPocketScale = 1.28f;
constexpr int kPocketColumns = 3, kPocketRows = 2;
Vec3 PocketPosition(float side, int column, int row);
const Model& BinderLeaf(float side);
const Model& BinderCover(float side);
const Model& BinderSpine();
// Shows round a card that lies on it.
const Model& PocketHighlight();

}  // namespace art
