/*
 * Draws the flat prints of shop goods as vector art: DrawFront picks a layout by the design's
 * form, and DrawLid makes the strip for a lid. The fuller layouts go from back to front, with
 * backdrop, monster, title and subtitle, so that later steps cover what earlier ones let run over.
 * The helpers share one Svg, and a Push must be matched by a Pop, or whatever is drawn afterwards
 * is displaced.
 */
#include "art/goods/Packaging.h"

#include <algorithm>
#include <cmath>

#include "art/monsters/MonsterArt.h"
#include "engine/text/Lettering.h"
#include "game/persistence/InventoryBase.h"

namespace art {
namespace {

// The side of the square that DrawMonster and DrawGhost draw in, twice kPictureHalf. The two must
// change together, as scales are found by dividing by it.
constexpr float kMonsterSide = 200;
constexpr float kTurn = 6.2831853f;

// Numbers from 0 to 1 that look scattered.
float Scatter(int index, float stride) { return std::fmod(0.3f + float(index) * stride, 1.f); }

void DrawRays(Svg& svg, Color color, Vec2 size) {
    constexpr int kRays = 14;
    const Vec2 centre = size / 2.f;
    // Stretches a heading until it touches the border; the axis that gets there first sets the
    // length. On a print of 90 by 140 the heading (1, 0) is divided by 1/45 and ends at (90, 70).
    const auto edge = [&](float step) {
        const Vec2 heading(std::cos(step * kTurn / kRays), std::sin(step * kTurn / kRays));
        return centre + heading / std::max(std::abs(heading.x) / centre.x, std::abs(heading.y) / centre.y);
    };
    for (float ray = 0; ray < kRays; ++ray)
        svg.Polygon({centre, edge(ray), edge(ray + 0.25f), edge(ray + 0.5f)}, color);
}

// Three ranges, the nearest darkest. `height` maps a phase in turns to 0..1.
void DrawRanges(Svg& svg, Color color, Vec2 size, float wavelength, float rise, float (*height)(float)) {
    for (float range = 0; range < 3; ++range) {
        // Two lower corners, then the ridge from left to right. The loop below runs past size.x,
        // so that a fractional width is covered to its edge.
        std::vector<Vec2> outline{size, {0, size.y}};
        for (float x = 0; x < size.x + 1; x += 1) {
            // The base lines lie at 0.62, 0.76 and 0.9 of the height. The wavelength is a share of
            // the height too, so wide prints show more crests, not broader ones, and the 0.37
            // keeps the ranges out of step.
            const float level = 0.62f + 0.14f * range - rise * height(x / (wavelength * size.y) + 0.37f * range);
            outline.emplace_back(x, level * size.y);
        }
        svg.Polygon(outline, Darker(color, 0.17f * range));
    }
}

void DrawBackdrop(Svg& svg, const GoodsDesign& design, Vec2 size) {
    const Color pale = Mix(design.color, design.accent, 0.6f), faint = Alpha(design.accent, 0.3f);
    svg.Rect(0, 0, size.x, size.y, svg.Radial(pale, design.color));
    switch (design.backdrop) {
        case Backdrop::Rays: return DrawRays(svg, faint, size);
        case Backdrop::Hills:
            return DrawRanges(svg, design.color, size, 1.1f, 0.14f,
                              [](float t) { return 0.5f + std::sin(t * kTurn) / 2; });
        case Backdrop::Peaks:
            return DrawRanges(svg, design.color, size, 0.6f, 0.34f,
                              [](float t) { return std::abs(2 * std::fmod(t, 1.f) - 1); });
        // Taking the sine's size from 1 gives sharp crests over round troughs; the clouds use it
        // as it is, for round tops.
        case Backdrop::Waves:
            return DrawRanges(svg, design.color, size, 0.25f, 0.07f,
                              [](float t) { return 1 - std::abs(std::sin(t * kTurn / 2)); });
        case Backdrop::Clouds:
            return DrawRanges(svg, pale, size, 0.36f, 0.13f, [](float t) { return std::abs(std::sin(t * kTurn / 2)); });
        case Backdrop::Stars:
            // Wide prints get more stars: 28 at 90 by 140, 64 at two to one. Centres keep to the
            // middle 88% of the height and radii stay below 4.2% of it, so no star crosses the
            // upper or lower edge.
            for (int i = 0; i < int(26 * size.x / size.y) + 12; ++i) {
                const float radius = size.y * (0.012f + 0.03f * Scatter(i, 0.41f));
                svg.Star(size.x * Scatter(i, 0.755f), size.y * (0.06f + 0.88f * Scatter(i, 0.57f)), radius, radius / 3,
                         design.accent, 4);
            }
            return;
        case Backdrop::Stripes:
            // Starts a full height to the left of the print, because a stripe's top lies that far
            // to the right of its foot.
            for (float x = -size.y; x < size.x; x += size.y / 4)
                svg.Polygon({{x, size.y}, {x + size.y, 0}, {x + size.y * 1.1f, 0}, {x + size.y * 0.1f, size.y}}, faint);
            return;
    }
}

void PlaceMonster(Svg& svg, const GoodsDesign& design, Vec2 centre, float side) {
    svg.Push(centre.x, centre.y, 0, side / kMonsterSide);
    // The printed title decides between the ghost and the ordinary picture, so a new title for
    // that design changes its art too.
    if (design.title == "GHOST") {
        DrawGhost(svg, design.monster);
    } else {
        DrawMonster(svg, design.monster);
    }
    svg.Pop();
}

void DrawTitle(Svg& svg, const GoodsDesign& design, Vec2 centre, float height, float width) {
    // Width() counts in letter heights: a title 5 heights wide with 60 to fill is held to a height
    // of 12.
    height = std::min(height, width / Lettering(design.title).Width());
    svg.Push(centre.x, centre.y, -4);
    // The first pass is a shadow, a little lower and with a thicker stroke; the second lays the
    // bright letters over it.
    svg.Text(0, height * 0.08f, design.title, height, kInk, width).Stroke(kInk, height * 0.11f);
    svg.Text(0, 0, design.title, height, svg.Linear(kWhite, design.accent), width).Stroke(kInk, height * 0.09f).Pop();
}

void DrawSubtitle(Svg& svg, const GoodsDesign& design, Vec2 centre, Vec2 size) {
    svg.Rect(centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y, kInk, size.y / 2)
        .Stroke(design.accent, size.y * 0.08f);
    svg.Text(centre.x, centre.y, design.subtitle, size.y * 0.72f, design.accent, size.x * 0.84f);
}

void DrawUprightFront(Svg& svg, const GoodsDesign& design, Vec2 size, float inset) {
    DrawBackdrop(svg, design, size);
    const float middle = size.x / 2;
    // The smaller limit wins: at 90 by 140 the side is 87.3, from the width, and not 92.4.
    PlaceMonster(svg, design, {middle, size.y * 0.51f}, std::min(size.x * 0.97f, size.y * 0.66f));
    DrawTitle(svg, design, {middle, size.y * (0.11f + inset)}, size.y * 0.135f, size.x * 0.86f);
    DrawSubtitle(svg, design, {middle, size.y * (0.91f - inset)}, {size.x * 0.72f, size.y * 0.095f});
}

void DrawWideFront(Svg& svg, const GoodsDesign& design, Vec2 size) {
    DrawBackdrop(svg, design, size);
    const float side = std::min(size.y * 0.98f, size.x * 0.56f), words = size.x - side * 1.02f;
    PlaceMonster(svg, design, {size.x - side * 0.55f, size.y * 0.48f}, side);
    DrawTitle(svg, design, {words * 0.55f, size.y * 0.34f}, size.y * 0.3f, words * 0.94f);
    DrawSubtitle(svg, design, {words * 0.52f, size.y * 0.66f}, {std::min(words * 0.85f, size.y), size.y * 0.16f});
}

void DrawPack(Svg& svg, const GoodsDesign& design, Vec2 size) {
    // This inset brings the title's centre down to 17.3% of the height and the subtitle's up to
    // 84.7%, which keeps both clear of the crimps.
    DrawUprightFront(svg, design, size, kCrimpShare * 0.9f);
    // The clear stretch begins as white and ends as ink, both wholly transparent, so that each
    // fade keeps its own tint.
    const Color shine = Alpha(kWhite, 0.5f), clear = Alpha(kWhite, 0), shade = Alpha(kInk, 0.3f);
    svg.Rect(0, 0, size.x, size.y,
             svg.Linear({{0, shade}, {0.04f, shine}, {0.1f, clear}, {0.9f, Alpha(kInk, 0)}, {1, shade}}, 0));
    const float crimp = size.y * kCrimpShare;
    const Color foil = Mix(design.color, kSteel, 0.45f);
    for (const float top : {0.f, size.y - crimp}) {
        svg.Rect(0, top, size.x, crimp,
                 svg.Linear({{0, foil}, {0.3f, Lighter(foil, 0.8f)}, {0.7f, foil}, {1, Lighter(foil, 0.4f)}}, 0));
        for (float x = 1; x < size.x; x += 3) svg.Rect(x, top, 1, crimp, shade);
        svg.Rect(0, top == 0 ? crimp : top, size.x, 0.7f, Alpha(kInk, 0.6f));
    }
}

void DrawCan(Svg& svg, const GoodsDesign& design, Vec2 size) {
    DrawBackdrop(svg, design, size);
    PlaceMonster(svg, design, size * Vec2(0.5f, 0.42f), size.x * 1.1f);
    DrawTitle(svg, design, size * Vec2(0.5f, 0.17f), size.y * 0.13f, size.x * 0.66f);
    DrawSubtitle(svg, design, size * Vec2(0.5f, 0.82f), size * Vec2(0.7f, 0.1f));
}

void DrawBinder(Svg& svg, const GoodsDesign& design, Vec2 size) {
    const float spine = size.x * 0.11f;
    DrawUprightFront(svg.Push(spine, 0), design, {size.x - spine, size.y}, 0.03f);
    svg.Rect(5, 5, size.x - spine - 10, size.y - 10, kNoFill, 6).Stroke(design.accent, 2).Pop();
    // The spine goes on after the front, because a backdrop such as the stripes runs out past the
    // front's left edge.
    svg.Rect(0, 0, spine, size.y, Darker(design.color, 0.45f));
    for (const float y : {0.2f, 0.5f, 0.8f}) svg.Circle(spine / 2, size.y * y, 4.5f, design.accent);
}

// A stack of sleeves behind the one that shows its picture.
void DrawSleeves(Svg& svg, const GoodsDesign& design, Vec2 size) {
    svg.Rect(0, 0, size.x, size.y, kPaper);
    // The upright sleeve comes last and so lies on top; those behind are darkened by their lean, 9
    // giving 0.3.
    for (const float lean : {9.f, -7.f, 0.f}) {
        svg.Push(size.x / 2, size.y * 0.52f, lean);
        svg.Rect(-24, -32, 48, 64, Darker(design.color, std::abs(lean) / 30), 3).Stroke(kInk, 1.2f).Pop();
    }
    svg.Circle(size.x / 2, size.y * 0.52f, 20, Alpha(design.accent, 0.6f));
    PlaceMonster(svg, design, size * Vec2(0.5f, 0.48f), 56);
    svg.Rect(0, 0, size.x, size.y * 0.16f, design.color);
    DrawTitle(svg, design, size * Vec2(0.5f, 0.1f), size.y * 0.14f, size.x * 0.85f);
    DrawSubtitle(svg, design, size * Vec2(0.5f, 0.91f), size * Vec2(0.8f, 0.13f));
}

void DrawBulkLabel(Svg& svg, const GoodsDesign& design, Vec2 size) {
    svg.Rect(0, 0, size.x, size.y, kCardboard)
        .Rect(14, 10, size.x - 28, size.y - 20, kPaper, 4)
        .Stroke(design.color, 3);
    PlaceMonster(svg, design, size * Vec2(0.22f, 0.46f), size.y * 0.72f);
    svg.Text(size.x * 0.63f, size.y * 0.38f, design.title, 24, design.color, size.x * 0.5f);
    svg.Text(size.x * 0.63f, size.y * 0.66f, design.subtitle, 16, kInk, size.x * 0.5f);
}

// The faces of the die, side by side.
void DrawDieFaces(Svg& svg, const GoodsDesign& design, Vec2 size) {
    constexpr const char* kNumbers[] = {"20", "7", "13", "2", "18"};
    const float width = size.x / std::size(kNumbers);
    svg.Rect(0, 0, size.x, size.y, design.color);
    float left = 0;
    for (const char* number : kNumbers) {
        // Keeps 1 unit off the upper and lower edges, which leaves room for the 0.8 of the stroke
        // that falls outside the base.
        svg.Polygon({{left + width / 2, 1}, {left + width, size.y - 1}, {left, size.y - 1}}, design.color)
            .Stroke(design.accent, 1.6f);
        svg.Text(left + width / 2, size.y * 0.67f, number, size.y * 0.42f, kWhite);
        left += width;
    }
}

// A toy is cut from a square of cloth in its monster's colour.
void DrawCloth(Svg& svg, const GoodsDesign& design, Vec2 size) {
    svg.Rect(0, 0, size.x, size.y, ClothColor(design));
    DrawMonsterAlone(svg.Push(size.x / 2, size.y / 2, 0, size.x / kMonsterSide), design.monster);
    svg.Pop();
}

}  // namespace

// GetMonsterData has to find a record for design.monster here. DrawCloth fills its ground with
// this same colour, so the printed side matches the back.
Color ClothColor(const GoodsDesign& design) {
    return Darker(InventoryBase::GetMonsterData(design.monster)->Look.mainColor, 0.3f);
}

void DrawFront(Svg& svg, const GoodsDesign& design, Vec2 size) {
    switch (design.form) {
        case GoodsForm::Pack: return DrawPack(svg, design, size);
        case GoodsForm::Can: return DrawCan(svg, design, size);
        case GoodsForm::Binder: return DrawBinder(svg, design, size);
        case GoodsForm::Sleeves: return DrawSleeves(svg, design, size);
        case GoodsForm::BulkBox: return DrawBulkLabel(svg, design, size);
        case GoodsForm::Dice: return DrawDieFaces(svg, design, size);
        case GoodsForm::DeckBox:
        case GoodsForm::StarterDeck: return DrawUprightFront(svg, design, size, 0);
        case GoodsForm::CardBox:
        case GoodsForm::Playmat: return DrawWideFront(svg, design, size);
        case GoodsForm::Plush:
        case GoodsForm::Figure:
        case GoodsForm::Statue: return DrawCloth(svg, design, size);
    }
}

void DrawLid(Svg& svg, const GoodsDesign& design, Vec2 size) {
    svg.Rect(0, 0, size.x, size.y, Darker(design.color, 0.2f));
    // The margin is 12% of the height on all four sides, so the frame stays even on a long lid:
    // 100 by 20 gives 2.4 all round.
    svg.Rect(size.y * 0.12f, size.y * 0.12f, size.x - size.y * 0.24f, size.y * 0.76f, kNoFill, size.y * 0.1f)
        .Stroke(design.accent, size.y * 0.04f);
    svg.Text(size.x / 2, size.y / 2, design.form == GoodsForm::CardBox ? "8 PACKS" : design.title, size.y * 0.55f,
             design.accent, size.x * 0.8f);
}

}  // namespace art
