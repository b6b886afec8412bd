/*
 * Builds the shop's walls, ceilings, decoration and lamps, then its roof, obstacles and movement
 * zones. The wall helpers draw in a wall's own frame, with x along the wall, y up and negative z
 * towards the room. A frame returned by At or Frame applies until it leaves its scope, so the
 * braces decide what is drawn where. The first room and each extension column gather their
 * geometry in one LitScenery and place it last, under a single node.
 */
#include "art/Prints.h"
#include "art/Props.h"
#include "art/Surfaces.h"
#include "engine/scene/Node.h"
#include "scenes/shop/Premises.h"

// All decoration hangs on a wall or from the ceiling: the floor belongs to the player's furniture.
namespace scenes {
namespace {

using namespace art;
using plan::kCeilingHeight, plan::kExtension, plan::kFirstRoom, plan::kSectionSize;

constexpr float kDadoHeight = 1;
constexpr float kJambWidth = 0.07f;
// Wallpaper ends and the frieze begins at this height, so the two meet without a gap.
constexpr float kPictureRail = 2.85f;
constexpr Color kWallPaint = Rgb(0xFFEBC8);
constexpr Color kDadoPaint = Rgb(0x6672A8);  // not teal, which is the furniture's colour
constexpr Color kFriezePaint = Rgb(0xF4B48C);
constexpr Color kCeilingPaint = Rgb(0xFFF0DA);
constexpr Color kBeam = Rgb(0xA87446);
constexpr Vec2 kPosterSize(0.8f, 1.2f);
constexpr float kPosterHeight = 2;
// The block behind the first room, back to the extension's rear wall. It is never furnished: only
// its right outer wall is decorated, and it is a solid obstacle.
constexpr plan::Area kOffice{kFirstRoom.minX, kFirstRoom.maxZ, kFirstRoom.maxX, kExtension.maxZ};

// y is the rail's lower edge, and depth is how far it stands out from the wall into the room.
void AddRail(MeshBuilder& b, float from, float to, float y, float height, float depth, Color color) {
    b.BoxBetween({from, y, -depth}, {to, y + height, 0}, color);
}

void AddFrieze(MeshBuilder& b, float length) {
    b.Gradient({0, kCeilingHeight, 0}, {length, kCeilingHeight, 0}, {length, kPictureRail, 0}, {0, kPictureRail, 0},
               Darker(kFriezePaint, 0.12f), kFriezePaint);
    AddRail(b, 0, length, kPictureRail, 0.05f, 0.025f, kPaper);
    AddRail(b, 0, length, kCeilingHeight - 0.1f, 0.1f, 0.06f, kPaper);
}

// Covers the wall up to the picture rail only. The frieze is separate, so a wall with openings can
// have several stretches under one unbroken frieze. The oak rail runs from 0.97 to 1.03 and hides
// the seam at kDadoHeight.
void AddPaintedStretch(MeshBuilder& b, float from, float to) {
    CoverWall(b, Panelling(), {from, 0}, {to, kDadoHeight}, 0, kDadoPaint, Darker(kDadoPaint, 0.18f));
    CoverWall(b, Wallpaper(), {from, kDadoHeight}, {to, kPictureRail}, 0, kWallPaint);
    AddRail(b, from, to, 0, 0.14f, 0.025f, kPaper);
    AddRail(b, from, to, kDadoHeight - 0.03f, 0.06f, 0.03f, kOak);
}

void AddPaintedWall(MeshBuilder& b, float length) {
    AddPaintedStretch(b, 0, length);
    AddWallShade(b, 0, length, kCeilingHeight);
    AddFrieze(b, length);
}

// A ledge above the reach of shelves, with the shop's own keepsakes.
void AddKeepsakeLedge(MeshBuilder& b, float x, int firstCard) {
    constexpr float kLedgeHeight = 2.32f;
    // The frame's origin is on the ledge's top surface: the board is centred at -0.02 and is 0.04
    // thick. Things placed at y = 0 therefore stand on it.
    const auto ledge = b.At({x, kLedgeHeight, -0.12f});
    b.Box({0, -0.02f, 0}, {1.5f, 0.04f, 0.24f}, kOak);
    for (float bracket : {-0.55f, 0.55f}) b.Box({bracket, -0.1f, 0.06f}, {0.04f, 0.12f, 0.12f}, kWalnut);
    for (int i = 0; i < 2; ++i) {
        // Cards stand at x = -0.15 and 0.15. Half their height of 0.35 is the 0.175 offset that
        // rests them on the ledge.
        const auto card = b.At({0.3f * i - 0.15f, 0.175f, 0.06f}, {10, 0, 0});
        b.Picture({}, {0.25f, 0.35f}, MascotCardPrint(firstCard + i));
    }
    {
        // Scoped so that the frame ends before the trophy's. Otherwise the trophy's 0.55 would
        // count from the plant and land in the middle, among the cards.
        const auto left = b.At({-0.55f, 0, 0});
        AddPottedPlant(b, kCoral);
    }
    const auto right = b.At({0.55f, 0, 0});
    AddTrophy(b);
}

// The door is only drawn on the wall, as the office behind it cannot be entered. Its panel lies
// 0.005 in front of the frame, which keeps the two surfaces from flickering.
void AddOfficeDoor(MeshBuilder& b, float x) {
    b.Box({x, 1.1f, -0.02f}, {1.16f, 2.2f, 0.04f}, kPaper);
    b.Use(DoorPrint());
    b.Panel({x, 1.055f, -0.045f}, {0.98f, 2.11f}, kOak);
    b.UsePaint();
}

// Decorates the back, left and front walls; no right wall is built here.
void AddFirstRoomWalls(MeshBuilder& b) {
    {
        const auto back = InnerWall(kFirstRoom, Side::Back).Frame(b);
        AddPaintedWall(b, kFirstRoom.Width());
        AddFramed(b, {4, 2.02f}, {2.8f, 1.4f}, BannerPrint());
        AddFramed(b, {1.3f, kPosterHeight}, kPosterSize, PosterPrint(5));
        AddOfficeDoor(b, 6.8f);
        AddStringLights(b, {0.1f, 3.28f, -0.1f}, {4, 3.28f, -0.1f}, 0.25f);
        AddStringLights(b, {4, 3.28f, -0.1f}, {7.9f, 3.28f, -0.1f}, 0.25f);
    }
    {
        const auto left = InnerWall(kFirstRoom, Side::Left).Frame(b);
        AddPaintedWall(b, kFirstRoom.Depth());
        AddFramed(b, {1.7f, 1.85f}, {1.35f, 0.9f}, NoticeBoardPrint(), kOak);
        AddFramed(b, {3.6f, kPosterHeight}, kPosterSize, PosterPrint(0));
        AddFramed(b, {4.9f, kPosterHeight}, kPosterSize, PosterPrint(1));
        AddKeepsakeLedge(b, 7, 2);
        AddFramed(b, {9.1f, kPosterHeight}, kPosterSize, PosterPrint(2));
        AddFramed(b, {10.4f, kPosterHeight}, kPosterSize, PosterPrint(3));
    }
    const auto front = InnerWall(kFirstRoom, Side::Front).Frame(b);
    AddFrieze(b, kFirstRoom.Width());
    AddWallShade(b, 0, kFirstRoom.Width(), kCeilingHeight);
    for (float side : {-1.f, 1.f}) {
        // Puts x = 0 at the middle of the door and mirrors the left half, so both halves use the
        // same outward distances. kFirstRoom.maxX serves as half the room's width, which holds
        // only while the room is centred on x = 0.
        const auto half = b.At({kFirstRoom.Width() / 2, 0, 0}, {}, {side, 1, 1});
        AddPaintedStretch(b, plan::kDoorWidth / 2 + kJambWidth, plan::kWindowStart);
        AddPaintedStretch(b, plan::kWindowEnd, kFirstRoom.maxX);
        CoverWall(b, Boards(), {plan::kWindowStart, 0}, {plan::kWindowEnd, plan::kSillHeight}, 0,
                  Darker(kDadoPaint, 0.12f));
        AddRail(b, plan::kWindowStart, plan::kWindowEnd, 0, 0.14f, 0.025f, kPaper);
    }
}

// Only x and z of the given point count; the lamp hangs from the ceiling. Body and glow need the
// same frame to line up, while the light itself takes a position outside both frames.
void AddPendant(LitScenery& scenery, const WorldLights& lights, Vec3 below, Color shade) {
    const Vec3 rose(below.x, kCeilingHeight, below.z);
    const auto body = scenery.body.At(rose), glow = scenery.glow.At(rose);
    AddPendantLamp(scenery.body, shade);
    AddPendantGlow(scenery.glow);
    AddLamp(*lights.shopGroup, rose - kUp * 0.7f, Rgb(0xFFE2B4), 0.62f, 4.6f);
}

void AddFloorAndCeiling(MeshBuilder& b, const plan::Area& area) {
    CoverFloor(b, Planks(), {area.minX, area.minZ}, {area.maxX, area.maxZ}, 0);
    AddCeiling(b, area, kCeilingHeight, kCeilingPaint);
    // Beams mark the section boundaries, counted from z = 0, so the area has to start there. The
    // strict comparison leaves out a beam at the back wall.
    for (float z = kSectionSize; z < area.maxZ; z += kSectionSize)
        b.Box({area.Centre().x, kCeilingHeight - 0.1f, z}, {area.Width(), 0.2f, 0.22f}, kBeam);
}

void BuildFirstRoom(Node& interior, const WorldLights& lights) {
    LitScenery scenery;
    MeshBuilder& b = scenery.body;
    AddFloorAndCeiling(b, kFirstRoom);
    AddFirstRoomWalls(b);
    b.Use(RugPrint());
    // Raised 0.003 above the floor so that the rug and the planks don't flicker.
    b.Tile({0.3f, 0.003f, 7}, {2.8f, 4.2f});
    b.Use(DoormatPrint());
    b.Tile({0, 0.003f, 0.5f}, {1.5f, 0.75f});
    b.UsePaint();

    // Half a section off the beams, so the pendants hang between them.
    for (float z = kSectionSize / 2; z < kFirstRoom.maxZ; z += kSectionSize)
        for (float x : {-2.f, 2.f}) AddPendant(scenery, lights, {x, 0, z}, kCoral);
    AddBunting(b, {-4, 3.22f, 3.8f}, {0, 3.22f, 3.8f}, 0.25f);
    AddBunting(b, {0, 3.22f, 3.8f}, {4, 3.22f, 3.8f}, 0.25f);
    AddBunting(b, {-4, 3.22f, 7.8f}, {4, 3.22f, 7.8f}, 0.2f);
    int card = 0;
    for (float x : {-3.2f, -2.25f, 2.25f, 3.2f}) {
        // Neighbouring cards differ: 0 and 2 turn by -12 degrees, 1 and 3 by 12, with another
        // hanging value to match.
        const auto inWindow = b.At({x, kCeilingHeight, 0.25f}, {0, card % 2 ? 12 : -12, 0});
        AddHangingCard(b, card, card % 2 ? 1.3f : 1.05f);
        ++card;
    }
    scenery.Place(interior, *lights.shopGroup, "FirstRoom");
}

void AddPosterWall(MeshBuilder& b, const Wall& wall, int firstPoster) {
    const auto frame = wall.Frame(b);
    AddPaintedWall(b, wall.length);
    // Two posters for each section begun, at 1.3 and 2.7 from its start. With firstPoster 2, the
    // first section shows prints 2 and 3 and the next one 4 and 5.
    for (int i = 0; i * kSectionSize < wall.length; ++i) {
        for (int half = 0; half < 2; ++half) {
            AddFramed(b, {i * kSectionSize + 1.3f + half * 1.4f, kPosterHeight}, kPosterSize,
                      PosterPrint(firstPoster + 2 * i + half));
        }
    }
}

// A column of sections, from the street to the back wall.
void BuildColumn(Node& interior, const WorldLights& lights, int column) {
    const int first = column * plan::kSectionsPerColumn;
    plan::Area area = plan::ShopSection(first);
    // The area of the column's first section is stretched to the back wall, so floor, ceiling and
    // walls are made once for the whole column.
    area.maxZ = kExtension.maxZ;

    LitScenery scenery;
    MeshBuilder& b = scenery.body;
    AddFloorAndCeiling(b, area);
    AddPosterWall(b, InnerWall(area, Side::Back), 2 * column);
    // The first column runs past the office, whose outer wall is its left side there.
    if (column == 0) AddPosterWall(b, OuterWall(kOffice, Side::Right), 4);
    if (column == plan::kGlassDoorCount - 1) AddPosterWall(b, InnerWall(area, Side::Right), 4);
    {
        const auto front = InnerWall(area, Side::Front).Frame(b);
        AddFrieze(b, area.Width());
    }
    for (int row = 0; row < plan::kSectionsPerColumn; ++row)
        AddPendant(scenery, lights, plan::ShopSection(first + row).Centre(), column % 2 ? kCoral : kGold);
    // Bunting is staggered between odd and even columns. The 0.2 offset keeps it clear of the beam
    // on that boundary, which reaches 0.11 to either side.
    const float z = (column % 2 ? 2 : 3) * kSectionSize - 0.2f;
    AddBunting(b, {area.minX + 0.1f, 3.22f, z}, {area.maxX, 3.22f, z}, 0.25f);
    // The whole column appears with its first section, whatever the state of its other rows.
    HideUntilSectionOpens(scenery.Place(interior, *lights.shopGroup, "Column"), first);
}

}  // namespace

void BuildShopInterior(Node& root, const WorldLights& lights) {
    Node& interior = root.AddChild("ShopInterior");
    BuildFirstRoom(interior, lights);
    for (int column = 0; column < plan::kGlassDoorCount; ++column) BuildColumn(interior, lights, column);

    const plan::Area building{kFirstRoom.minX, 0, kExtension.maxX, kExtension.maxZ};
    AddRoof(interior, building, kCeilingHeight);
    // The front is left out because it has the doorway and the glass doors.
    for (Side side : {Side::Left, Side::Back, Side::Right})
        AddObstacle(interior, WallFooting(building, side), kCeilingHeight);
    AddObstacle(interior, kOffice, kCeilingHeight);
    // Two zones instead of one over the building, whose rectangle would take in the office too.
    AddZone(interior, kFirstRoom, "MoveStateValidArea");
    AddZone(interior, kExtension, "MoveStateValidArea");
}

}  // namespace scenes
