/*
 * Builds the table for two with its chairs and mats, and the cards and dice of a game under way.
 * All print comes from one texture sheet: DrawSheet paints it, Print wraps it as a material, and
 * Region cuts out the part that a tile shows. Whoever lays a printed tile switches the builder to
 * that material and then back to paint. GameInProgress places its cards by the zones that DrawMat
 * paints, so a change to one has to be carried over to the other.
 */
#include "art/furniture/PlayTable.h"

#include <fmt/format.h>

#include "art/Mascots.h"
#include "art/figures/Figure.h"

namespace art {
namespace {

constexpr float kTop = kPlayTableHeight;
constexpr float kHalfDepth = kPlaySeatDistance - kPlayTableDistance;
constexpr Color kSeatColors[] = {kTeal, kCoral};

// One sheet holds all the print: five cards in a row, and the two mats below them.
constexpr Vec2 kSheet{1040, 560};
constexpr Vec2 kCardPrint{200, 280};
constexpr Vec2 kMatPrint{500, 250};

// Columns are 208 pixels apart for prints of 200, so 8 pixels of paper part two neighbours; the
// fifth card ends at 836 + 200 = 1036, inside the sheet's 1040.
Vec2 CardCorner(int column) { return {4 + 208 * float(column), 4}; }
Vec2 MatCorner(int seat) { return {10 + 520 * float(seat), 300}; }
UvRect Region(Vec2 corner, Vec2 size) { return {corner / kSheet, (corner + size) / kSheet}; }

void DrawCardBack(Svg& svg) {
    svg.Rect(-100, -140, 200, 280, kPaper).Rect(-90, -130, 180, 260, svg.Linear(kPlum, Darker(kPlum, 0.5f)), 10);
    svg.Circle(0, 0, 62, Darker(kPlum, 0.6f)).Stroke(kGold, 7).Star(0, 3, 48, 22, kGold);
}

void DrawMat(Svg& svg, Color color, Mascot mascot) {
    // Spills 8 pixels past the mat's region on every side, so that texture filtering at the edge
    // finds the mat's own border colour and not the paper.
    svg.Rect(-8, -8, kMatPrint.x + 16, kMatPrint.y + 16, Darker(color, 0.45f));
    svg.Rect(6, 6, kMatPrint.x - 12, kMatPrint.y - 12, svg.Linear(Lighter(color, 0.15f), Darker(color, 0.2f)), 14);
    svg.Push(kMatPrint.x / 2, 178, 0, 0.52f);
    DrawMascot(svg, mascot);
    svg.Pop();
    const auto zone = [&](float x, float y) {
        svg.Rect(x - 30, y - 42, 60, 84, Alpha(kInk, 0.12f), 6).Stroke(kPaper, 3);
    };
    // On the table a mat pixel is 0.74 / 500 = 0.00148 m, so x = 362 lies (362 - 250) * 0.00148 =
    // 0.166 from the middle, where GameInProgress has a card at 0.165.
    for (const float x : {138.f, 213.f, 287.f, 362.f}) zone(x, 64);
    for (const float x : {55.f, 445.f}) zone(x, 180);
}

Svg DrawSheet() {
    Svg svg(kSheet.x, kSheet.y);
    svg.Rect(0, 0, kSheet.x, 290, kPaper);
    // Runs one past the last mascot: the extra column holds the back.
    for (int column = 0; column <= kMascotCount; ++column) {
        const Vec2 centre = CardCorner(column) + kCardPrint / 2.f;
        svg.Push(centre.x, centre.y);
        column < kMascotCount ? DrawMascotCard(svg, Mascot(column)) : DrawCardBack(svg);
        svg.Pop();
    }
    for (const int seat : {0, 1}) {
        svg.Push(MatCorner(seat).x, MatCorner(seat).y);
        DrawMat(svg, kSeatColors[seat], seat == 0 ? Mascot::Water : Mascot::Fire);
        svg.Pop();
    }
    return svg;
}

const MaterialPtr& Print() {
    static const MaterialPtr print = PrintMaterial(CachedTexture("PlayTablePrint", DrawSheet));
    return print;
}

// It faces +z, with the origin under the middle of its seat.
void AddChair(MeshBuilder& b, Color cushion) {
    for (const float x : {-0.18f, 0.18f}) {
        b.Rod({x * 1.1f, 0, 0.19f}, {x, kSeatHeight - 0.05f, 0.16f}, 0.02f, kWalnut, 4);
        b.Rod({x * 1.1f, 0, -0.22f}, {x, kSeatHeight - 0.05f, -0.17f}, 0.02f, kWalnut, 4);
        b.Rod({x, kSeatHeight - 0.05f, -0.17f}, {x, 0.84f, -0.235f}, 0.02f, kWalnut, 4);
    }
    b.Box({0, kSeatHeight - 0.03f, 0}, {0.43f, 0.06f, 0.42f}, cushion, 0.018f);
    const auto back = b.At({0, 0.76f, -0.205f}, {-9, 0, 0});
    b.Extrude({}, RoundedOutline({0.44f, 0.22f}, 0.06f, 2), 0.04f, cushion);
}

void AddTableTop(MeshBuilder& b) {
    const auto level = b.At({0, kTop - 0.022f, 0}, {90, 0, 0});
    b.Extrude({}, RoundedOutline({2 * kHalfDepth, kPlayTableSize.z}, 0.07f), 0.044f, kBirch);
}

void AddDie(MeshBuilder& b, Vec3 base, float yaw, Color color) {
    constexpr float kEdge = 0.028f;
    const auto die = b.At(base, {0, yaw, 0});
    // The box is raised by half an edge to stand on `base`; the pips lie a millimetre above its
    // top face so as not to coincide with it.
    b.Box({0, kEdge / 2, 0}, Vec3(kEdge), color);
    for (const float along : {-0.008f, 0.f, 0.008f}) b.Tile({along, kEdge + 0.001f, along}, Vec2(0.005f), kInk);
}

}  // namespace

void AddPrintedCard(MeshBuilder& b, Vec3 centre, float yaw, int face, float width) {
    // Any number outside the mascots, kCardBack among them, picks the last column, so no face can
    // reach beyond the row of cards.
    const int column = face >= 0 && face < kMascotCount ? face : kMascotCount;
    const auto card = b.At(centre, {0, yaw, 0});
    b.Use(Print());
    b.Tile({}, kCardPrint * (width / kCardPrint.x), kWhite, Region(CardCorner(column), kCardPrint));
    b.UsePaint();
}

const Model& PlayTable() {
    return Cached("PlayTable", [](MeshBuilder& b) {
        AddTableTop(b);
        b.Box({0, kTop - 0.07f, 0}, {0.62f, 0.06f, 0.8f}, kOak);
        for (const float z : {-0.38f, 0.38f}) {
            for (const float x : {-0.3f, 0.3f}) b.Cone({x, 0, z}, 0.02f, 0.036f, kTop - 0.04f, kOak, 6);
        }
        for (const int seat : {0, 1}) {
            // Both seats are built alike, for a player who looks along +z, and then turned to
            // opposite ends of the x axis; the chair's frame nests in this one.
            const auto side = b.At({}, {0, seat == 0 ? 90 : 270, 0});
            b.Use(Print());
            b.Tile({0, kTop + 0.003f, -0.205f}, {0.74f, 0.37f}, kWhite, Region(MatCorner(seat), kMatPrint));
            b.UsePaint();
            const auto chair = b.At({0, 0, -kPlaySeatDistance});
            AddChair(b, kSeatColors[seat]);
        }
        b.ShadeByHeight(0, 0.5f, 0.2f);
    });
}

const Model& GameInProgress(int seat) {
    return Cached(fmt::format("GameInProgress{}", seat), [seat](MeshBuilder& b) {
        // This is 3 mm above the mat, so that cards do not flicker against it. Things that stand
        // on the mat start at -0.003, and the box beyond its edge at -0.006, on the bare table
        // top.
        const auto onMat = b.At({0, kTop + 0.006f, 0});
        for (int zone = 0; zone < 3; ++zone) {
            const bool isSpent = zone == seat;
            // Seat 0 fills the first three of the mat's four upper zones, from -0.165, and seat 1
            // the last three, from -0.055.
            const float x = 0.11f * (float(zone + seat) - 1.5f);
            AddPrintedCard(b, {x, 0.001f * float(zone), -0.115f}, isSpent ? 55 : float(5 * zone - 4),
                           (zone + 2 * seat) % 4);
        }
        b.Box({0.289f, 0.012f, -0.286f}, {0.075f, 0.028f, 0.105f}, kPaper);
        AddPrintedCard(b, {0.289f, 0.027f, -0.286f}, 0, kCardBack);
        AddPrintedCard(b, {-0.289f, 0, -0.286f}, -12, 3 - seat);
        AddPrintedCard(b, {-0.285f, 0.002f, -0.283f}, 9, 1 - seat);

        b.Box({0.415f, 0.044f, -0.25f}, {0.065f, 0.1f, 0.085f}, seat == 0 ? kPlum : kGold);
        b.Box({0.415f, 0.082f, -0.25f}, {0.071f, 0.03f, 0.091f}, Darker(seat == 0 ? kPlum : kGold, 0.25f));
        AddDie(b, {0.29f, -0.003f, -0.1f}, 25, kPaper);
        AddDie(b, {0.325f, -0.003f, -0.145f}, 70, kGold);
        b.Cylinder({-0.3f, -0.003f, -0.1f}, 0.018f, 0.016f, kBad, 6);
    });
}

}  // namespace art
