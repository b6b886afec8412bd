#pragma once

#include <vector>

#include "art/Svg.h"
#include "art/monsters/Outline.h"

namespace art {

// One piece of a picture that is laid up like cut paper, from the back to the front.
struct Cutout {
    enum class Kind {
        Solid,   // outlined and shaded
        Joined,  // a solid that shares one outline with the solid before it
        Mark,    // a convex patch of colour, cut to the solid before it
        Flat,    // plain colour
        Line,
        Glow,  // fades out from its middle
    };
    Kind kind = Kind::Solid;
    Outline outline;  // clockwise, unless it is a line
    Color color;
    float lineWidth = 0;
};

using Cutouts = std::vector<Cutout>;

void Mirror(Cutouts& pieces);
// Scales and moves the pieces to stand in the middle of the box's floor, as large as the box allows.
void FitInto(Cutouts& pieces, Vec2 min, Vec2 max);
// Strokes the edge of everything solid, as a backing for what is painted next.
void PaintSilhouette(Svg& svg, const Cutouts& pieces, Color color, float width);
// Lit from the top left. `ink` is the colour of the outlines.
void PaintCutouts(Svg& svg, const Cutouts& pieces, Color ink);

// Pictures run from -kPictureHalf to kPictureHalf each way.
constexpr float kPictureHalf = 100;

}  // namespace art
