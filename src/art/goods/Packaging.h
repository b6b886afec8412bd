#pragma once

#include "art/Svg.h"
#include "art/goods/Designs.h"

namespace art {

// Draws the printed front of the goods, `size` millimetres from the origin. Nothing spills above or below that.
void DrawFront(Svg& svg, const GoodsDesign& design, Vec2 size);
// The narrow print on a lid.
void DrawLid(Svg& svg, const GoodsDesign& design, Vec2 size);

// The back and the seams of a toy.
Color ClothColor(const GoodsDesign& design);

// The share of a pack's height that each crimped end takes.
constexpr float kCrimpShare = 0.07f;

}  // namespace art
