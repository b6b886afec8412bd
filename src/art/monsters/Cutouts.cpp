/*
 * Paints a picture from a list of pieces whose order carries meaning: a solid opens a group, and
 * the joined pieces and marks after it belong to that group until the next solid. Callers may
 * first Mirror the list or FitInto a box; PaintSilhouette can then lay a backing, and PaintCutouts
 * paints over it from back to front. Shading relies on clockwise outlines, so code that changes
 * the points has to keep that direction.
 */
#include "art/monsters/Cutouts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace art {
namespace {

using Kind = Cutout::Kind;

// Up and to the left, as y runs down. Its length is about 1, because Crescent multiplies it by a
// depth.
constexpr Vec2 kTowardsLight{-0.55f, -0.835f};
constexpr Color kShade = Rgb(0x2A1B5C, 0.24f);
constexpr Color kSheen = Rgb(0xFFFDF0, 0.34f);
constexpr float kSmallestShaded = 7;

struct Extent {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};

    void Add(const Outline& outline) {
        for (const Vec2& point : outline) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
};

bool IsSolid(const Cutout& piece) { return piece.kind == Kind::Solid || piece.kind == Kind::Joined; }

float SizeOf(const Cutout& piece) { return std::sqrt(std::abs(SignedArea(piece.outline))); }

void PaintEdge(Svg& svg, const Cutout& piece, Color ink) {
    svg.Polygon(piece.outline, kNoFill).Stroke(ink, std::clamp(SizeOf(piece) * 0.2f, 1.7f, 3.2f));
}

// The edges of a solid and of those joined to it go down first, so that their fills hide the seams.
void PaintSharedEdge(Svg& svg, const Cutouts& pieces, size_t first, Color ink) {
    PaintEdge(svg, pieces[first], ink);
    for (size_t i = first + 1; i < pieces.size() && pieces[i].kind != Kind::Solid; ++i) {
        if (pieces[i].kind == Kind::Joined) PaintEdge(svg, pieces[i], ink);
    }
}

void PaintSolid(Svg& svg, const Cutouts& pieces, size_t index) {
    const Cutout& solid = pieces[index];
    svg.Polygon(solid.outline, solid.color);
    // Passes over flats, lines and glows, which PaintCutouts paints in their own turn. Marks go on
    // before the shading, so that it falls across them too.
    for (size_t i = index + 1; i < pieces.size() && !IsSolid(pieces[i]); ++i) {
        if (pieces[i].kind == Kind::Mark) svg.Polygon(Overlap(solid.outline, pieces[i].outline), pieces[i].color);
    }
    const float size = SizeOf(solid);
    if (size < kSmallestShaded) return;
    svg.Polygon(Crescent(solid.outline, kTowardsLight, std::min(size * 0.17f, 10.f)), kShade);
    // A joined piece gets no sheen, which could show as a bright line across the seam.
    if (solid.kind == Kind::Solid)
        svg.Polygon(Crescent(solid.outline, -kTowardsLight, std::min(size * 0.06f, 2.6f)), kSheen);
}

void PaintLine(Svg& svg, const Cutout& line) {
    std::string path;
    for (const Vec2& point : line.outline)
        path += fmt::format("{}{:.2f} {:.2f}", path.empty() ? 'M' : 'L', point.x, point.y);
    svg.Curve(path, line.color, line.lineWidth);
}

// A glow has to die away before the edge of the picture.
void PaintGlow(Svg& svg, const Cutout& glow) {
    Extent extent;
    extent.Add(glow.outline);
    const Vec2 centre = (extent.min + extent.max) / 2.f;
    // A glow centred on x = 60 with a half-width of 50 is cut to 40, as the picture ends at 100.
    const Vec2 radii = glm::min(extent.max - centre, kPictureHalf - glm::abs(centre));
    svg.Ellipse(centre.x, centre.y, radii.x, radii.y, svg.Radial(glow.color, Alpha(glow.color, 0)));
}

}  // namespace

void Mirror(Cutouts& pieces) {
    for (Cutout& piece : pieces) {
        for (Vec2& point : piece.outline) point.x = -point.x;
        // Flipping x turns a clockwise outline the other way round; reversing the points restores
        // it.
        std::ranges::reverse(piece.outline);
    }
}

void FitInto(Cutouts& pieces, Vec2 min, Vec2 max) {
    Extent extent;
    for (const Cutout& piece : pieces) {
        if (piece.kind != Kind::Glow && piece.kind != Kind::Mark) extent.Add(piece.outline);
    }
    // In a box of 100 by 100, pieces that span 50 by 20 have room for 2 and 5 times their size.
    // The scale is 2, and 0.3 of the 60 left over lifts them by 18.
    const Vec2 size = extent.max - extent.min, room = (max - min) / size;
    const float scale = std::min(room.x, room.y);
    // What is much wider than tall is lifted a little, or it would leave the top of its card empty.
    const float lift = (max.y - min.y - size.y * scale) * 0.3f;
    const Vec2 from((extent.min.x + extent.max.x) / 2, extent.max.y), to((min.x + max.x) / 2, max.y - lift);
    for (Cutout& piece : pieces) {
        for (Vec2& point : piece.outline) point = to + (point - from) * scale;
        piece.lineWidth *= scale;
    }
}

void PaintSilhouette(Svg& svg, const Cutouts& pieces, Color color, float width) {
    for (const Cutout& piece : pieces) {
        if (IsSolid(piece) && SizeOf(piece) > kSmallestShaded) svg.Polygon(piece.outline, kNoFill).Stroke(color, width);
    }
}

void PaintCutouts(Svg& svg, const Cutouts& pieces, Color ink) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        switch (pieces[i].kind) {
            // A solid first lays the edges of its whole group, then is filled like a joined piece.
            // Marks need no step of their own, since PaintSolid cuts and paints them.
            case Kind::Solid: PaintSharedEdge(svg, pieces, i, ink); [[fallthrough]];
            case Kind::Joined: PaintSolid(svg, pieces, i); break;
            case Kind::Mark: break;
            case Kind::Flat: svg.Polygon(pieces[i].outline, pieces[i].color); break;
            case Kind::Line: PaintLine(svg, pieces[i]); break;
            case Kind::Glow: PaintGlow(svg, pieces[i]); break;
        }
    }
}

}  // namespace art
