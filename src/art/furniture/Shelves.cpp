/*
 * Builds the sales shelves, each by a function of its own, whose result ShelfDesign keeps per
 * type. Such a function describes its block of bays as Boards and its colours as Paint, lets a
 * Joiner add the boards and the body round them, and ends with Finish, which hands over mesh and
 * bays together. AddBoards is the only step that makes bays, so the order of its calls is the
 * order of the bays. The bay size and depth are shared by all shelves, and literals such as 0.195,
 * the back of the boards, have to follow a change there.
 */
#include "art/Props.h"
#include "art/furniture/Shelving.h"

#include <map>

namespace art {
namespace {

// A board ends 0.415 behind the front, at z = 0.195, and the remaining 25 mm up to kDepth / 2 are
// left for the back wall.
constexpr Vec3 kBaySize{0.5f, 0.38f, 0.4f};
constexpr float kSide = 0.04f;
constexpr float kDepth = 0.44f;
constexpr float kFront = -kDepth / 2;
constexpr float kRail = 0.018f;
constexpr float kBevel = 0.008f;
constexpr Color kCream = Rgb(0xF7EBD3);

struct Paint {
    Color frame, board, rail, back;
};

// A block of bays, with a board and a label rail for each level.
struct Boards {
    int columns;
    int levels;
    float lowest;

    float InnerWidth() const { return kBaySize.x * float(columns); }
    float Width() const { return InnerWidth() + 2 * kSide; }
    // The upper face of a board. For lowest = 0.24, level 3 lies at 0.24 + 3 * 0.38 = 1.38, and
    // with four levels Top() gives 1.76 - 0.065 = 1.695.
    float Level(int index) const { return lowest + kBaySize.y * float(index); }
    // Where a board above the last level would lie.
    float Top() const { return Level(levels) - kRailDrop; }
};

// Builds a shelf's mesh and notes its bays as the boards go in.
class Joiner : public MeshBuilder {
public:
    // `at` is the middle of the front edge, at floor height.
    void AddBoards(Boards boards, const Paint& paint, bool hasBack = true, Vec3 at = {0, 0, kFront}, float yaw = 0) {
        // Moves only the mesh. The bays get the same shift and turn by hand below, so a frame that
        // the caller has open would carry the boards off without their bays.
        const auto frame = At(at, {0, yaw, 0});
        const float half = boards.InnerWidth() / 2;
        for (int level = 0; level < boards.levels; ++level) {
            const float y = boards.Level(level);
            AddBoard(half, y, paint);
            if (hasBack) AddBack(half, y, paint.back);
            // One may be able to look over the back of the top level.
            const bool hidesGoods = hasBack && level + 1 < boards.levels;
            // Bays are noted from the lowest level up and along the block's own +x. A block turned
            // by 180 degrees therefore runs the other way in the model: its first column is at the
            // +x end.
            for (int column = 0; column < boards.columns; ++column) {
                const Vec3 front{kBaySize.x * (float(column) + 0.5f) - half, y, 0};
                bays.push_back({at + Yaw(yaw) * front, yaw, kBaySize, hidesGoods});
            }
        }
    }

    // Sides, back and plinth of a plain case.
    void AddCase(Boards boards, const Paint& paint, float height) {
        const float half = boards.InnerWidth() / 2;
        for (const float side : {-1.f, 1.f})
            Box({side * (half + kSide / 2), height / 2, 0}, {kSide, height, kDepth}, paint.frame, kBevel);
        // Starts where the boards end, 3 mm behind the panels from AddBack, which therefore stay
        // visible.
        BoxBetween({-half, 0, kFront + kBaySize.z + 0.015f}, {half, height, kDepth / 2}, paint.frame);
        AddPlinth(boards, Darker(paint.frame, 0.2f));
    }

    // Runs from `front` to -`front`, so one call closes an island on both sides. It stops 5 mm
    // short of the lowest board's underside, a gap that the rail in front hides.
    void AddPlinth(Boards boards, Color color, float front = kFront + 0.03f) {
        const float half = boards.InnerWidth() / 2;
        BoxBetween({-half, 0, front}, {half, boards.lowest - 0.03f, -front}, color);
    }

    // Sets a divider at each multiple of `every` short of the outer side: with 6 columns and
    // `every` = 2, at x = -0.5 and 0.5. Zero would loop forever. The bays keep their full width,
    // although a divider takes 1 cm from each neighbour.
    void AddDividers(Boards boards, int every, Color color) {
        for (int column = every; column < boards.columns; column += every) {
            const float x = kBaySize.x * float(column) - boards.InnerWidth() / 2;
            BoxBetween({x - 0.01f, boards.lowest, kFront - 0.002f}, {x + 0.01f, boards.Top(), kDepth / 2 - 0.02f},
                       color);
        }
    }

    // Both sides cut to one outline, given as (z, y).
    void AddShapedSides(Boards boards, const std::vector<Vec2>& outline, Color color) {
        for (const float side : {-1.f, 1.f}) {
            // The turn lays the outline's x along the model's z. Both sides turn the same way, so
            // the front of the outline is at the front on both.
            const auto frame = At({side * (boards.InnerWidth() + kSide) / 2, 0, 0}, {0, -90, 0});
            Extrude({}, outline, kSide, color);
        }
    }

    // The whole overhang goes to the front: the box grows by it and shifts by half of it, so its
    // back stays at kDepth / 2.
    void AddLid(Boards boards, float thickness, Color color, float overhang = 0) {
        Box({0, boards.Top() + thickness / 2, -overhang / 2}, {boards.Width(), thickness, kDepth + overhang}, color,
            kBevel);
    }

    // `centre` is the middle of a star 2 cm thick. Centred on a surface, it sinks in by half and
    // stands out by 1 cm.
    void AddStar(Vec3 centre, float radius, Color color = kGold) {
        Extrude(centre, StarOutline(radius, radius * 0.46f), 0.02f, color);
    }

    // Call it last and only once, as the bays are moved out. `size` is taken as given and not
    // checked against the mesh.
    Shelving Finish(Vec3 size) {
        ShadeByHeight(0, 0.5f, 0.2f);
        return {Build(), size, std::move(bays)};
    }

private:
    // Made of single faces: the top darkens towards the back, the rail closes the front, and the
    // ends stay open.
    void AddBoard(float half, float y, const Paint& paint) {
        const float back = kBaySize.z + 0.015f;
        const float under = y - 0.025f;
        const Color shade = Darker(paint.board, 0.28f);
        Gradient({-half, y, back}, {half, y, back}, {half, y, kRail}, {-half, y, kRail}, shade, paint.board);
        Quad({-half, under, kRail}, {half, under, kRail}, {half, under, back}, {-half, under, back}, shade);
        Quad({half, y, back}, {-half, y, back}, {-half, under, back}, {half, under, back}, shade);
        BoxBetween({-half, y - kRailDrop - 0.008f, 0}, {half, y + 0.012f, kRail}, paint.rail);
    }

    // Darker under the board above, which stands in for its shadow.
    void AddBack(float half, float y, Color color) {
        const float z = kBaySize.z + 0.012f;
        const float top = y + kBaySize.y - kRailDrop;
        Gradient({-half, top, z}, {half, top, z}, {half, y, z}, {-half, y, z}, Darker(color, 0.3f), color);
    }

    std::vector<Bay> bays;
};

// Half an ellipse that stands on y = `base`, with straight sides down to y = 0.
std::vector<Vec2> Arch(float width, float base, float rise, int steps = 8) {
    std::vector<Vec2> outline;
    // With a base of 0 the arc's own ends lie on y = 0, and these two corners would only repeat
    // them. Otherwise the outline runs from the lower left to the lower right and back over the
    // arc, anticlockwise; step 4 of 8 is the peak at base + rise.
    if (base > 0) outline = {{-width / 2, 0}, {width / 2, 0}};
    for (int step = 0; step <= steps; ++step) {
        const float angle = kPi * float(step) / float(steps);
        outline.emplace_back(width / 2 * std::cos(angle), base + rise * std::sin(angle));
    }
    return outline;
}

// Low and open at the top, with sloping sides.
Shelving SmallShelf() {
    constexpr Boards boards{2, 2, 0.52f};
    constexpr Paint paint{kBirch, Lighter(kBirch, 0.4f), kTeal, Lighter(kTeal, 0.6f)};
    const float top = boards.Top();
    Joiner j;
    j.AddBoards(boards, paint);
    // At the front the sides still reach 1.215 - 0.26 = 0.955, a little above the upper floor at
    // 0.9.
    j.AddShapedSides(boards, {{kFront, 0}, {-kFront, 0}, {-kFront, top}, {0.08f, top}, {kFront, top - 0.26f}},
                     paint.frame);
    j.BoxBetween({-0.5f, 0, 0.195f}, {0.5f, top, -kFront}, paint.frame);
    j.AddPlinth(boards, Darker(kBirch, 0.08f), kFront + 0.015f);
    j.AddStar({0, 0.24f, kFront + 0.01f}, 0.12f, kTeal);
    return j.Finish({boards.Width(), top - 0.01f, kDepth});
}

// The shop's plain case, under a rounded header.
Shelving ShopShelf() {
    constexpr Boards boards{2, 4, 0.24f};
    constexpr Paint paint{kOak, kBirch, kTeal, kCream};
    Joiner j;
    j.AddBoards(boards, paint);
    j.AddCase(boards, paint, boards.Top());
    j.AddLid(boards, 0.04f, kOak);
    j.Extrude({0, boards.Top() + 0.04f, kFront + 0.03f}, Arch(0.9f, 0, 0.2f), 0.03f, kTeal);
    j.AddStar({0, boards.Top() + 0.13f, kFront + 0.012f}, 0.075f);
    return j.Finish({boards.Width(), boards.Top() + 0.04f, kDepth});
}

// A tower with a gabled roof.
Shelving SlimShelf() {
    constexpr Boards boards{1, 4, 0.24f};
    constexpr Paint paint{kCream, kBirch, kCoral, Lighter(kCoral, 0.65f)};
    const float half = boards.Width() / 2;
    Joiner j;
    j.AddBoards(boards, paint);
    j.AddCase(boards, paint, boards.Top());
    j.Extrude({0, boards.Top(), 0}, {{-half, 0}, {half, 0}, {half, 0.05f}, {0, 0.3f}, {-half, 0.05f}}, kDepth, kCoral);
    j.AddStar({0, boards.Top() + 0.125f, kFront}, 0.075f, kPaper);
    return j.Finish({boards.Width(), boards.Top(), kDepth});
}

// Planks between crossed trestles, open at the back.
Shelving RusticShelf() {
    constexpr Boards boards{3, 3, 0.4f};
    constexpr Paint paint{kWalnut, kOak, Darker(kOak, 0.15f), kOak};
    const float top = boards.Top() + 0.12f;
    const float x = boards.InnerWidth() / 2 + kSide / 2;
    Joiner j;
    j.AddBoards(boards, paint, false);
    for (const float side : {-x, x}) {
        for (const float z : {kFront + 0.03f, -kFront - 0.03f}) j.Rod({side, 0, z}, {side, top, z}, 0.032f, kWalnut, 5);
        for (int level = 0; level <= boards.levels; ++level) {
            // The bar's upper edge is 25 mm below the level, right under the board. The extra
            // round past the last level, at 0.4 + 3 * 0.38 = 1.54, ties the posts together above
            // the goods; min would keep that bar from rising over them.
            j.Box({side, std::min(boards.Level(level), top) - 0.045f, 0}, {0.03f, 0.04f, kDepth - 0.06f}, kWalnut);
        }
        j.Rod({side, 0.2f, 0.2f}, {-side, top - 0.1f, 0.2f}, 0.016f, kWalnut, 4);
    }
    j.Rod({-x, top - 0.04f, 0.19f}, {x, top - 0.04f, 0.19f}, 0.022f, kWalnut, 5);
    AddBunting(j, {-x, top - 0.02f, 0.16f}, {x, top - 0.02f, 0.16f}, 0.04f);
    return j.Finish({boards.Width(), boards.Top() - 0.01f, kDepth});
}

// A sideboard on legs.
Shelving LongShelf() {
    constexpr Boards boards{5, 2, 0.42f};
    constexpr Paint paint{kOak, kBirch, kGold, Lighter(kGold, 0.6f)};
    const float top = boards.Top();
    const float half = boards.InnerWidth() / 2;
    Joiner j;
    j.AddBoards(boards, paint);
    j.AddShapedSides(
        boards,
        {{kFront, 0.34f}, {-kFront, 0.34f}, {-kFront, top}, {0, top}, {-0.15f, top - 0.08f}, {kFront, top - 0.22f}},
        kOak);
    j.BoxBetween({-half, 0.34f, 0.195f}, {half, top, -kFront}, kOak);
    for (const float x : {-half + 0.1f, 0.f, half - 0.1f}) {
        for (const float z : {-0.15f, 0.15f}) j.Cone({x, 0, z}, 0.016f, 0.034f, 0.39f, kWalnut, 5);
    }
    return j.Finish({boards.Width(), top - 0.01f, kDepth});
}

// A dresser: cupboard doors below and a pediment above.
Shelving Cabinet() {
    constexpr Boards boards{4, 3, 0.66f};
    constexpr Paint paint{kPlum, kBirch, Darker(kPlum, 0.3f), kCream};
    const float half = boards.Width() / 2;
    Joiner j;
    j.AddBoards(boards, paint);
    j.AddCase(boards, paint, boards.Top());
    j.AddDividers(boards, 2, kPlum);
    j.AddLid(boards, 0.07f, kPlum, 0.05f);
    for (int door = 0; door < boards.columns; ++door) {
        const float x = kBaySize.x * (float(door) - 1.5f);
        j.Box({x, 0.32f, kFront + 0.025f}, {0.45f, 0.46f, 0.03f}, Lighter(kPlum, 0.18f));
        // Even doors have the handle at +0.17 and odd ones at -0.17, so doors 0 and 1 have theirs
        // at x = -0.58 and -0.42 and meet like a pair.
        j.Panel({x + (door % 2 ? -0.17f : 0.17f), 0.42f, kFront + 0.008f}, {0.025f, 0.1f}, kGold);
    }
    j.Extrude({0, boards.Top() + 0.07f, kFront + 0.02f}, {{-half, 0}, {half, 0}, {0, 0.26f}}, 0.05f,
              Lighter(kPlum, 0.18f));
    j.AddStar({0, boards.Top() + 0.175f, kFront - 0.005f}, 0.075f);
    return j.Finish({boards.Width(), boards.Top() + 0.07f, kDepth});
}

// Twice the 0.415 of a block of boards plus the 0.03 of the middle wall, so the backs of both
// blocks touch that wall.
constexpr float kIslandDepth = 0.86f;

// Bays on both sides of a middle wall.
void AddIsland(Joiner& j, Boards boards, const Paint& paint) {
    j.AddBoards(boards, paint, true, {0, 0, -kIslandDepth / 2});
    // The second block follows the first in the list: with 2 columns and 3 levels, bays 0 to 5
    // open to -z and 6 to 11 to +z.
    j.AddBoards(boards, paint, true, {0, 0, kIslandDepth / 2}, 180);
    j.Box({0, boards.Top() / 2, 0}, {boards.InnerWidth(), boards.Top(), 0.03f}, paint.frame);
    j.AddPlinth(boards, Darker(paint.rail, 0.25f), -kIslandDepth / 2 + 0.04f);
}

// An island with arched ends.
Shelving BoutiqueShelf() {
    constexpr Boards boards{2, 3, 0.32f};
    constexpr Paint paint{kCream, kPaper, kGold, Lighter(kCoral, 0.55f)};
    Joiner j;
    AddIsland(j, boards, paint);
    j.AddShapedSides(boards, Arch(kIslandDepth, boards.Level(2), 0.43f), kCream);
    for (const float yaw : {90.f, 270.f}) {
        const auto end = j.At({}, {0, yaw, 0});
        j.AddStar({0, 1.05f, -boards.Width() / 2}, 0.2f);
    }
    return j.Finish({boards.Width(), boards.Top() - 0.01f, kIslandDepth});
}

// A market stall with a striped roof.
Shelving GrandBoutiqueShelf() {
    constexpr Boards boards{3, 3, 0.32f};
    constexpr Paint paint{kCream, kPaper, kCoral, Lighter(kTeal, 0.6f)};
    constexpr float kEaves = 1.95f;
    constexpr float kRidge = 2.2f;
    constexpr int kStripes = 7;
    const float half = kIslandDepth / 2;
    Joiner j;
    AddIsland(j, boards, paint);
    // The narrow part in the middle, 0.1 wide, is the post that carries the roof. It goes on to
    // 1.95, 6 cm into the stripes, whose underside is at 1.89.
    j.AddShapedSides(boards,
                     {{-half, 0},
                      {half, 0},
                      {half, boards.Level(2) + 0.05f},
                      {0.05f, boards.Top() + 0.1f},
                      {0.05f, kEaves},
                      {-0.05f, kEaves},
                      {-0.05f, boards.Top() + 0.1f},
                      {-half, boards.Level(2) + 0.05f}},
                     kTeal);
    const float stripe = boards.Width() / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        // The integer division gives 3, so the stripes run from -3 to 3 about x = 0 and both ends
        // are coral; this needs an odd count.
        const auto frame = j.At({stripe * float(i - kStripes / 2), 0, 0}, {0, 90, 0});
        j.Extrude({}, {{-half, kEaves - 0.06f}, {half, kEaves - 0.06f}, {half, kEaves}, {0, kRidge}, {-half, kEaves}},
                  stripe, i % 2 ? kPaper : kCoral);
    }
    return j.Finish({boards.Width(), boards.Top() - 0.01f, kIslandDepth});
}

// From floor to above the head, under a light box.
Shelving WallShelf() {
    constexpr Boards boards{4, 5, 0.18f};
    constexpr Paint paint{kSlate, kCream, kTeal, Lighter(kSteel, 0.5f)};
    Joiner j;
    j.AddBoards(boards, paint);
    j.AddCase(boards, paint, boards.Top());
    j.AddDividers(boards, 2, kSlate);
    j.AddLid(boards, 0.26f, kSlate, 0.1f);
    // Stays in use to the end, so the stars get it as well as the panel.
    j.Use(GlowMaterial());
    // The lid's overhang puts its face at kFront - 0.1, and the panel lies 3 mm in front of that.
    j.Panel({0, boards.Top() + 0.13f, kFront - 0.103f}, {boards.InnerWidth() - 0.06f, 0.16f}, Lighter(kTeal, 0.55f));
    for (const float x : {-0.3f, 0.f, 0.3f}) j.AddStar({x, boards.Top() + 0.125f, kFront - 0.105f}, 0.065f, kPaper);
    return j.Finish({boards.Width(), boards.Top() + 0.26f, kDepth});
}

// A library wall of three arches.
Shelving GrandWallShelf() {
    constexpr Boards boards{6, 5, 0.18f};
    constexpr Paint paint{kWalnut, kOak, Darker(kPlum, 0.15f), Lighter(kGold, 0.65f)};
    Joiner j;
    j.AddBoards(boards, paint);
    j.AddCase(boards, paint, boards.Top());
    j.AddDividers(boards, 2, kGold);
    j.AddLid(boards, 0.09f, kWalnut, 0.05f);
    for (const float x : {-1.f, 0.f, 1.f}) {
        const float rise = x == 0 ? 0.4f : 0.26f;
        j.Extrude({x, boards.Top() + 0.09f, kFront + 0.02f}, Arch(1, 0, rise, 6), 0.05f, kWalnut);
        j.AddStar({x, boards.Top() + 0.09f + rise * 0.45f, kFront - 0.005f}, rise * 0.33f);
    }
    return j.Finish({boards.Width(), boards.Top() + 0.09f, kDepth});
}

// The collector's pieces have velvet boards and no price rails to speak of.
constexpr Paint kCollector{kInk, Darker(kPlum, 0.1f), kGold, Lighter(kPlum, 0.3f)};

// A pedestal.
Shelving CollectorsStand() {
    constexpr Boards boards{1, 1, 1};
    Joiner j;
    j.AddBoards(boards, kCollector, false);
    j.Box({0, 0.955f, 0.005f}, {0.52f, 0.08f, 0.425f}, kGold, kBevel);
    // The profile gives radius and height above the foot. Its last point, at 0.08 + 0.84 = 0.92,
    // ends 5 mm inside the gold plate, so no gap shows.
    j.Lathe({0, 0.08f, 0}, {{0.19f, 0}, {0.12f, 0.08f}, {0.1f, 0.74f}, {0.19f, 0.84f}}, kCream, 8);
    j.Box({0, 0.04f, 0}, {0.44f, 0.08f, 0.42f}, kSlate, kBevel);
    return j.Finish({0.54f, 1.02f, kDepth});
}

// A winners' podium.
Shelving CollectorsShelf() {
    Joiner j;
    // The bays come in the order of these steps, so the highest place is bay 1.
    for (const Vec2& step : {Vec2(-0.5f, 0.92f), Vec2(0, 1.1f), Vec2(0.5f, 0.8f)}) {
        j.AddBoards({1, 1, step.y}, kCollector, false, {step.x, 0, kFront});
        j.Box({step.x, step.y / 2 - 0.002f, 0.004f}, {0.5f, step.y, kDepth - 0.012f}, step.x == 0 ? kCream : kSlate,
              kBevel);
        j.AddStar({step.x, step.y - 0.3f, kFront + 0.01f}, 0.11f);
    }
    return j.Finish({1.5f, 0.82f, kDepth});
}

// A glass case with a cup on top.
Shelving CollectorsCabinet() {
    constexpr Boards boards{2, 3, 0.62f};
    const float x = boards.Width() / 2 - kSide / 2;
    Joiner j;
    j.AddBoards(boards, kCollector);
    j.Box({0, 0.27f, 0}, {boards.Width(), 0.54f, kDepth}, kSlate, kBevel);
    j.BoxBetween({-x, 0.54f, 0.195f}, {x, boards.Top(), -kFront}, kSlate);
    j.AddLid(boards, 0.08f, kSlate);
    for (const float side : {-x, x}) {
        j.BoxBetween({side - 0.02f, 0.54f, kFront}, {side + 0.02f, boards.Top(), kFront + 0.04f}, kGold);
        const auto pane = j.At({side, 0, 0}, {0, 90, 0});
        AddPane(j, {kFront, 0.54f}, {-kFront, boards.Top()}, 0);
    }
    j.UsePaint();
    {
        const auto top = j.At({0, boards.Top() + 0.08f, 0});
        AddTrophy(j);
    }
    return j.Finish({boards.Width(), boards.Top() + 0.08f, kDepth});
}

// A chest with its lid thrown back.
Shelving Stash() {
    constexpr Boards boards{2, 1, 0.45f};
    Joiner j;
    j.AddBoards(boards, kCollector, false);
    j.Box({0, 0.224f, 0.004f}, {boards.Width(), 0.448f, kDepth - 0.012f}, kWalnut, 0.015f);
    // The lid stands upright behind the bay, which ends at z = 0.18: straight up to 0.45 + 0.25 =
    // 0.7, then curved to a peak at 0.84.
    j.Extrude({0, 0.45f, 0.205f}, Arch(boards.Width(), 0.25f, 0.14f, 6), 0.03f, kWalnut);
    for (const float x : {-0.36f, 0.36f}) j.Box({x, 0.19f, 0}, {0.07f, 0.38f, kDepth}, kGold);
    return j.Finish({boards.Width(), 0.47f, kDepth});
}

Shelving Design(EObjectType type) {
    switch (type) {
        case EObjectType::ShelfSmall: return SmallShelf();
        case EObjectType::ShelfSmallB: return SlimShelf();
        case EObjectType::RusticShelfA: return RusticShelf();
        case EObjectType::LongShelfA: return LongShelf();
        case EObjectType::CabinetA: return Cabinet();
        case EObjectType::FancyShelfA: return BoutiqueShelf();
        case EObjectType::FancyShelfB: return GrandBoutiqueShelf();
        case EObjectType::HugeShelfA: return WallShelf();
        case EObjectType::HugeShelfB: return GrandWallShelf();
        case EObjectType::PersonalShelfA: return CollectorsStand();
        case EObjectType::PersonalShelfB: return CollectorsShelf();
        case EObjectType::PersonalShelfC: return CollectorsCabinet();
        case EObjectType::PersonalStash: return Stash();
        // Any type without a case above, even one that is no shelf, gets the shop's plain case.
        default: return ShopShelf();
    }
}

}  // namespace

const Shelving& ShelfDesign(EObjectType type) {
    static std::map<EObjectType, Shelving> designs;
    if (!designs.contains(type)) designs[type] = Design(type);
    // The map never moves its entries, so references handed out earlier hold while further types
    // are added.
    return designs[type];
}

}  // namespace art
