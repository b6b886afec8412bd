#pragma once

#include "art/MeshBuilder.h"

namespace art {

// A pattern that repeats over a floor or wall. All but the planks are pale, and take their colour from the paint.
struct Surface {
    MaterialPtr material;
    Vec2 metres;  // what one repeat covers
};

const Surface& Planks();
const Surface& Paving();
const Surface& Bricks();
const Surface& Wallpaper();
const Surface& Panelling();  // one repeat is as high as a dado
const Surface& Boards();     // upright
const Surface& Slats();      // level: shutters, siding and roof tiles
const Surface& Slabs();

// Covers the rectangle between two (x, z) corners, face up.
void CoverFloor(MeshBuilder& b, const Surface& surface, Vec2 min, Vec2 max, float y, Color color = kWhite);
// Covers the rectangle between two (x, y) corners, facing -z. The pattern starts at y = 0.
void CoverWall(MeshBuilder& b, const Surface& surface, Vec2 min, Vec2 max, float z, Color top, Color bottom);
void CoverWall(MeshBuilder& b, const Surface& surface, Vec2 min, Vec2 max, float z, Color color);

}  // namespace art
