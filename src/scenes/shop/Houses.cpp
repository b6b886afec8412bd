/*
 * Builds the meshes of the street's houses from a few measures and colours. AddHouse makes the
 * ground floor with its door and windows, then lets AddUpperFloors stack the storeys and the roof
 * on top; that one can also be called alone, to build above something else. Both work in the frame
 * of the front wall, with the house behind it towards +z. Solid parts go into the scenery's body,
 * and lit panes into its glow, which is shown and hidden separately.
 */
#include "scenes/shop/Houses.h"

#include "art/Prints.h"
#include "art/Props.h"
#include "art/Surfaces.h"

namespace scenes {
namespace {

using namespace art;

constexpr float kGroundFloorHeight = 3.3f;
constexpr float kFloorHeight = 2.7f;
constexpr float kDepth = 8;
constexpr float kRoofRise = 2.3f;
constexpr float kEaves = 0.35f;
constexpr Vec2 kWindowSize(1, 1.5f);
constexpr Color kStone = Rgb(0xE9DFCC);

// The front and both sides of one stretch of height.
void AddWalls(MeshBuilder& b, const House& house, float bottom, float top) {
    if (house.isBrick) {
        CoverWall(b, Bricks(), {0, bottom}, {house.width, top}, 0, house.wall);
    } else {
        b.Gradient({0, top, 0}, {house.width, top, 0}, {house.width, bottom, 0}, {0, bottom, 0}, house.wall,
                   Darker(house.wall, 0.05f));
    }
    for (Side side : {Side::Left, Side::Right}) {
        // The frame holds for as long as this variable lives, so each side wall is drawn in its
        // own frame and the next pass starts from the front wall's again.
        const auto frame = OuterWall({0, 0, house.width, kDepth}, side).Frame(b);
        b.Panel({kDepth / 2, (bottom + top) / 2, 0}, {kDepth, top - bottom}, Darker(house.wall, 0.06f));
    }
}

void AddWindow(LitScenery& scenery, const House& house, Vec2 centre, bool isLit) {
    MeshBuilder& b = scenery.body;
    b.Picture({centre, -0.04f}, kWindowSize, WindowPrint());
    // The lit pane lies 0.02 m in front of the dark one and covers it while the glow is shown;
    // without it the dark pane is seen.
    if (isLit) scenery.glow.Picture({centre, -0.06f}, kWindowSize, LitWindowPrint());
    const float left = centre.x - 0.62f, right = centre.x + 0.62f, sill = centre.y - kWindowSize.y / 2;
    b.Tile({centre.x, sill, -0.07f}, {right - left, 0.14f}, kStone);
    b.Panel({centre.x, sill - 0.05f, -0.14f}, {right - left, 0.1f}, kStone);
    // The underside of the sill, slanting back to the wall.
    b.Quad({left, sill - 0.1f, -0.14f}, {right, sill - 0.1f, -0.14f}, {right, sill - 0.2f, 0}, {left, sill - 0.2f, 0},
           kStone);
    if (house.isBrick) {
        b.Panel({centre.x, sill + kWindowSize.y + 0.1f, -0.03f}, {right - left, 0.2f}, kStone);
    } else {
        // One panel serves as both shutters: it is 1.66 m wide and lies behind the 1 m window, so
        // 0.33 m shows on either side.
        b.Panel({centre, -0.02f}, {kWindowSize.x + 0.66f, kWindowSize.y}, house.accent);
    }
}

// One bay for each full 2 m, and at least one: a 7 m front has three, with centres at about 1.17,
// 3.5 and 5.83 m.
int BayCount(const House& house) { return std::max(1, static_cast<int>(house.width / 2)); }

float BayCentre(const House& house, int bay) { return house.width * (bay + 0.5f) / BayCount(house); }

void AddFrontDoor(MeshBuilder& b, const House& house, float x) {
    const auto doorway = b.At({x, 0, 0});
    b.Panel({0, 1.2f, -0.04f}, {1.36f, 2.4f}, kStone);
    b.Use(DoorPrint());
    b.Panel({0, 1.12f, -0.06f}, {1.1f, 2.24f}, house.accent);
    b.UsePaint();
    if (house.hasGable) {
        const auto above = b.At({0, 3.05f, 0});
        AddAwning(b, 1.9f, house.accent);
    }
}

void AddPitchedRoof(MeshBuilder& b, const House& house, float eaves) {
    const Color tiles = house.isBrick ? Rgb(0x5A6480) : Rgb(0xB5604A);
    const float span = house.hasGable ? house.width : kDepth, length = house.hasGable ? kDepth : house.width;
    // The ridge runs along the local x. A gabled house turns it by 90 degrees, so that it runs
    // from front to back and a triangular end faces the street; this is also why span and length
    // trade places above.
    const auto ridge = b.At({house.width / 2, eaves, kDepth / 2}, {0, house.hasGable ? 90 : 0, 0});
    const float slope = std::hypot(span / 2, kRoofRise), overhang = house.hasGable ? kEaves : 0;
    for (float yaw : {0.f, 180.f}) {
        const auto half = b.At({}, {0, yaw, 0});
        b.Triangle({length / 2, 0, -span / 2}, {length / 2, kRoofRise, 0}, {length / 2, 0, span / 2},
                   Darker(house.wall, house.hasGable ? 0 : 0.06f));
        // The slab hangs down from the ridge and is tilted out to lie on the slope. With a span of
        // 8 m that takes about 60 degrees, and the slab is 4.61 m long plus the eaves.
        const auto pitch = b.At({0, kRoofRise, 0}, {Degrees(std::atan2(span / 2, kRoofRise)), 0, 0});
        b.BoxBetween({-length / 2 - overhang, -slope - kEaves, -0.14f}, {length / 2 + overhang, 0.05f, 0}, tiles);
    }
    b.Box({length / 4, kRoofRise, 0.5f}, {0.8f, 1.7f, 0.6f}, Rgb(0xA9624E));
}

}  // namespace

void AddUpperFloors(LitScenery& scenery, const House& house, float bottom) {
    MeshBuilder& b = scenery.body;
    const float top = bottom + house.upperFloors * kFloorHeight;
    AddWalls(b, house, bottom, top);
    for (int floor = 0; floor < house.upperFloors; ++floor) {
        for (int bay = 0; bay < BayCount(house); ++bay) {
            // Leaves about one window in three dark, in a pattern that is the same on each run.
            // With a green of 0.5, the first bays of floor 1 give 52, 53 and 54, so the third is
            // dark. The wall colour shifts the pattern between houses.
            const bool isLit = (floor * 2 + bay + static_cast<int>(house.wall.g * 100)) % 3 != 0;
            AddWindow(scenery, house, {BayCentre(house, bay), bottom + floor * kFloorHeight + 1.35f}, isLit);
        }
    }
    b.BoxBetween({0, top - 0.18f, -0.16f}, {house.width, top, 0}, kStone);
    if (house.hasGable) b.Picture({house.width / 2, top + 0.85f, -0.03f}, kWindowSize * 0.7f, WindowPrint());
    AddPitchedRoof(b, house, top);
}

void AddHouse(LitScenery& scenery, const House& house) {
    MeshBuilder& b = scenery.body;
    // The walls start at 0.5 m because the darker stone base below fills the rest.
    AddWalls(b, house, 0.5f, kGroundFloorHeight);
    b.Panel({house.width / 2, 0.25f, 0}, {house.width, 0.5f}, Darker(kStone, 0.3f));
    b.Panel({house.width / 2, kGroundFloorHeight, -0.03f}, {house.width, 0.16f}, kStone);

    // The middle bay, or the one right of the middle when the count is even: bay 2 of 4. A house
    // with a single bay has just the door on its ground floor.
    const int doorBay = BayCount(house) / 2;
    for (int bay = 0; bay < BayCount(house); ++bay) {
        if (bay != doorBay) AddWindow(scenery, house, {BayCentre(house, bay), 1.75f}, bay % 2 == 0);
    }
    AddFrontDoor(b, house, BayCentre(house, doorBay));
    AddUpperFloors(scenery, house, kGroundFloorHeight);
}

}  // namespace scenes
