/*
 * Draws the printed layers of a card, and makes the mesh and back material that carry them. The
 * Draw functions each turn one enum value into an Svg, sharing helpers for rings, corners and
 * emblems, and LiveryOf supplies the colour and emblem that tie frame, back and foil together. The
 * public functions pass them to Sheet, which draws each sheet on first request and keeps it for
 * the rest of the run. Sizes are in sheet units, written out in many places for 500 by 700.
 */
#include <fmt/format.h>

#include <map>

#include "art/MeshBuilder.h"
#include "art/Svg.h"
#include "art/cards/CardArt.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "game/cards/CardFace.h"

// Borders, frames, backs and foil patterns.
namespace art {
namespace {

constexpr float kW = kCardSheet.x, kH = kCardSheet.y;

std::string RoundedPath(float inset, float radius) {
    // Goes clockwise from the top left, with each corner's curve pulled towards the sharp corner.
    // With inset 22 and radius 18, the top edge runs from x = 40 to 460 on a sheet 500 wide.
    return fmt::format("M{4} {0}H{5}Q{1} {0} {1} {4}V{6}Q{1} {2} {5} {2}H{4}Q{0} {2} {0} {6}V{4}Q{0} {0} {4} {0}Z",
                       inset, kW - inset, kH - inset, radius, inset + radius, kW - inset - radius, kH - inset - radius);
}

// The outer edge runs the other way round, which leaves the middle open.
void Ring(Svg& svg, float width, Fill fill) {
    svg.Path(fmt::format("M0 0V{1}H{0}V0Z", kW, kH) + RoundedPath(width, 18), fill);
}

void PinLine(Svg& svg, float inset, Color color, float width) { svg.Curve(RoundedPath(inset, 20), color, width); }

void AtCorners(Svg& svg, const std::function<void()>& draw) {
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        // The scale is 1 or -1 on each axis, so for the drawing the origin is always the corner
        // and positive x and y point into the sheet. At the lower right, (22, 22) ends up 22 in
        // from both edges. Anything drawn here appears mirrored at the other corners.
        svg.Push(corner.x * kW, corner.y * kH, 0, 1.f - 2.f * corner);
        draw();
        svg.Pop();
    }
}

Fill Metal(Svg& svg, Color dark, Color mid, Color shine) {
    return svg.Linear({{0, mid}, {0.14f, shine}, {0.3f, dark}, {0.5f, mid}, {0.62f, shine}, {0.8f, dark}, {1, shine}},
                      55);
}

void DrawExBorder(Svg& svg) {
    const Color hot = Rgb(0xFF3D8B), cold = Rgb(0x4FE3FF);
    Ring(svg, 24,
         svg.Linear({{0, hot}, {0.3f, Rgb(0x5B1FA8)}, {0.5f, Rgb(0x1B1040)}, {0.7f, Rgb(0x5B1FA8)}, {1, hot}}, 55));
    // Twelve marks on each side, from y = 90 to 607, which keeps them almost clear of the corner
    // plates that reach 96 along the edge. The plates come last and cover what overlaps.
    for (float y = 90; y < kH - 90; y += 47) {
        // Each mark is 18 wide and sits 3 from the sheet's edge, centred in the band of 24.
        for (const float x : {3.f, kW - 21})
            svg.Polygon({{x, y + 18}, {x + 18, y}, {x + 18, y + 12}, {x, y + 30}}, Alpha(cold, 0.85f));
    }
    PinLine(svg, 24, cold, 4);
    AtCorners(svg, [&] {
        svg.Polygon({{0, 0}, {96, 0}, {58, 18}, {36, 36}, {18, 58}, {0, 96}}, hot).Stroke(kWhite, 3);
    });
}

Svg DrawBorder(ECardBorderType border) {
    Svg svg(kW, kH);
    // The middle stays clear, so whatever lies beneath the border shows through. A value without a
    // case would give an empty sheet.
    switch (border) {
        case ECardBorderType::Base:
            Ring(svg, 22, kPaper);
            // The line follows the inner edge of the band; the inset must match the ring's width
            // or a gap appears.
            PinLine(svg, 22, Alpha(kInk, 0.55f), 3);
            break;
        case ECardBorderType::FirstEdition:
            Ring(svg, 24, Rgb(0x1B1D2E));
            // This line runs inside the band of 24 instead of along its edge.
            PinLine(svg, 13, kPaper, 3);
            break;
        case ECardBorderType::Silver:
            Ring(svg, 24, Metal(svg, Rgb(0x6F7C94), Rgb(0xAEBBD0), Rgb(0xF4F8FF)));
            PinLine(svg, 24, Rgb(0x4A5670), 4);
            AtCorners(svg, [&] { svg.Star(22, 22, 19, 12, kWhite, 4).Stroke(Rgb(0x4A5670), 3); });
            break;
        case ECardBorderType::Gold:
            Ring(svg, 24, Metal(svg, Rgb(0xC27C0E), Rgb(0xF5B83D), Rgb(0xFFF3B0)));
            PinLine(svg, 24, Rgb(0x8A5208), 4);
            AtCorners(svg, [&] {
                svg.Path("M8 8H84Q60 30 42 28Q44 44 28 42Q30 60 8 84Z", Rgb(0xFFDD70)).Stroke(Rgb(0x8A5208), 3);
                svg.Circle(24, 24, 9, kBad).Stroke(Rgb(0x8A5208), 2).Circle(21, 21, 3, kWhite);
            });
            break;
        case ECardBorderType::EX: DrawExBorder(svg); break;
        case ECardBorderType::FullArt:
            Ring(svg, 12,
                 svg.Linear({{0, Rgb(0xFF7AA8)},
                             {0.2f, Rgb(0xFFD76A)},
                             {0.4f, Rgb(0x8CF0A0)},
                             {0.6f, Rgb(0x6AD8FF)},
                             {0.8f, Rgb(0xB48CFF)},
                             {1, Rgb(0xFF7AA8)}},
                            55));
            PinLine(svg, 12, kWhite, 2.5f);
            AtCorners(svg, [&] { svg.Star(24, 24, 20, 5, kWhite, 4); });
            break;
    }
    return svg;
}

// An emblem is about 40 units across and centred on the origin.
struct Livery {
    Color color;
    const char* emblem;
};

constexpr const char* kStarEmblem = "M0-21L6-6L21 0L6 6L0 21L-6 6L-21 0L-6-6Z";
constexpr const char* kGhostEmblem = "M-15 18V-3Q-15-19 0-19Q15-19 15-3V18L8 12L0 19L-8 12Z";
constexpr const char* kKeyholeEmblem = "M-9 18L-5 1Q-12-3-11-10Q-9-19 0-19Q9-19 11-10Q12-3 5 1L9 18Z";

Livery LiveryOf(EElementIndex element) {
    switch (element) {
        case EElementIndex::Fire:
            return {kFire, "M2-21Q4-9 12-3Q19 6 12 15Q1 24-11 16Q-19 7-11-6Q-9 1-5 1Q-8-12 2-21Z"};
        case EElementIndex::Earth: return {kEarth, "M-20 14L-6-16L3 0L9-8L20 14Z"};
        case EElementIndex::Water: return {kWater, "M0-21Q15-2 15 6Q14 19 0 19Q-14 19-15 6Q-15-2 0-21Z"};
        case EElementIndex::Wind: return {Rgb(0x7CC47A), "M-17 18Q-20-14 18-18Q20 16-10 14L6-6Z"};
        case EElementIndex::Destiny: return {kPlum, kStarEmblem};
        case EElementIndex::Champion: return {kGold, "M-17 14L-20-12L-8-1L0-17L8-1L20-12L17 14Z"};
        case EElementIndex::GhostWhite: return {Rgb(0xB9C6E0), kGhostEmblem};
        case EElementIndex::GhostBlack: return {kInk, kGhostEmblem};
        case EElementIndex::Ruduvev: return {Rgb(0x5A7399), "M5-21L-14 4H-2L-6 21L14-5H2Z"};
        case EElementIndex::ZededevOZU:
            return {Rgb(0xB8527A), "M-16 17V-17H-9V-10H-4V-17H4V-10H9V-17H16V17H5V4H-5V17Z"};
        case EElementIndex::RazAve: return {Rgb(0x4C9BE0), "M-7-19H7L4-10L10 11L0 21L-10 11L-4-10Z"};
        default: return {Rgb(0x3E6B5A), kKeyholeEmblem};
    }
}

Livery LiveryOf(ECardExpansionType expansion) {
    switch (expansion) {
        case ECardExpansionType::Dedazive:
            // The four ovals are single arcs that end 0.1 away from where they start, since SVG
            // leaves out an arc whose two ends coincide.
            return {kTeal,
                    "M0-3Q9-3 14 10Q15 19 0 16Q-15 19-14 10Q-9-3 0-3ZM-21-4a5 6 0 1 1 0 .1ZM11-4a5 6 0 1 1 0 .1Z"
                    "M-11.500-14a5 6.500 0 1 1 0 .1ZM1.500-14a5 6.500 0 1 1 0 .1Z"};
        case ECardExpansionType::Destiny: return LiveryOf(EElementIndex::Destiny);
        case ECardExpansionType::Ghost: return {kSlate, kGhostEmblem};
        case ECardExpansionType::Ruduvev: return LiveryOf(EElementIndex::Ruduvev);
        case ECardExpansionType::ZededevOZU: return LiveryOf(EElementIndex::ZededevOZU);
        case ECardExpansionType::RazAve: return LiveryOf(EElementIndex::RazAve);
        // LiveryOf for this element has no case of its own and falls through to its default, the
        // keyhole.
        default: return LiveryOf(EElementIndex::VodudeDA);
    }
}

void Emblem(Svg& svg, const Livery& livery, Vec2 at, float scale, Fill fill) {
    svg.Push(at.x, at.y, 0, scale).Path(livery.emblem, fill).Pop();
}

void Wallpaper(Svg& svg, const Livery& livery, float step, Color color) {
    for (int row = 0; float(row) * step < kH + step; ++row) {
        // Odd rows start half a step in, as in a brick wall. Both loops go past the edge so that
        // no strip is left bare.
        for (float x = row % 2 ? step / 2 : 0; x < kW + step; x += step)
            Emblem(svg, livery, {x, float(row) * step}, step / 95, color);
    }
}

Svg DrawFrame(EElementIndex element) {
    const Livery livery = LiveryOf(element);
    const Color deep = Darker(livery.color, 0.5f);
    Svg svg(kW, kH);
    svg.Background(svg.Linear(Lighter(livery.color, 0.12f), Darker(livery.color, 0.28f)));
    Wallpaper(svg, livery, 50, Alpha(kWhite, 0.13f));
    // The radius of 33 is half the height of 66, which rounds the ends fully. The badge below is
    // centred at y = 69, the middle of this bar.
    svg.Rect(36, 36, 428, 66, svg.Linear(kWhite, Lighter(livery.color, 0.8f)), 33).Stroke(deep, 4);
    svg.Circle(430, 69, 28, Darker(livery.color, 0.12f)).Stroke(deep, 3);
    Emblem(svg, livery, {430, 69}, 0.95f, kWhite);
    svg.Rect(36, 470, 428, 194, Lighter(livery.color, 0.88f), 16).Stroke(deep, 4);
    // Drawn faintly over the panel and under any text, close to the panel's middle at y = 567.
    Emblem(svg, livery, {250, 566}, 2.3f, Alpha(livery.color, 0.12f));
    svg.Line(54, 620, 446, 620, Alpha(deep, 0.3f), 2);
    return svg;
}

Svg DrawBack(ECardExpansionType expansion) {
    const Livery livery = LiveryOf(expansion);
    const Color deep = Darker(livery.color, 0.72f);
    Svg svg(kW, kH);
    svg.Background(svg.Radial(livery.color, deep));
    Wallpaper(svg, livery, 84, Alpha(kWhite, 0.08f));
    // The outer star reaches the sides of the sheet, so the ring has to be drawn later to cover
    // its tips. Both inner radii are smaller than the disc of 128 that follows, so the points seem
    // to grow out of the disc.
    svg.Star(250, 350, 250, 112, Alpha(kGold, 0.28f), 16).Star(250, 350, 206, 110, svg.Linear(Rgb(0xFFE28A), kGold), 8);
    svg.Circle(250, 350, 128, deep).Stroke(kGold, 9).Circle(250, 350, 108, livery.color).Stroke(kPaper, 3);
    Emblem(svg, livery, {250, 350}, 3.7f, kPaper);
    Ring(svg, 22, kInk);
    PinLine(svg, 24, kGold, 6);
    AtCorners(svg, [&] { svg.Star(66, 66, 24, 8, kGold, 4); });
    return svg;
}

Svg DrawFoilPattern(ECardExpansionType expansion) {
    const Livery livery = LiveryOf(expansion);
    // A fixed seed for each expansion gives the same pattern on every run. Another random draw in
    // the loop would shift everything after it.
    RandomSource random(uint64_t(expansion) + 7);
    Svg svg(kW, kH);
    for (int i = 0; i < 190; ++i) {
        // Keeps glints 20 units away from the edges.
        const Vec2 at{random.Float(20, kW - 20), random.Float(20, kH - 20)};
        // Fainter over the name and the rules, which must stay legible.
        const Color glint = Alpha(kWhite, random.Float(0.3f, 1) * (at.y < 105 || at.y > 440 ? 0.35f : 1));
        const float size = random.Float();
        // Of 190 glints, 16 are emblems, 32 are stars and 142 are dots. The test for 12 must come
        // before the one for 4, which would otherwise take all its numbers. Emblems are the
        // largest and get half the opacity.
        if (i % 12 == 0) {
            Emblem(svg, livery, at, 0.5f + 0.4f * size, Alpha(glint, glint.a * 0.5f));
        } else if (i % 4 == 0) {
            svg.Star(at.x, at.y, 7 + 15 * size, 1.5f + 2 * size, glint, 4);
        } else {
            svg.Circle(at.x, at.y, 1 + 2 * size, glint);
        }
    }
    return svg;
}

Svg DrawGem(ERarity rarity) {
    Svg svg(64, 64);
    switch (rarity) {
        case ERarity::Rare: svg.Star(32, 32, 28, 19, Rgb(0x2CC4B6), 4); break;
        case ERarity::Epic: svg.Star(32, 32, 28, 24, Rgb(0x9B78F0), 3); break;
        case ERarity::Legendary: svg.Star(32, 34, 30, 14, kGold); break;
        case ERarity::SuperLegend: svg.Star(32, 32, 30, 16, kCoral, 8); break;
        default: svg.Circle(32, 32, 20, kSteel);
    }
    // Stroke applies to the shape drawn last, so this outlines whichever gem the switch chose. It
    // must stay the first call after the switch.
    svg.Stroke(kInk, 4).Circle(27, 27, 5, Alpha(kWhite, 0.8f));
    return svg;
}

template <class Key>
Sprite Sheet(Svg (*draw)(Key), Key key, float scale = kCardSheetScale) {
    // Each key type has its own map. The function is part of the key because backs and foil
    // patterns are both looked up by expansion. The scale is not, so the first call decides it,
    // and each drawing function should be used with one scale only.
    static std::map<std::pair<Svg (*)(Key), Key>, Sprite> sheets;
    Sprite& sheet = sheets[{draw, key}];
    // An empty sprite counts as not yet drawn.
    if (!sheet) sheet = draw(key).ToSprite(scale);
    return sheet;
}

MeshPtr MakeCardMesh() {
    std::vector<Vertex> vertices;
    // The corner radius is given in sheet units; dividing by kW and multiplying by the card's
    // width brings it to the scale of the mesh, so the cut matches the print.
    for (const Vec2& point : RoundedOutline(kCardSize, kCardSize.x * kCardCorner / kW))
        vertices.push_back({Vec3(point, 0), -kForward, 0.5f + point / kCardSize * Vec2(1, -1)});

    std::vector<uint32_t> indices;
    // A fan from vertex 0, which works because the outline is convex; n points give n - 2
    // triangles.
    for (uint32_t i = 1; i + 1 < vertices.size(); ++i) {
        const Vec3 first = vertices[0].position;
        // A negative z means the triangle faces -z, the front. Otherwise its last two corners are
        // swapped, so the outline may run either way. For (0,0), (0,1), (1,0) the product is -1
        // and the order stays.
        const bool facesFront = glm::cross(vertices[i].position - first, vertices[i + 1].position - first).z < 0;
        indices.insert(indices.end(), {0, facesFront ? i : i + 1, facesFront ? i + 1 : i});
    }
    return Mesh::Create(std::move(vertices), std::move(indices));
}

}  // namespace

Sprite CardBorder(ECardBorderType border) { return Sheet(DrawBorder, border); }
Sprite CardFrame(EElementIndex element) { return Sheet(DrawFrame, element); }
// Backs are made at a scale of 0.8, and foil patterns and gems at 1, instead of the default.
Sprite CardBack(ECardExpansionType expansion) { return Sheet(DrawBack, expansion, 0.8f); }
Sprite CardFoilPattern(ECardExpansionType expansion) { return Sheet(DrawFoilPattern, expansion, 1); }
Sprite RarityGem(ERarity rarity) { return Sheet(DrawGem, rarity, 1); }

Sprite CardLoadingPicture() {
    return CachedTexture("CardLoading", [] {
        Svg svg(256, 256);
        svg.Circle(128, 140, 70, Alpha(kInk, 0.45f));
        for (const float x : {96.f, 128.f, 160.f}) svg.Circle(x, 140, 10, kPaper);
        return svg;
    });
}

const MeshPtr& CardMesh() {
    static const MeshPtr mesh = MakeCardMesh();
    return mesh;
}

// Cards of one expansion share this material, so changing it changes all their backs. The
// reference stays valid as more are added, because std::map does not move its entries.
const MaterialPtr& CardBackMaterial(ECardExpansionType expansion) {
    static std::map<ECardExpansionType, MaterialPtr> materials;
    MaterialPtr& material = materials[expansion];
    if (!material) material = PrintMaterial(CardBack(expansion).texture);
    return material;
}

}  // namespace art
