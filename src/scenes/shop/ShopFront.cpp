/*
 * Builds the street side of the shop: the first room's front with its door, windows and name
 * board, and one bay for each section that can be bought. The wall lies between z = kFace on the
 * street and z = 0 in the shop. Helpers draw into a MeshBuilder, and LitScenery keeps the solid
 * body apart from the glow, which goes to the night lights. Colliders are added separately as
 * plain boxes, so a change to the shape of a wall has to be made in both. BuildGlassDoors stands
 * apart, as a bay exists before its doors do.
 */
#include "art/Prints.h"
#include "art/Props.h"
#include "art/Surfaces.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Node.h"
#include "scenes/shop/Houses.h"
#include "scenes/shop/Premises.h"

namespace scenes {
namespace {

using namespace art;
using plan::kDoorHeight, plan::kDoorWidth, plan::kSectionSize, plan::kSillHeight, plan::kWindowEnd, plan::kWindowStart;

// The street is on the negative side of z, so anything that stands out from the wall subtracts
// from kFace.
constexpr float kFace = -plan::kWallThickness;
constexpr float kMidWall = kFace / 2;
constexpr float kHalfDoor = kDoorWidth / 2;
constexpr float kGlassTop = 2.85f;
constexpr float kFrontHeight = 4.35f;
constexpr float kHalfBay = kSectionSize / 2 - 0.2f;  // a section's opening, between its piers
constexpr Color kJoinery = Rgb(0x1B8A82);
constexpr Color kDarkJoinery = Darker(kJoinery, 0.3f);

// The back stops 2 mm short of z = 0, so that it does not share a plane with surfaces on the
// room's side.
void AddWallPiece(MeshBuilder& b, Vec2 min, Vec2 max) { b.BoxBetween({min, kFace}, {max, -0.002f}, kJoinery); }

void AddPilaster(MeshBuilder& b, float x) {
    // Boxes are given by middle and size. Half the depth is taken from kFace each time, so the
    // backs all touch the wall while shaft, foot and capital stand out by 0.08, 0.12 and 0.18.
    b.Box({x, kFrontHeight / 2, kFace - 0.04f}, {0.32f, kFrontHeight, 0.08f}, kDarkJoinery);
    b.Box({x, 0.25f, kFace - 0.06f}, {0.4f, 0.5f, 0.12f}, kDarkJoinery);
    // The capital ends at 4.35 - 0.22 + 0.12 = 4.25, exactly where the cornice begins.
    b.Box({x, kFrontHeight - 0.22f, kFace - 0.09f}, {0.4f, 0.24f, 0.18f}, kGold);
}

void AddCornice(MeshBuilder& b, float left, float right) {
    b.BoxBetween({left, kFrontHeight - 0.1f, kFace - 0.26f}, {right, kFrontHeight + 0.06f, kFace}, kPaper);
}

// Hinged on the origin.
void AddDoorLeaf(MeshBuilder& b, float width, Color paint) {
    AddFrame(b, {0, 0.02f}, {width, kDoorHeight - 0.04f}, 0, 0.09f, 0.04f, paint);
    // The frame starts at 0.02 and is 0.09 wide, so its opening begins at 0.11. The panel fills it
    // up to 0.8, and the pane goes on from there to the frame's upper bar.
    b.BoxBetween({0.09f, 0.11f, -0.012f}, {width - 0.09f, 0.8f, 0.012f}, Darker(paint, 0.1f));
    b.Box({width - 0.05f, 1.1f, 0}, {0.03f, 0.3f, 0.1f}, kGold);
    AddPane(b, {0.09f, 0.8f}, {width - 0.09f, kDoorHeight - 0.13f}, 0);
}

// One half of the first room's front, from the middle of the door outwards.
void AddHalfFront(MeshBuilder& b, Color blossom) {
    const float end = plan::kFirstRoom.maxX, windowMiddle = (kWindowStart + kWindowEnd) / 2;
    AddWallPiece(b, {kHalfDoor, 0}, {kWindowStart, kGlassTop});
    AddWallPiece(b, {kWindowStart, 0}, {kWindowEnd, kSillHeight});
    AddWallPiece(b, {kWindowEnd, 0}, {end, kGlassTop});
    AddFrame(b, {kWindowStart, kSillHeight}, {kWindowEnd, kGlassTop}, kMidWall, 0.07f, 0.26f, kPaper);
    b.Box({windowMiddle, kDoorHeight, kMidWall}, {kWindowEnd - kWindowStart, 0.05f, 0.06f}, kPaper);
    AddPane(b, {kWindowStart, kSillHeight}, {kWindowEnd, kDoorHeight}, kMidWall);
    b.BoxBetween({kHalfDoor - 0.03f, 0, kFace - 0.03f}, {kHalfDoor + 0.07f, kDoorHeight, 0.03f}, kPaper);
    {
        // The shift lasts as long as hinge lives, so the braces end it before the flower box is
        // drawn. The leaf runs from the hinge away from the doorway, 5 degrees off the wall, so
        // the door stands open.
        const auto hinge = b.At({kHalfDoor + 0.02f, 0, kFace - 0.07f}, {0, 5, 0});
        AddDoorLeaf(b, kHalfDoor - 0.12f, kCoral);
    }
    {
        const auto ledge = b.At({windowMiddle, 0.2f, kFace - 0.15f});
        AddFlowerBox(b, 1.8f, kOak, blossom);
    }
    // The last shift in the method needs no braces, as it ends with the method.
    const auto above = b.At({windowMiddle, 3.12f, kFace});
    AddAwning(b, kWindowEnd - kWindowStart + 0.1f, kCoral);
}

void AddNameBoard(LitScenery& scenery) {
    MeshBuilder& b = scenery.body;
    const Vec3 lettering = plan::kNameSign.position;
    // The board is sized from the sign's lettering, so it grows with it; the lettering itself is
    // not drawn here.
    const Vec2 size = plan::kNameSignSize + Vec2(0.3f, 0.1f);
    // Adding 0.12 to the size leaves a gold rim of 0.06 all round. Both boards have a larger z
    // than the lettering, so they stay behind it.
    b.Extrude({0, lettering.y, lettering.z + 0.13f}, RoundedOutline(size + 0.12f, 0.26f), 0.18f, kGold);
    b.Extrude({0, lettering.y, lettering.z + 0.04f}, RoundedOutline(size, 0.2f), 0.04f, kInk);
    for (float side : {-1.f, 1.f}) {
        // The factor side also turns the angle round, so the two cards lean in opposite
        // directions.
        const auto card = b.At({side * (size.x / 2 + 0.42f), lettering.y, kFace - 0.12f}, {0, 0, side * -12});
        b.Picture({}, {0.6f, 0.84f}, MascotCardPrint(side < 0 ? 0 : 1));
    }
    AddStringLights(scenery.glow, {-4, kFrontHeight - 0.06f, kFace - 0.3f}, {4, kFrontHeight - 0.06f, kFace - 0.3f}, 0);
}

void AddStoreyAbove(LitScenery& scenery, float left, const House& house) {
    // These two look unused, but they keep both builders shifted while the floors are drawn. Walls
    // and lit windows need the same shift, or the glow would miss its windows.
    const auto body = scenery.body.At({left, 0, kFace}), glow = scenery.glow.At({left, 0, kFace});
    AddUpperFloors(scenery, house, kFrontHeight);
}

void BuildMainFront(Node& front, const WorldLights& lights) {
    const plan::Area outside = Grown(plan::kFirstRoom, plan::kWallThickness);
    LitScenery scenery;
    MeshBuilder& b = scenery.body;
    for (float side : {-1.f, 1.f}) {
        // A scale of -1 in x mirrors the half around the middle of the door.
        const auto half = b.At({}, {}, {side, 1, 1});
        AddHalfFront(b, side < 0 ? kCoral : kGold);
    }
    AddWallPiece(b, {plan::kFirstRoom.minX, kGlassTop}, {plan::kFirstRoom.maxX, kFrontHeight});
    // Only the left end gets the wall's thickness as an extra piece, because the first bay joins
    // on at the right.
    AddWallPiece(b, {outside.minX, 0}, {plan::kFirstRoom.minX, kFrontHeight});
    AddFrame(b, {-kHalfDoor - 0.07f, kDoorHeight}, {kHalfDoor + 0.07f, kGlassTop + 0.01f}, kMidWall, 0.08f, 0.26f,
             kPaper);
    AddPilaster(b, plan::kFirstRoom.minX);
    AddPilaster(b, plan::kFirstRoom.maxX);
    AddCornice(b, outside.minX - 0.1f, plan::kFirstRoom.maxX);
    AddNameBoard(scenery);
    {
        const Wall alleyWall = OuterWall(outside, Side::Left);
        const auto frame = alleyWall.Frame(b);
        CoverWall(b, Bricks(), {0, 0}, {alleyWall.length, kFrontHeight}, 0, Rgb(0xCF8468));
    }
    AddStoreyAbove(scenery, outside.minX,
                   {plan::kFirstRoom.maxX - outside.minX, 1, Rgb(0xF6DDA8), kJoinery, false, true});
    scenery.Place(front, *lights.nightGroup, "MainFront");
    AddLamp(*lights.nightGroup, {0, 3.5f, -1.4f}, Rgb(0xFFD9A0), 0.7f, 7);

    for (float side : {-1.f, 1.f}) {
        const auto between = [&](float from, float to, float outTo) {
            // For the left side the products are negative and come in reverse order, as 1 and 2
            // become -1 and -2, so min and max put them right. The area is given as smallest x and
            // z, then largest.
            return plan::Area{std::min(side * from, side * to), outTo, std::max(side * from, side * to), 0};
        };
        // These boxes reach farther into the street than the wall: 0.12 for the open door leaf,
        // and below the sill 0.3 for the flower box. Between the two halves the doorway stays
        // free.
        AddSolid(front, between(kHalfDoor, kWindowStart, kFace - 0.12f), 0, kGlassTop, "Obstacles");
        AddSolid(front, between(kWindowStart, outside.maxX, kFace), 0, kGlassTop, "Glass");
        AddSolid(front, between(kWindowStart, kWindowEnd, kFace - 0.3f), 0, kSillHeight, "Obstacles");
    }
}

// What stands whether or not the sections behind it are bought.
void BuildBay(Node& front, const WorldLights& lights, int group) {
    // One entry for each group, so the number of glass doors must not exceed the entries. The last
    // is wider by the wall's thickness and belongs to the bay that gets the end wall below.
    constexpr House kAbove[] = {{kSectionSize, 1, Rgb(0xD98E72), kSlate, true},
                                {kSectionSize, 2, Rgb(0xB4D8C0), kCoral, false, true},
                                {kSectionSize, 1, Rgb(0xEBB0A0), kSlate},
                                {kSectionSize, 2, Rgb(0xD98E72), kSlate, true},
                                {kSectionSize + plan::kWallThickness, 1, Rgb(0xC9B8E0), kSlate, false, true}};
    // Group 0 is at entrance 1. The scenery is drawn around zero and moved to x when it is placed,
    // but the colliders hang on the front itself and need x added.
    const float x = plan::EntranceX(group + 1), half = kSectionSize / 2;
    LitScenery scenery;
    MeshBuilder& b = scenery.body;
    AddWallPiece(b, {-half, kGlassTop}, {half, kFrontHeight});
    AddWallPiece(b, {-half, 0}, {-kHalfBay, kGlassTop});
    AddWallPiece(b, {kHalfBay, 0}, {half, kGlassTop});
    if (group == plan::kGlassDoorCount - 1) AddWallPiece(b, {half, 0}, {half + plan::kWallThickness, kFrontHeight});
    // An empty board, on which the stars from AddGlazing appear once the doors are there.
    b.Panel({0, 3.7f, kFace - 0.01f}, {3.2f, 0.7f}, kDarkJoinery);
    // Only the right end, since the left pillar comes from the bay before or from the main front.
    AddPilaster(b, half);
    AddCornice(b, -half, half);
    AddStoreyAbove(scenery, -half, kAbove[group]);
    scenery.Place(front, *lights.nightGroup, "Bay", {x, 0, 0});

    // The two boxes leave a gap as wide as the door, which this method does not close.
    AddSolid(front, {x - half, kFace, x - kHalfDoor, 0}, 0, kGlassTop, "Glass");
    AddSolid(front, {x + kHalfDoor, kFace, x + half, 0}, 0, kGlassTop, "Glass");
}

void AddGlazing(MeshBuilder& b) {
    for (float side : {-1.f, 1.f}) {
        const auto half = b.At({}, {}, {side, 1, 1});
        // Set 0.04 towards the street, while the sliding leaves run 0.04 towards the shop, so they
        // pass behind the fixed panes.
        AddFrame(b, {kHalfDoor, 0}, {kHalfBay, kDoorHeight}, kMidWall - 0.04f, 0.06f, 0.08f, kPaper);
        AddPane(b, {kHalfDoor, 0.06f}, {kHalfBay, kDoorHeight}, kMidWall - 0.04f);
    }
    AddFrame(b, {-kHalfBay, kDoorHeight}, {kHalfBay, kGlassTop}, kMidWall, 0.07f, 0.24f, kPaper);
    for (float x : {-0.7f, 0.f, 0.7f}) b.Extrude({x, 3.7f, kFace - 0.03f}, StarOutline(0.24f, 0.11f), 0.04f, kGold);
    const auto above = b.At({0, 3.2f, kFace});
    AddAwning(b, 2 * kHalfBay, kCoral);
}

void AddSlidingLeaf(MeshBuilder& b) {
    // Drawn around its own middle and half the doorway wide, so two leaves side by side close it.
    AddFrame(b, {-kHalfDoor / 2, 0.01f}, {kHalfDoor / 2, kDoorHeight}, 0, 0.07f, 0.04f, kCoral);
    b.Box({0, 1.05f, 0}, {kHalfDoor - 0.1f, 0.06f, 0.05f}, kGold);
}

}  // namespace

void BuildShopFront(Node& root, const WorldLights& lights) {
    Node& front = root.AddChild("ShopFront");
    BuildMainFront(front, lights);
    for (int group = 0; group < plan::kGlassDoorCount; ++group) BuildBay(front, lights, group);

    const plan::Area line{plan::kFirstRoom.minX, kFace, plan::kExtension.maxX, 0};
    // Begins at door height, so it closes the wall above all the entrances and leaves the way
    // through them open.
    AddSolid(front, line, kDoorHeight, kFrontHeight, "ShopModel");
    // Across the doorways too, so that no furniture stands half outside.
    AddZone(front, line, "MoveStateBlockedArea");
}

Node& BuildGlassDoors(Node& root, int group) {
    // The glazing is cached under one name and shared by all groups, so nothing in AddGlazing may
    // differ from one group to another.
    Node& doors = AddModel(root, "GlassDoors", Cached("Glazing", AddGlazing), {plan::EntranceX(group + 1), 0, 0});
    Clip opening("Open", 1.8f);
    for (float side : {-1.f, 1.f}) {
        const std::string name = side < 0 ? "LeftLeaf" : "RightLeaf";
        // If kHalfDoor were 1, the right leaf would be shut at x 0.5 and open at 1.5, a move of
        // its own width.
        const Vec3 shut(side * kHalfDoor / 2, 0, kMidWall + 0.04f), open = shut + kRight * side * kHalfDoor;
        // The leaves are placed open, and the clip alone shuts them: it holds them shut for 0.8 s
        // and then slides them apart until 1.8. Unless it is played, the doors simply stand open.
        AddModel(doors, name, Cached("SlidingLeaf", AddSlidingLeaf), open);
        opening.Position(name, {{0, shut}, {0.8f, shut}, {1.8f, open}});
    }
    doors.Add<ClipPlayer>().Add(opening);
    return doors;
}

}  // namespace scenes
