/*
 * Builds the warehouse as two separate pieces of scenery: a hall that is hidden until the
 * warehouse opens, and a brick facade that isn't. Collision and movement zones are added apart
 * from the meshes, with the front split around the doorway. The inner face of the front wall lies
 * at z = 0 and the outer one at kFace. The shutter and the sign are built by functions of their
 * own, which return the nodes to the caller.
 */
#include "art/Prints.h"
#include "art/Props.h"
#include "art/Surfaces.h"
#include "engine/scene/Node.h"
#include "scenes/shop/Houses.h"
#include "scenes/shop/Premises.h"

namespace scenes {
namespace {

using namespace art;
using plan::kSectionSize, plan::kWarehouse, plan::kWarehouseDoorWidth, plan::kWarehouseDoorX, plan::kWarehouseHeight;

constexpr float kFace = -plan::kWallThickness;
constexpr float kDoorTop = 2.9f;
constexpr float kDoorLeft = kWarehouseDoorX - kWarehouseDoorWidth / 2;
constexpr float kDoorRight = kWarehouseDoorX + kWarehouseDoorWidth / 2;
constexpr float kPlinthHeight = 1.2f;
constexpr Color kBrick = Rgb(0xC77F66);

// Covers a stretch from floor to ceiling in the wall's frame. The gold strip straddles the seam
// between the two brick colours.
void AddWhitewash(MeshBuilder& b, float from, float to) {
    CoverWall(b, Bricks(), {from, 0}, {to, kPlinthHeight}, 0, Rgb(0x86A9B4));
    CoverWall(b, Bricks(), {from, kPlinthHeight}, {to, kWarehouseHeight}, 0, kPaper);
    AddWallShade(b, from, to, kWarehouseHeight);
    b.BoxBetween({from, kPlinthHeight - 0.04f, -0.01f}, {to, kPlinthHeight + 0.04f, 0}, kGold);
}

void BuildHall(Node& warehouse, const WorldLights& lights) {
    LitScenery scenery;
    MeshBuilder& b = scenery.body;
    CoverFloor(b, Slabs(), {kWarehouse.minX, kWarehouse.minZ}, {kWarehouse.maxX, kWarehouse.maxZ}, 0, Rgb(0xBDB9B2));
    AddCeiling(b, kWarehouse, kWarehouseHeight, Rgb(0xF2EEE6));
    for (Side side : {Side::Left, Side::Back, Side::Right}) {
        const Wall wall = InnerWall(kWarehouse, side);
        const auto frame = wall.Frame(b);
        AddWhitewash(b, 0, wall.length);
        // Dividing the side's value by 90 gives the print number, so a side with the value 180
        // shows print 2.
        AddFramed(b, {wall.length - 2.5f, 2.3f}, {0.8f, 1.2f}, PosterPrint(static_cast<int>(side) / 90), kSlate);
    }
    {
        const auto frame = InnerWall(kWarehouse, Side::Front).Frame(b);
        // Seen from inside, the front wall is measured from maxX towards minX. The door's edges
        // therefore swap: its right edge comes first.
        const float left = kWarehouse.maxX - kDoorRight, right = kWarehouse.maxX - kDoorLeft;
        AddWhitewash(b, 0, left);
        AddWhitewash(b, right, kWarehouse.Width());
        // Only bare brick above the door, since the plinth and its strip would cross the opening.
        CoverWall(b, Bricks(), {left, kDoorTop}, {right, kWarehouseHeight}, 0, kPaper);
    }
    for (float z = kSectionSize / 2; z < kWarehouse.maxZ; z += kSectionSize) {
        b.Box({kWarehouse.Centre().x, kWarehouseHeight - 0.15f, z}, {kWarehouse.Width(), 0.3f, 0.18f}, kSlate);
        for (float x = kWarehouse.minX + kSectionSize / 2; x < kWarehouse.maxX; x += kSectionSize) {
            // The tube's casing is 0.08 high, so its top at 0.3 below the ceiling touches the
            // underside of the girder. The glowing strip sits just under the casing.
            const Vec3 tube(x, kWarehouseHeight - 0.34f, z);
            b.Box(tube, {1.4f, 0.08f, 0.24f}, kSteel);
            scenery.glow.Use(GlowMaterial());
            scenery.glow.Box(tube - kUp * 0.06f, {1.3f, 0.05f, 0.16f}, kPaper);
            AddLamp(*lights.shopGroup, tube, kPaper, 0.45f, 5.5f);
        }
    }
    HideUntilWarehouseOpens(scenery.Place(warehouse, *lights.shopGroup, "Hall"));
}

void BuildFacade(Node& warehouse, const WorldLights& lights) {
    // Grown by the wall thickness so that the facade also covers the ends of the side walls.
    const plan::Area outside = Grown(kWarehouse, plan::kWallThickness);
    LitScenery scenery;
    MeshBuilder& b = scenery.body;
    CoverWall(b, Bricks(), {outside.minX, 0}, {kDoorLeft, kWarehouseHeight}, kFace, kBrick);
    CoverWall(b, Bricks(), {kDoorRight, 0}, {outside.maxX, kWarehouseHeight}, kFace, kBrick);
    CoverWall(b, Bricks(), {kDoorLeft, kDoorTop}, {kDoorRight, kWarehouseHeight}, kFace, kBrick);
    // The posts hide the cut edges of the brickwork. They are 0.18 wide and centred 0.08 outside
    // the opening, so they reach 0.01 into it.
    for (float x : {kDoorLeft - 0.08f, kDoorRight + 0.08f})
        b.Box({x, kDoorTop / 2, kFace / 2}, {0.18f, kDoorTop, 0.3f}, kSlate);
    b.Box({kWarehouseDoorX, kDoorTop + 0.1f, kFace / 2}, {kWarehouseDoorWidth + 0.4f, 0.24f, 0.4f}, kSlate);
    {
        const auto wall = b.At({0, 0, kFace});
        for (int i = 0; i < 4; ++i) AddFramed(b, {-20.6f + 1.9f * i, 1.9f}, {1.1f, 1.65f}, PosterPrint(i), kPaper);
        AddFramed(b, {-8.1f, 1.9f}, {1.1f, 1.65f}, PosterPrint(4), kPaper);
    }
    {
        const Wall alleyWall = OuterWall(outside, Side::Right);
        const auto frame = alleyWall.Frame(b);
        CoverWall(b, Bricks(), {0, 0}, {alleyWall.length, kWarehouseHeight}, 0, kBrick);
    }
    {
        const Vec3 corner(outside.minX, 0, kFace);
        // AddUpperFloors gets the whole scenery, so body and glow both need the corner as origin
        // for lit parts to match the walls.
        const auto body = b.At(corner), glow = scenery.glow.At(corner);
        AddUpperFloors(scenery, {outside.Width(), 1, kBrick, kSlate, true}, kWarehouseHeight);
    }
    scenery.Place(warehouse, *lights.nightGroup, "Facade");
}

}  // namespace

void BuildWarehouse(Node& root, const WorldLights& lights) {
    Node& warehouse = root.AddChild("Warehouse");
    BuildHall(warehouse, lights);
    BuildFacade(warehouse, lights);

    AddRoof(warehouse, kWarehouse, kWarehouseHeight);
    for (Side side : {Side::Left, Side::Back, Side::Right})
        AddObstacle(warehouse, WallFooting(kWarehouse, side), kWarehouseHeight);
    const plan::Area front = WallFooting(kWarehouse, Side::Front);
    // Two solids leave the doorway free to walk through. The third one, from kDoorTop upwards, can
    // span the full front because it is above the opening.
    AddSolid(warehouse, {front.minX, kFace, kDoorLeft, 0}, 0, kWarehouseHeight, "Obstacles");
    AddSolid(warehouse, {kDoorRight, kFace, front.maxX, 0}, 0, kWarehouseHeight, "Obstacles");
    AddSolid(warehouse, front, kDoorTop, kWarehouseHeight, "ShopModel");
    // Unlike the solids, this zone includes the doorway.
    AddZone(warehouse, front, "MoveStateBlockedArea");
    AddZone(warehouse, kWarehouse, "MoveStateValidWarehouseArea");
}

Node& BuildWarehouseShutter(Node& root) {
    MeshBuilder b;
    // Set back 0.04 from the outer face, inside the door frame.
    CoverWall(b, Slats(), {kDoorLeft, 0}, {kDoorRight, kDoorTop}, kFace + 0.04f, Rgb(0x8FB0BC));

    Node& shutter = AddModel(root, "WarehouseShutter", b.Build());
    plan::Area hall = plan::kWarehouseHall;
    // Extends the closed area through the wall's thickness, so the doorway is closed along with
    // the hall.
    hall.minZ = kFace;
    AddClosure(shutter, hall, kWarehouseHeight);
    return shutter;
}

Node& BuildWarehouseSign(Node& root) {
    MeshBuilder b;
    AddFramed(b, {0, 0}, {3.3f, 0.55f}, StockroomPrint(), kSlate);
    // The sign is modelled around its own centre and then placed at 3.6, which leaves it clear of
    // the lintel ending at 3.12.
    return AddModel(root, "WarehouseSign", b.Build(), {kWarehouseDoorX, kDoorTop + 0.7f, kFace});
}

}  // namespace scenes
