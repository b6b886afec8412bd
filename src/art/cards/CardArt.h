#pragma once

#include "engine/render/Sprite.h"
#include "game/persistence/CardEnums.h"

struct CardFace;

// The pieces that a card is printed from. Each is drawn when it is first asked for.
namespace art {

// Cards are drawn on a sheet of this size, from the top left.
constexpr Vec2 kCardSheet{500, 700};
constexpr float kCardCorner = 26;
// Pixels for each unit in the pictures that cover the whole sheet.
constexpr float kCardSheetScale = 1.2f;

Sprite CardBorder(ECardBorderType border);
Sprite CardFrame(EElementIndex element);
// What stands behind the monster: the whole of it on a full-art card, its middle on any other.
Sprite CardScenery(EElementIndex element);
Sprite CardBack(ECardExpansionType expansion);
// White shapes that sparkle over a foil card.
Sprite CardFoilPattern(ECardExpansionType expansion);
// Each rarity has a shape of its own.
Sprite RarityGem(ERarity rarity);
Sprite CardLoadingPicture();

// Baked when it is first drawn. A small print leaves out the small type.
TexturePtr PrintCardFace(const CardFace& face, int pixelWidth);

// One side of a card, with round corners, seen looking along +z; 14 triangles.
const MeshPtr& CardMesh();
// Lit, for cards that are only props.
const MaterialPtr& CardBackMaterial(ECardExpansionType expansion);

}  // namespace art
