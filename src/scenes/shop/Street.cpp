/*
 * Builds the street outside the shop: ground, road, terraces, gatehouses, the fenced alley and the
 * street furniture. What is seen and what blocks movement are made separately, so moving a mesh
 * usually means moving its solid or obstacle as well. Positions derive mostly from the floor
 * plan's areas, with the pavement at y = 0 and the road drawn slightly lower. Houses, gatehouses
 * and street lamps also use the nightGroup for their lights.
 */
#include <span>

#include "art/Prints.h"
#include "art/Props.h"
#include "art/Surfaces.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "scenes/shop/Houses.h"
#include "scenes/shop/Premises.h"

namespace scenes {
namespace {

using namespace art;
using plan::kPavement, plan::kRoad, plan::kWorld;

constexpr float kKerbHeight = 0.07f;  // only drawn: the road is walked at the pavement's height
constexpr float kKerbWidth = 0.25f;
constexpr float kBoundsHeight = 30;
// Shared by the near trees, benches and lamps, which keeps them in one row clear of the kerb.
constexpr float kTreeLine = kPavement.minZ + 1.1f;
constexpr Color kShadySideLift{1.45f, 1.38f, 1.25f, 1};  // the sun never reaches the far side
constexpr Color kPavingColor = Rgb(0xE2D5C2);

constexpr Color kRose = Rgb(0xEBB0A0), kButter = Rgb(0xF3D896), kMint = Rgb(0xB4D8C0), kSky = Rgb(0xA9C6E0),
                kLilac = Rgb(0xC9B8E0), kBrick = Rgb(0xCF8468), kCream = Rgb(0xF4E8D0);

// Listed from the right end of the world, as this row is built with a yaw of 180. Each width sets
// where the next house starts, so changing one shifts all that follow; together they come to 68.
constexpr House kFacingHouses[] = {{8, 1, kSky, kSlate},
                                   {6, 2, kBrick, kTeal, true},
                                   {6, 1, kButter, kCoral, false, true},
                                   {8, 2, kLilac, kSlate},
                                   {6, 1, kMint, kCoral, false, true},
                                   {6, 2, kRose, kTeal},
                                   {6, 1, kCream, kPlum, false, true},
                                   {8, 2, kBrick, kGold, true},
                                   {6, 1, kSky, kCoral, false, true},
                                   {8, 1, kButter, kTeal}};
constexpr House kLeftNeighbours[] = {{4.8f, 2, kRose, kSlate}, {6, 1, kMint, kPlum, false, true}};
constexpr House kRightNeighbours[] = {{5.8f, 2, kSky, kCoral, false, true}, {4, 1, kBrick, kTeal, true}};

// A footprint on the ground; the centre's height is ignored.
plan::Area Around(Vec3 centre, float halfWidth, float halfDepth) {
    return {centre.x - halfWidth, centre.z - halfDepth, centre.x + halfWidth, centre.z + halfDepth};
}

void AddRoad(MeshBuilder& b) {
    const float middle = kRoad.Centre().z;
    b.Tile(kRoad.Centre(-kKerbHeight), {kRoad.Width(), kRoad.Depth()}, Rgb(0x666A7C));
    for (float x = kRoad.minX + 2; x < kRoad.maxX; x += 4) {
        // Leaves the lane dashes out around the crossing. Its stripes reach 1.5 to either side,
        // and a dash beyond x = 3 starts no nearer than 2.1.
        if (std::abs(x) > 3) b.Tile({x, 0.01f - kKerbHeight, middle}, {1.8f, 0.14f}, kPaper);
    }
    for (int stripe = -2; stripe <= 2; ++stripe)
        b.Tile({0, 0.01f - kKerbHeight, middle + stripe * 1.1f}, {3, 0.55f}, kPaper);
    // Both kerbs lie outside the road, rising from its surface to the pavement. The paving in
    // BuildGround starts a kerb's width further out to leave them room.
    for (float z : {kRoad.maxZ, kRoad.minZ - kKerbWidth})
        b.BoxBetween({kRoad.minX, -kKerbHeight, z}, {kRoad.maxX, 0, z + kKerbWidth}, Rgb(0xB9B6B4));
}

void BuildGround(Node& street) {
    MeshBuilder b;
    CoverFloor(b, Paving(), {kWorld.minX, kPavement.minZ + kKerbWidth}, {kWorld.maxX, 0}, 0, kPavingColor);
    CoverFloor(b, Paving(), {kWorld.minX, kWorld.minZ}, {kWorld.maxX, kRoad.minZ - kKerbWidth}, 0, kPavingColor);
    AddRoad(b);
    b.Use(DeliveryBayPrint());
    // Drawn 0.004 above the paving to prevent flicker.
    b.Tile(plan::kDeliveryBay.Centre(0.004f), {plan::kDeliveryBay.Width(), plan::kDeliveryBay.Depth()});
    AddModel(street, "Ground", b.Build()).Get<MeshRenderer>()->castShadow = false;

    // One flat slab with its top at 0 carries everything, the lowered road included. It reaches 2
    // beyond the world on all sides, under the boundary obstacles.
    AddSolid(street, Grown(kWorld, 2), -2, 0, "Ground");
    const float front = kPavement.maxZ;
    // Closes off both ends, the far side and the plots beside the premises. The gap between the
    // warehouse's left edge and the extension's right edge is left to the buildings and the alley,
    // which add their own obstacles.
    for (const plan::Area& bound : {plan::Area{kWorld.minX - 2, kWorld.minZ, kWorld.minX, front},
                                    {kWorld.maxX, kWorld.minZ, kWorld.maxX + 2, front},
                                    {kWorld.minX, kWorld.minZ - 2, kWorld.maxX, kWorld.minZ},
                                    {kWorld.minX, front, plan::kWarehouse.minX, kWorld.maxZ},
                                    {plan::kExtension.maxX, front, kWorld.maxX, kWorld.maxZ}}) {
        AddObstacle(street, bound, kBoundsHeight);
    }
    // Nothing that is thrown comes down on a roof.
    AddSolid(street, {kWorld.minX, front, kWorld.maxX, kWorld.maxZ}, plan::kWarehouseHeight, kBoundsHeight,
             "ShopModel");
}

// Each house is a mesh of its own, so that those out of sight cost nothing.
void BuildTerrace(Node& street, const WorldLights& lights, Vec3 leftEnd, float yaw, std::span<const House> houses,
                  Color tint = kWhite) {
    for (const House& house : houses) {
        LitScenery scenery;
        AddHouse(scenery, house);
        // The shared tint brightens a whole row without needing separate house colours.
        scenery.Place(street, *lights.nightGroup, "House", leftEnd, yaw).Get<MeshRenderer>()->tint = tint;
        // leftEnd is a copy that moves along the row. With a yaw of 180 the step points to
        // negative x, so after a house 8 wide the next one starts 8 further left.
        leftEnd += Yaw(yaw) * kRight * house.width;
    }
}

// The road leaves under a gatehouse at either end.
void BuildGatehouse(Node& street, const WorldLights& lights, Side side, Color paint) {
    // The inner side of a rectangle over road and pavements, so the gatehouse faces along the
    // street.
    const Wall wall = InnerWall({kWorld.minX, kWorld.minZ, kWorld.maxX, kPavement.maxZ}, side);
    constexpr float kArchTop = 4.8f;
    LitScenery scenery;
    AddUpperFloors(scenery, {wall.length, 1, paint, kSlate}, kArchTop);
    MeshBuilder& b = scenery.body;
    // The bricks start below 0 to meet the lowered road.
    CoverWall(b, Bricks(), {0, -kKerbHeight}, {wall.length, kArchTop}, 0, kBrick);
    // Distance along the wall to the middle of the road. The walls at the two ends run in opposite
    // directions, hence the absolute value.
    const float middle = std::abs(kRoad.Centre().z - wall.origin.z);
    // The outlines are centred on the ground, so only their upper halves show: 4.5 for the cream
    // surround and 4.1 for the gate, both below kArchTop.
    b.Extrude({middle, 0, 0}, RoundedOutline({kRoad.Depth() + 0.8f, 9}, 2.6f), 0.1f, kCream);
    b.Extrude({middle, 0, 0}, RoundedOutline({kRoad.Depth(), 8.2f}, 2.2f), 0.16f, kWalnut);
    b.Panel({middle, 2.05f, -0.1f}, {0.08f, 4.1f}, kInk);
    scenery.Place(street, *lights.nightGroup, "Gatehouse", wall.origin, wall.yaw).Get<MeshRenderer>()->tint =
        Mix(kWhite, kShadySideLift, 0.5f);
}

// The yard between the shop and the warehouse is fenced off.
void BuildAlley(Node& street) {
    const plan::Area alley{plan::kWarehouse.maxX, kPavement.maxZ, plan::kFirstRoom.minX - plan::kWallThickness, 12};
    MeshBuilder b;
    CoverWall(b, Boards(), {alley.minX, 0}, {alley.maxX, 2.1f}, -0.1f, kOak, Darker(kOak, 0.15f));
    for (float y : {0.4f, 2.1f}) b.BoxBetween({alley.minX, y, -0.15f}, {alley.maxX, y + 0.09f, -0.08f}, kWalnut);
    const auto yard = b.At({alley.Centre().x + 0.1f, 0, 2}, {0, 70, 0}, {0.78f, 0.95f, 0.78f});
    AddTree(b, kLeaf);
    AddModel(street, "Alley", b.Build());
    // The whole yard is blocked to the warehouse's height, although the fence is only about 2.1
    // high. The strip beside the warehouse is left out because that wall has its own footing.
    AddObstacle(street, {alley.minX + plan::kWallThickness, alley.minZ, alley.maxX, alley.maxZ},
                plan::kWarehouseHeight);
}

// The mesh is cached by name, so a name must stand for a single look; that is why the two trees
// and the two cars are named apart. The size shapes the shadow and the solid, not the mesh. The
// solid ignores yaw, so props with an oblong footprint should be turned by 0 or 180 only.
void PlaceProp(Node& street, const std::string& name, const std::function<void(MeshBuilder&)>& build, Vec3 position,
               float yaw, Vec3 size) {
    Node& prop = AddModel(street, name, Cached(name, build), position, {0, yaw, 0});
    AddContactShadow(prop, {size.x, size.z}, 0.25f);
    AddSolid(street, Around(position, size.x / 2, size.z / 2), 0, size.y, "Obstacles");
}

void BuildStreetFurniture(Node& street, const WorldLights& lights) {
    const float farLine = kRoad.minZ - 0.9f;
    const auto greenTree = [](MeshBuilder& b) { AddTree(b, kLeaf); };
    const auto goldenTree = [](MeshBuilder& b) { AddTree(b, Rgb(0xA5BD55)); };
    for (float x : {-22.f, -9.f, 9.f, 22.f}) {
        // Multiplying x gives the trees different turns from one mesh: at x = 22 the green tree
        // turns by 880 degrees, which is 160, and the golden one by 1540, which is 100.
        PlaceProp(street, "Tree", greenTree, {x, 0, kTreeLine}, x * 40, {0.4f, 3, 0.4f});
        PlaceProp(street, "GoldenTree", goldenTree, {x * 0.75f, 0, farLine}, x * 70, {0.4f, 3, 0.4f});
    }
    for (float x : {-11.5f, 11.5f}) PlaceProp(street, "Bench", AddBench, {x, 0, kTreeLine}, 180, {1.7f, 0.9f, 0.55f});
    PlaceProp(street, "PavementSign", AddPavementSign, {4, 0, -0.75f}, 0, {0.68f, 1, 0.5f});

    // The cars are 1.6 deep, so they stand 0.2 clear of the far kerb.
    const float kerbside = kRoad.minZ + 1;
    PlaceProp(street, "CoralCar", [](MeshBuilder& b) { AddCar(b, kCoral); }, {-6.5f, -kKerbHeight, kerbside}, 0,
              {3.6f, 1.4f, 1.6f});
    PlaceProp(street, "TealCar", [](MeshBuilder& b) { AddCar(b, kTeal); }, {13, -kKerbHeight, kerbside}, 0,
              {3.6f, 1.4f, 1.6f});

    for (Vec3 foot : {Vec3(-27, 0, kTreeLine),
                      {-16, 0, kTreeLine},
                      {-5.8f, 0, kTreeLine},
                      {5.8f, 0, kTreeLine},
                      {16, 0, kTreeLine},
                      {27, 0, kTreeLine},
                      {-12, 0, farLine},
                      {2.5f, 0, farLine},
                      {21, 0, farLine}}) {
        PlaceProp(street, "StreetLamp", AddStreetLamp, foot, 0, {0.26f, 3.3f, 0.26f});
        // The post belongs to the street, but its glow and light hang on the nightGroup. All three
        // use the same foot position, so both parents need the same origin.
        AddModel(*lights.nightGroup, "StreetLampGlow", Cached("StreetLampGlow", AddStreetLampGlow), foot);
        AddLamp(*lights.nightGroup, foot + kUp * 3.5f, Rgb(0xFFD9A0), 0.8f, 9);
    }
}

}  // namespace

void BuildStreet(Node& root, const WorldLights& lights) {
    Node& street = root.AddChild("Street");
    BuildGround(street);
    BuildTerrace(street, lights, {kWorld.maxX, 0, kWorld.minZ}, 180, kFacingHouses, kShadySideLift);
    BuildTerrace(street, lights, {kWorld.minX, 0, kPavement.maxZ}, 0, kLeftNeighbours);
    // Starts beyond the thickness of the extension's outer wall, so the first house doesn't cut
    // into it.
    BuildTerrace(street, lights, {plan::kExtension.maxX + plan::kWallThickness, 0, kPavement.maxZ}, 0,
                 kRightNeighbours);
    BuildGatehouse(street, lights, Side::Left, kButter);
    BuildGatehouse(street, lights, Side::Right, kCream);
    BuildAlley(street);
    BuildStreetFurniture(street, lights);
}

}  // namespace scenes
