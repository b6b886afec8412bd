#pragma once

#include <vector>

#include "engine/core/Math.h"

// The plane geometry of monster pictures. Every shape is a polygon fine enough to pass for a curve; y runs down.
namespace art {

using Outline = std::vector<Vec2>;

struct Knot {
    Vec2 at;
    float radius = 0;
    bool isCorner = false;
};

Outline OvalOutline(Vec2 radii);
// A smooth curve through the knots.
Outline CurveThrough(const std::vector<Knot>& knots, bool isClosed);
// A tube with round ends whose thickness follows the knots' radii.
Outline TubeThrough(const std::vector<Knot>& knots);

// Positive if the outline runs clockwise.
float SignedArea(const Outline& outline);
// What both cover. They run clockwise, and `convex` has no dents.
Outline Overlap(Outline shape, const Outline& convex);
// The crescent inside a clockwise shape, at most `depth` thick, along the edges that face away from `inward`.
Outline Crescent(const Outline& shape, Vec2 inward, float depth);

// Runs clockwise round all the shapes, `margin` beyond the furthest that they reach from `centre` in each direction.
Outline OutlineAround(const std::vector<Outline>& shapes, Vec2 centre, float margin);
// Without the corners that matter least.
Outline Simplified(Outline outline, int corners);

}  // namespace art
