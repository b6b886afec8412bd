/*
 * Builds sales shelves, personal shelves and warehouse racks from the designs in the art code.
 * Each builder adds the common furniture frame first, then one compartment for each bay of the
 * design. AddCompartment makes the part to aim at and the customer's standing spot, AddGrid marks
 * out where goods or boxes go, and AddTag hangs a price tag on the rail. Shelves take loose goods,
 * while racks take only boxes and work out their cell counts from the size of the bay.
 */
#include "scenes/templates/Shelves.h"

#include "art/furniture/Cartons.h"
#include "art/furniture/Fixtures.h"
#include "art/furniture/Shelving.h"
#include "engine/render/MeshRenderer.h"
#include "game/shop/InteractablePriceTag.h"
#include "game/shop/InteractableStorageCompartment.h"
#include "game/shop/Shelf.h"
#include "game/shop/ShelfCompartment.h"
#include "game/shop/WarehouseShelf.h"
#include "scenes/templates/FurnitureFrame.h"
#include "scenes/templates/Labels.h"
#include "scenes/templates/Marker.h"

namespace scenes {
namespace {

// How far compartments and labels stick out of their furniture's collider, so that the crosshair finds them.
constexpr float kProud = 0.02f;
constexpr float kStandingDistance = 0.55f;
constexpr float kGoodsMargin = 0.018f;
// A big box takes this many of a rack compartment's cells, across, deep and up.
constexpr glm::ivec3 kBigBoxCells{4, 4, 2};

// A compartment's node is in the middle of its bay; this is the bay's front edge as seen from there.
Vec3 FrontEdge(const art::Bay& bay) { return {0, -bay.size.y / 2 + art::kRailDrop, -bay.size.z / 2}; }

ShelfCompartment& AddCompartment(Node& group, const art::Bay& bay) {
    const Vec3 edge = FrontEdge(bay);
    // Placed so that the front edge, once turned by the bay's yaw, lands exactly on bay.front.
    Node& node = group.AddChild("Compartment", bay.front - Yaw(bay.yaw) * edge, Yaw(bay.yaw));
    AddAimTarget(node, "ItemCompartment", bay.size + Vec3(0, 0, 2 * kProud));
    auto& compartment = node.Add<ShelfCompartment>();
    compartment.m_HeightGoesUp = true;
    compartment.m_HasSolidBack = bay.isHiddenFromBehind;
    // The height cancels that of the node, which puts the spot on the floor: with front.y at 1.2
    // and edge.y at -0.15 the node is at 1.35 and the spot at -1.35 from it.
    compartment.m_CustomerStandLoc =
        node.AddChild("StandingSpot", {0, -bay.front.y + edge.y, edge.z - kStandingDistance});
    return compartment;
}

void AddTag(ShelfCompartment& compartment, const art::Bay& bay, std::vector<EGameAction> actions) {
    // The trigger is centred 0.006 before the edge and reaches 0.02 further, to 0.026. The
    // compartment's own trigger ends at 0.02, so from the front the crosshair meets the tag first.
    const Vec3 onRail = FrontEdge(bay) + Vec3(0, -art::kRailDrop / 2 + 0.003f, -0.006f);
    Node& node = compartment.GetNode().AddChild("PriceTag", onRail);
    AddAimTarget(node, "UI", Vec3(kRailLabelSize, 2 * kProud));
    auto& tag = node.Add<InteractablePriceTag>();
    tag.m_GameActionInputDisplayList = std::move(actions);
    AddTagPaper(tag, kRailLabelSize);
    compartment.m_InteractablePriceTagList.push_back(tag);
}

Shelf& BuildShelf(Node& node, EObjectType type, bool isForSale) {
    const art::Shelving& design = art::ShelfDesign(type);
    auto& shelf = node.Add<Shelf>();
    // The last bay tells whether goods also face another way. Such a shelf must not snap by its
    // back. The design needs at least one bay, as back() on an empty list is undefined.
    const bool isIsland = design.bays.back().yaw != 0;
    AddFurnitureFrame(shelf, type, design.model, design.size, isIsland ? Snap::Sides : Snap::SidesAndBack);
    shelf.m_ItemNotForSale = !isForSale;
    const Vec3 markerSpot{0, design.size.y + 0.1f, -design.size.z / 2 - 0.2f};
    shelf.Hud = AddMarker(node, "FillHint", markerSpot);
    shelf.PickupItemHud = AddMarker(node, "TakeHint", markerSpot);

    Node& group = node.AddChild("Compartments");
    shelf.m_ShelfCompartmentGrpList = {group};
    for (const art::Bay& bay : design.bays) {
        ShelfCompartment& compartment = AddCompartment(group, bay);
        // Goods stand on their origin, so their one layer has no height.
        const Vec3 floor{bay.size.x - 2 * kGoodsMargin, 0, bay.size.z - kGoodsMargin};
        // The side margins are equal, but in depth there is one only at the front. A bay 1 wide
        // gives a grid 0.964 wide, from 0.482 to -0.482.
        AddGrid(compartment, FrontEdge(bay) + Vec3(floor.x / 2, 0, kGoodsMargin), floor);
        compartment.m_Highlighter =
            art::AddModel(compartment.GetNode(), "Highlight", art::BayGlow(bay.size), FrontEdge(bay));
        compartment.m_Highlighter->SetActive(false);
        if (isForSale) AddTag(compartment, bay, {EGameAction::SetPrice, EGameAction::RemoveLabel});
    }
    return shelf;
}

}  // namespace

InteractableObject& BuildSalesShelf(Node& node, EObjectType type) { return BuildShelf(node, type, true); }
InteractableObject& BuildPersonalShelf(Node& node, EObjectType type) { return BuildShelf(node, type, false); }

InteractableObject& BuildRack(Node& node, EObjectType type) {
    const art::Shelving& design = art::RackDesign(type);
    auto& rack = node.Add<WarehouseShelf>();
    AddFurnitureFrame(rack, type, design.model, design.size, Snap::SidesAndBack);
    // Racks are on sale long before the warehouse is, and must be allowed in both places.
    rack.m_PlaceObjectInShopOnly = false;

    Node& group = node.AddChild("Compartments");
    rack.m_ShelfCompartmentGrpList = {group};
    for (const art::Bay& bay : design.bays) {
        ShelfCompartment& compartment = AddCompartment(group, bay);
        // The storage component and the two flags below turn an ordinary compartment into one for
        // boxes only.
        compartment.GetNode().Add<InteractableStorageCompartment>();
        compartment.m_CanPutItem = false;
        compartment.m_CanPutBox = true;
        // Counts the whole big boxes that fit each way. The 0.01 absorbs rounding and small
        // shortfalls: 2.995 still gives 3, while 2.98 gives 2.
        const Vec3 boxes = glm::floor(bay.size / art::kRackSlot + 0.01f);
        // m_SizeY counts depth and m_SizeZ height, so y and z change places. Room for 2 boxes
        // across, 1 deep and 1 up gives 8, 4 and 2.
        compartment.m_SizeX = kBigBoxCells.x * int(boxes.x);
        compartment.m_SizeY = kBigBoxCells.y * int(boxes.z);
        compartment.m_SizeZ = kBigBoxCells.z * int(boxes.y);
        // The grid spans whole boxes and not the bay, so that cells keep their size; any space
        // left over is at the far left and the back.
        AddGrid(compartment, FrontEdge(bay) + Vec3(bay.size.x / 2, 0, 0), boxes * art::kRackSlot);
        AddTag(compartment, bay, {EGameAction::RemoveLabel});
    }
    return rack;
}

void AddGrid(ShelfCompartment& compartment, Vec3 corner, Vec3 size) {
    Node& start = compartment.GetNode().AddChild("GridStart", corner);
    compartment.m_StartLoc = start;
    // The end points are children of the start, so their offsets count from the corner. Width runs
    // towards -x because the corner is on the right.
    compartment.m_EndWidthLoc = start.AddChild("GridWidth", {-size.x, 0, 0});
    compartment.m_EndHeightLoc = start.AddChild("GridHeight", {0, size.y, 0});
    compartment.m_EndDepthLoc = start.AddChild("GridDepth", {0, 0, size.z});
    compartment.m_PosListGrp = compartment.GetNode().AddChild("Slots");
    compartment.m_StoredItemListGrp = compartment.GetNode().AddChild("Goods");
}

}  // namespace scenes
