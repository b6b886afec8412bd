/*
 * Builds three grades of cleanser and the circle that shows their range. A Cabinet holds the
 * measures of a body with an open bay; AddCabinet draws the body from them and Slots works out
 * where the cans stand, so the cans fit the mesh. Each build function adds a base, emblem and
 * glowing top round its cabinet. Cleanser returns the cached, shaded model with its size, slots
 * and nozzle.
 */
#include "art/furniture/CleanserModels.h"

namespace art {
namespace {

constexpr Color kMint = Rgb(0x8FF0DC);
constexpr float kCanPitch = 0.075f;
constexpr float kRowHeight = 0.19f;
constexpr float kBayDepth = 0.09f;

// A body with an open bay for the cans in its front.
struct Cabinet {
    // Heights here and in `bayFloor` count from the floor of the room, not from the cabinet's own
    // base.
    float bottom;
    Vec3 size;
    float bayFloor;
    int columns, rows;
    Color color;

    float Front() const { return -size.z / 2; }
    // Room for the cans and 0.01 on either side: four columns give 0.32.
    float BayWidth() const { return kCanPitch * float(columns) + 0.02f; }
    float RowFloor(int row) const { return bayFloor + kRowHeight * float(row); }

    // The top row is filled first, each row from -x to +x. In the tower, with 4 columns and 2
    // rows, cans 0 to 3 stand at 0.74 + 0.19 + 0.008 = 0.938 and cans 4 to 7 at 0.748. The 0.008
    // is the thickness of the pad below each can.
    std::vector<Vec3> Slots() const {
        std::vector<Vec3> slots;
        for (int i = 0; i < columns * rows; ++i) {
            const float x = kCanPitch * (float(i % columns) - float(columns - 1) / 2);
            slots.push_back({x, RowFloor(rows - 1 - i / columns) + 0.008f, Front() + kBayDepth / 2});
        }
        return slots;
    }
};

void AddCabinet(MeshBuilder& b, const Cabinet& c) {
    const float side = c.size.x / 2, bay = c.BayWidth() / 2, front = c.Front(), back = front + kBayDepth;
    // The floor of the row above the last one is the bay's ceiling: 0.84 + 0.19 = 1.03 for the
    // pedestal, whose top is at 1.08.
    const float top = c.bottom + c.size.y, bayTop = c.RowFloor(c.rows);
    // The hollow is made by leaving it out: a block below, one above, a back and two sides stand
    // round the bay.
    b.BoxBetween({-side, c.bottom, front}, {side, c.bayFloor, -front}, c.color, 0.012f);
    b.BoxBetween({-side, bayTop, front}, {side, top, -front}, c.color, 0.012f);
    b.BoxBetween({-bay, c.bayFloor, back}, {bay, bayTop, -front - 0.008f}, kPaper);
    b.Panel({0, (c.bayFloor + bayTop) / 2, back - 0.002f}, {2 * bay, bayTop - c.bayFloor}, kSlate);
    for (const float x : {-1.0f, 1.0f})
        b.BoxBetween({x * bay, c.bayFloor, front + 0.008f}, {x * (side - 0.008f), bayTop, -front - 0.008f}, kPaper);
    // Row 0 stands on the lower block, so shelves start at row 1, and a cabinet with one row has
    // none.
    for (int row = 1; row < c.rows; ++row)
        b.Box({0, c.RowFloor(row) - 0.004f, front + 0.05f}, {2 * bay, 0.014f, 0.08f}, kSteel);
    // The pads go down from the slots by their own thickness, so that a can placed at its slot
    // rests on top.
    for (const Vec3& slot : c.Slots()) b.Cylinder(slot - Vec3(0, 0.008f, 0), 0.033f, 0.008f, kInk, 8);
}

// A sparkle on a round badge, facing -z.
void AddEmblem(MeshBuilder& b, Vec3 centre, float radius, Color color) {
    // A corner radius of half the width turns the square into a round badge. The star is thicker
    // than the badge and so stands out from it.
    b.Extrude(centre, RoundedOutline(Vec2(2 * radius), radius, 4), 0.008f, kPaper);
    b.Extrude(centre, StarOutline(0.8f * radius, 0.26f * radius, 4), 0.014f, color);
}

void AddGrille(MeshBuilder& b, Vec3 centre, float width, int slats, Color color) {
    // Slats are stacked upwards, so `centre` is the middle of the lowest one.
    for (int i = 0; i < slats; ++i) b.Panel(centre + Vec3(0, 0.035f * float(i), -0.002f), {width, 0.014f}, color);
}

void AddGlowBand(MeshBuilder& b, Vec3 base, float radius) {
    b.Use(GlowMaterial());
    b.Cylinder(base, radius, 0.022f, kMint, 12);
    // Back to paint, or every part added after the band would glow too.
    b.UsePaint();
}

// Flares upwards from `base`, leaning by `tilt` towards `yaw`.
void AddHorn(MeshBuilder& b, Vec3 base, float yaw, float tilt, float length, Color color) {
    const auto lean = b.At(base, {tilt, yaw, 0});
    // The last step turns inwards at the same height and forms the rim; the disc closes the mouth
    // just below it.
    b.Lathe({}, {{0.02f, 0}, {0.024f, 0.55f * length}, {0.062f, length}, {0.052f, length}}, color, 8);
    b.Disc({0, length - 0.002f, 0}, 0.054f, kInk, 8);
}

// The drawing and the can slots both read these, so a change here moves both. The bands and caps
// in the build functions have heights of their own that must follow.
const Cabinet kPedestal{0.72f, {0.25f, 0.36f, 0.2f}, 0.84f, 2, 1, kTeal};
const Cabinet kLocker{0.07f, {0.42f, 1.0f, 0.3f}, 0.8f, 4, 1, kCoral};
const Cabinet kTower{0.08f, {0.44f, 1.14f, 0.4f}, 0.74f, 4, 2, kPlum};

void BuildPedestal(MeshBuilder& b) {
    b.Lathe({}, {{0.17f, 0}, {0.17f, 0.025f}, {0.05f, 0.07f}, {0, 0.07f}}, kSlate, 12);
    // The pole ends at 0.73, 0.01 inside the cabinet, whose underside is at 0.72.
    b.Cylinder({0, 0.06f, 0}, 0.025f, 0.67f, kSteel, 8);
    AddCabinet(b, kPedestal);
    AddEmblem(b, {0, 0.78f, kPedestal.Front()}, 0.04f, kTeal);
    // 1.08 is the cabinet's top, 0.72 + 0.36. The cap at 1.1 overlaps the band by 0.002.
    AddGlowBand(b, {0, 1.08f, 0}, 0.078f);
    b.Lathe({0, 1.1f, 0}, {{0.088f, 0}, {0.08f, 0.04f}, {0.05f, 0.075f}, {0, 0.085f}}, kPaper, 12);
    b.Cone({0, 1.18f, 0}, 0.014f, 0.028f, 0.04f, kGold, 8);
}

void BuildLocker(MeshBuilder& b) {
    for (const float x : {-0.15f, 0.15f}) b.Box({x, 0.04f, 0}, {0.07f, 0.08f, 0.28f}, kSlate);
    AddCabinet(b, kLocker);
    AddEmblem(b, {0, 0.6f, kLocker.Front()}, 0.1f, kCoral);
    AddGrille(b, {0, 0.18f, kLocker.Front()}, 0.28f, 5, Darker(kCoral, 0.45f));
    AddGlowBand(b, {0, 1.07f, 0}, 0.1f);
    b.Lathe({0, 1.09f, 0}, {{0.11f, 0}, {0.09f, 0.05f}, {0, 0.07f}}, kPaper, 12);
    for (const float yaw : {90.0f, 270.0f}) AddHorn(b, {0, 1.11f, 0}, yaw, 42, 0.22f, kGold);
}

void BuildTower(MeshBuilder& b) {
    b.Box({0, 0.045f, 0}, {0.5f, 0.09f, 0.46f}, kInk, 0.015f);
    AddCabinet(b, kTower);
    b.Box({0, 0.66f, 0}, {0.45f, 0.025f, 0.41f}, kGold);
    AddEmblem(b, {0, 0.48f, kTower.Front()}, 0.11f, kGold);
    AddGrille(b, {0, 0.16f, kTower.Front()}, 0.3f, 4, Darker(kPlum, 0.5f));
    // A band of 0.022 and a plate of 0.028 make one layer of 0.05. The two layers fill the height
    // from the cabinet's top at 1.22 to the dome at 1.32.
    for (const float y : {1.22f, 1.27f}) {
        AddGlowBand(b, {0, y, 0}, 0.14f);
        b.Cylinder({0, y + 0.022f, 0}, 0.165f, 0.028f, kPaper, 12);
    }
    b.Lathe({0, 1.32f, 0}, {{0.14f, 0}, {0.11f, 0.07f}, {0.05f, 0.11f}, {0, 0.12f}}, kPlum, 12);
    for (const float yaw : {45.0f, 135.0f, 225.0f, 315.0f}) AddHorn(b, {0, 1.34f, 0}, yaw, 58, 0.24f, kGold);
}

// Shading needs the finished shape, so it runs after `build`. A name must stand for one build
// function, as the cache goes by name.
const Model& Shaded(const std::string& name, void (*build)(MeshBuilder&)) {
    return Cached(name, [build](MeshBuilder& b) {
        build(b);
        b.ShadeByHeight(0, 0.6f);
    });
}

}  // namespace

// Any grade other than 0 and 1 gives the tower. The names in the cache count from 1. The
// pedestal's nozzle, at 1.22, is the tip of its cone: 1.18 + 0.04.
CleanserDesign Cleanser(int grade) {
    if (grade == 0)
        return {Shaded("Cleanser1", BuildPedestal), {0.34f, 1.22f, 0.34f}, kPedestal.Slots(), {0, 1.22f, 0}};
    if (grade == 1) return {Shaded("Cleanser2", BuildLocker), {0.42f, 1.3f, 0.32f}, kLocker.Slots(), {0, 1.28f, 0}};
    return {Shaded("Cleanser3", BuildTower), {0.5f, 1.5f, 0.46f}, kTower.Slots(), {0, 1.48f, 0}};
}

const Model& RangeCircle() {
    return Cached("RangeCircle", [](MeshBuilder& b) {
        constexpr int kDashes = 40;
        b.Use(ShadeMaterial());
        b.Disc({}, 1, Alpha(kMint, 0.13f), kDashes);
        for (int i = 0; i < kDashes; ++i) {
            const auto turned = b.At({}, {0, 360.0f * float(i) / kDashes, 0});
            // The rim is about 6.2 long, so 40 dashes of 0.1 leave gaps of some 0.055. Their outer
            // edge is at 0.999, within the disc, and they lie 0.001 above it.
            b.Tile({0, 0.001f, 0.988f}, {0.1f, 0.022f}, Alpha(kTeal, 0.95f));
        }
    });
}

}  // namespace art
