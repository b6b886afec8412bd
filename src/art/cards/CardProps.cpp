/*
 * Builds the held props from formulas and drawings: a wrapper cut out of one grid, two light
 * textures, and the leaves, covers, spine and highlight of the album. WrapperPatch makes both the
 * body and the pieces of the strip, so their torn edges, shading and print meet. PocketPosition
 * sets the layout that DrawLeaf paints, so a card placed by it lands on its drawn pocket. The
 * getters that return references build their result on first use and then hand out the same
 * object, so a change to it shows wherever it is used.
 */
#include "art/cards/CardProps.h"

#include <fmt/format.h>

#include "art/Logo.h"
#include "art/Svg.h"
#include "art/cards/CardArt.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/cards/CardFace.h"

namespace art {
namespace {

constexpr Vec2 kHalfWrapper{kWrapperSize.x / 2, kWrapperSize.y / 2};
constexpr float kCrimpTooth = 0.002f;
constexpr int kWrapperColumns = 32;

// The wrapper bulges round the cards and is pressed flat along its edges.
float Bulge(Vec2 point) {
    // Distances in from the nearest side and the nearest end. Across, the ramp takes 8 mm; along,
    // the first 8 mm stay flat and the next 12 mm rise. The tear at y = 0.054 is 16 mm from the
    // end, so its ramp is at 8/12 and its height is 0.008 * sin(60 degrees), about 6.9 mm.
    const Vec2 fromEdge = kHalfWrapper - glm::abs(point);
    const auto ramp = [](float share) { return std::sin(Clamp01(share) * kPi / 2); };
    return 0.008f * ramp(fromEdge.x / 0.008f) * ramp((fromEdge.y - 0.008f) / 0.012f);
}

// A band of the front between two heights. Its ends are cut in teeth, and the tear is ragged.
MeshPtr WrapperPatch(int firstColumn, int lastColumn, const std::vector<float>& heights, Vec2 origin) {
    std::vector<Vertex> vertices;
    for (const float height : heights) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            Vec2 point{Lerp(-kHalfWrapper.x, kHalfWrapper.x, float(column) / kWrapperColumns), height};
            // The exact comparison holds because callers pass kHalfWrapper.y itself. Odd columns
            // are pulled 2 mm towards the middle, which cuts the teeth.
            if (std::abs(height) == kHalfWrapper.y) point.y -= std::copysign(kCrimpTooth * float(column % 2), height);
            // The offset depends only on the column, counted across the whole wrapper, so the body
            // and the strip get the same ragged edge.
            if (height == kWrapperTearY) point.y += 0.0007f * std::sin(float(column * column));
            const Color shade = kWhite * (0.74f + 0.26f * Bulge(point) / Bulge({}));
            // The position is relative to the origin, but the print is looked up by the place on
            // the whole wrapper, so it runs on from piece to piece.
            vertices.push_back({Vec3(point - origin, -Bulge(point)), -kForward,
                                0.5f + point / kWrapperSize * Vec2(1, -1), Pixel::From(shade)});
        }
    }
    std::vector<uint32_t> indices;
    const auto across = uint32_t(lastColumn - firstColumn + 1);
    for (uint32_t i = 0; i + across < vertices.size(); ++i) {
        // The last vertex of a row has no neighbour to its right. Heights must rise from row to
        // row, or the triangles would face the other way.
        if (i % across + 1 < across)
            indices.insert(indices.end(), {i, i + across, i + across + 1, i, i + across + 1, i + 1});
    }
    return Mesh::Create(std::move(vertices), std::move(indices));
}

constexpr Vec2 kLeafSize{0.37f, 0.37f};
constexpr Vec2 kPocketStep{0.113f, 0.176f};
constexpr float kGutter = 0.026f;
constexpr float kCoverDepth = 0.022f;
constexpr Color kLeather = Rgb(0x1C7F78);

// In millimetres; the hinge is at the left.
Svg DrawLeaf() {
    const Vec2 size = kLeafSize * 1000.f, pocket = kCardSize * kPocketScale * 1000.f + 6.f;
    Svg svg(size.x, size.y);
    svg.Background(svg.Linear({{0, Rgb(0x1A1C2C)}, {0.1f, Rgb(0x343852)}, {1, Rgb(0x3B405C)}}, 0));
    for (int i = 0; i < kPocketColumns * kPocketRows; ++i) {
        // Uses the right-hand page, whose x grows away from the hinge as the drawing's does; y is
        // flipped because the drawing counts downwards.
        const Vec3 centre = PocketPosition(1, i % kPocketColumns, i / kPocketColumns) * 1000.f;
        svg.Push(centre.x, size.y / 2 - centre.y);
        svg.Rect(-pocket.x / 2, -pocket.y / 2, pocket.x, pocket.y, Rgb(0x272A40), 7).Stroke(Alpha(kPaper, 0.22f), 1);
        svg.Star(0, 0, 20, 6, Alpha(kPaper, 0.07f), 4);
        svg.Polygon({{-52, -10}, {10, -72}, {34, -72}, {-52, 14}}, Alpha(kWhite, 0.035f)).Pop();
    }
    // The holes are 120 mm apart, as are the rings in BinderSpine; move both together.
    for (const float y : {-120.f, 0.f, 120.f}) svg.Circle(12, size.y / 2 + y, 4.5f, Rgb(0x0E0F18));
    return svg;
}

std::string SideName(const char* part, float side) { return fmt::format("{}{}", part, side); }

}  // namespace

const MeshPtr& WrapperBody() {
    // Rows are close together where the bulge changes. From -0.05 to 0.05 it does not vary with
    // height, so one row of quads is enough.
    static const MeshPtr mesh =
        WrapperPatch(0, kWrapperColumns, {-kHalfWrapper.y, -0.062f, -0.056f, -0.05f, 0.05f, kWrapperTearY}, {});
    return mesh;
}

const MeshPtr& WrapperStripPiece(int index) {
    static MeshPtr pieces[kWrapperStripPieces];
    constexpr int kColumns = kWrapperColumns / kWrapperStripPieces;
    // Piece 0 takes columns 28 to 32 and piece 7 takes 0 to 4. The index must be from 0 to 7, and
    // the number of pieces must divide kWrapperColumns, or some columns would be left out.
    const int last = kWrapperColumns - index * kColumns;
    const Vec2 corner{kHalfWrapper.x - kWrapperSize.x * float(index) / kWrapperStripPieces, kWrapperTearY};
    if (!pieces[index])
        pieces[index] = WrapperPatch(last - kColumns, last, {kWrapperTearY, 0.062f, kHalfWrapper.y}, corner);
    return pieces[index];
}

const TexturePtr& SunRays() {
    static const TexturePtr texture = Texture::MadeAside(384, 384, [] {
        Bitmap picture(384, 384);
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const Vec2 point = (Vec2(x, y) + 0.5f) / 192.f - 1.f;
                // Whole multiples of the angle keep the rays unbroken where atan2 jumps from pi to
                // -pi. The fade reaches 0 at the circle's edge, so the corners stay clear.
                const float angle = std::atan2(point.y, point.x), fade = Clamp01(1 - glm::length(point));
                const float ray = Clamp01(0.4f + 2 * std::sin(angle * 14)) * (0.75f + 0.25f * std::sin(angle * 5));
                picture.At(x, y) = Pixel::From(kWhite.WithAlpha(Clamp01(fade * (0.7f * ray + fade * fade))));
            }
        }
        return picture;
    });
    return texture;
}

const TexturePtr& SoftGlow() {
    return CachedTexture("SoftGlow", [] {
        Svg svg(128, 128);
        return svg.Circle(64, 64, 63, svg.Radial(kWhite, Alpha(kWhite, 0)));
    });
}

Vec3 PocketPosition(float side, int column, int row) {
    // Column 0 is the leftmost on both pages: x is 0.0825 on the right page, next to the hinge,
    // and -0.3085 on the left one, farthest from it.
    const float fromHinge = float(side > 0 ? column : kPocketColumns - 1 - column) + 0.5f;
    return {side * (kGutter + kPocketStep.x * fromHinge), kPocketStep.y * (0.5f - float(row)) + 0.006f, -0.002f};
}

const Model& BinderLeaf(float side) {
    return Cached(SideName("BinderLeaf", side), [side](MeshBuilder& b) {
        // Both sides share this one material; the left leaf flips the picture so that the holes
        // stay at the hinge.
        static const MaterialPtr sleeves = Material::Unlit(kWhite, DrawLeaf().ToTexture(2));
        const UvRect mirrored{{1, 0}, {0, 1}};
        b.Picture({side * kLeafSize.x / 2, 0, 0}, kLeafSize, sleeves, side > 0 ? UvRect() : mirrored);
    });
}

const Model& BinderCover(float side) {
    return Cached(SideName("BinderCover", side), [side](MeshBuilder& b) {
        const Vec2 size = kLeafSize + Vec2(0.018f, 0.036f);
        const auto middle = b.At({side * size.x / 2, 0, kCoverDepth});
        b.Use(GlowMaterial());
        b.Extrude({}, RoundedOutline(size, 0.014f), 0.006f, kLeather);
        b.Extrude({}, RoundedOutline(size - 0.012f, 0.01f), 0.0068f, kGold);
        b.Extrude({}, RoundedOutline(size - 0.016f, 0.009f), 0.0076f, Darker(kLeather, 0.15f));
        // The edges of the other pages.
        b.Panel({-side * 0.005f, -0.002f, -0.005f}, kLeafSize + 0.005f, kSlate);
        if (side > 0) return;

        const Sprite logo = Logo();
        const MaterialPtr print = Material::Unlit(kWhite, logo.texture);
        print->blend = BlendMode::Transparent;
        // Half a turn about y makes the logo face away from the pages.
        const auto outside = b.At({0, 0, 0.0045f}, {0, 180, 0});
        b.Picture({}, Vec2(1, logo.Size().y / logo.Size().x) * 0.3f, print, logo.uv);
    });
}

const Model& BinderSpine() {
    return Cached("BinderSpine", [](MeshBuilder& b) {
        b.Use(GlowMaterial());
        b.Box({0, 0, kCoverDepth}, {2 * kCoverDepth, kLeafSize.y + 0.036f, 0.009f}, Darker(kLeather, 0.35f));
        for (const float y : {-0.12f, 0.f, 0.12f}) {
            const auto ring = [y](float step) {
                return Vec3(std::cos(step * kPi / 6), 0, -std::sin(step * kPi / 6)) * 0.012f + kUp * y;
            };
            // Six rods make half a circle of 12 mm radius that arches towards -z, the side the
            // pages face.
            for (float step = 0; step < 6; ++step)
                b.Rod(ring(step), ring(step + 1), 0.0028f, Lighter(kSteel, step / 8));
        }
    });
}

const Model& PocketHighlight() {
    return Cached("PocketHighlight", [](MeshBuilder& b) {
        b.Use(GlowMaterial());
        b.Extrude({0, 0, 0.001f}, RoundedOutline(kCardSize * kPocketScale + 0.009f, 0.009f), 0.0002f, kGold);
    });
}

}  // namespace art
