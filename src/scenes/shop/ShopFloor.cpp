/*
 * Prepares everything on the shop's floor that can be bought, moved, stocked or delivered. The art
 * for goods, money and furniture is registered once per run, while the managers and their nodes
 * are built anew for each scene. The managers get build functions as templates and a parent node
 * for what they spawn. The starting furniture is placed through ShelfManager, which is why the
 * registry is built before it.
 */
#include "scenes/shop/ShopFloor.h"

#include "art/furniture/Fixtures.h"
#include "art/goods/Goods.h"
#include "engine/nav/NavCut.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/management/RestockManager.h"
#include "game/persistence/InventoryBase.h"
#include "game/shop/DashedLine.h"
#include "game/shop/ItemSpawnManager.h"
#include "game/shop/ShelfManager.h"
#include "scenes/shop/Masonry.h"
#include "scenes/templates/Bins.h"
#include "scenes/templates/Boxes.h"
#include "scenes/templates/CounterScreens.h"
#include "scenes/templates/Furniture.h"
#include "scenes/templates/FurnitureFrame.h"
#include "scenes/templates/Labels.h"
#include "scenes/templates/Money.h"

namespace scenes {
namespace {

void RegisterGoods() {
    StockItemDataAsset& stock = InventoryBase::Stock();
    // The index is the item type itself, and the mesh list is read with the same index, so both
    // lists must be in the order of EItemType and the mesh list at least as long.
    for (size_t index = 0; index < stock.m_ItemDataList.size(); ++index) {
        const auto type = EItemType(index);
        // Only functions are stored, so a model or icon is made when something asks for it and not
        // for the whole stock at the start. Each captures its type by value, since the loop's
        // variable is gone by then.
        stock.m_ItemDataList[index].icon = [type] { return art::GoodsIcon(type); };
        ItemMeshData& model = stock.m_ItemMeshDataList[index];
        model.mesh = [type] { return art::GoodsModel(type).mesh; };
        model.meshDistant = [type] { return art::DistantGoodsMesh(type); };
        model.material = [type] { return art::GoodsModel(type).materials.front(); };
        model.materialSecondary = [type] {
            const std::vector<MaterialPtr>& materials = art::GoodsModel(type).materials;
            // Goods with a single material have no second one, and their callers get null.
            return materials.size() > 1 ? materials[1] : nullptr;
        };
    }
}

Node& AddSpot(Node& parent, std::string name, const plan::Spot& spot) {
    return parent.AddChild(std::move(name), spot.position, Yaw(spot.yaw));
}

void BuildRegistry(Node& floor) {
    Node& node = floor.AddChild("ShelfManager");
    auto& registry = node.Add<ShelfManager>();
    registry.m_ShelfParentGrp = floor.AddChild("Furniture");
    registry.m_PreviewMeshValidColor = art::Rgb(0x4BE37A);
    registry.m_PreviewMeshInvalidColor = art::Rgb(0xFF4A45);

    Node& preview = node.AddChild("MovePreview");
    // A unit cube, which can be scaled to the size of whatever is being moved. It begins in the
    // invalid colour and hidden.
    registry.m_MoveObjectPreviewRenderer =
        preview.Add<MeshRenderer>(Mesh::Cube(), Material::Ghost(registry.m_PreviewMeshInvalidColor));
    registry.m_MoveObjectPreviewRenderer->castShadow = false;
    preview.SetActive(false);

    // Customers walk along paths, so it is the cut that keeps them out.
    Node& blocker = node.AddChild("CustomerBlocker");
    // Brings the box collider that is fetched two lines below, so it has to come first.
    AddAimTarget(blocker, "Ignore Raycast", Vec3(1));
    blocker.Add<NavCut>();
    registry.m_MoveObjectCustomerBlocker = blocker.Get<BoxCollider>();
    // Collider and cut are on one node, so one switch turns both on and off.
    blocker.SetActive(false);
}

void BuildOutline(Node& floor, const plan::Area& room) {
    // Growing by a negative amount draws the line in by 0.12 on each side: a room 5 m wide gets an
    // outline of 4.76 m.
    const plan::Area area = Grown(room, -0.12f);
    // Raised by 0.012 so that the dashes do not flicker against the floor.
    Node& node = floor.AddChild("PlacementOutline", area.Centre(0.012f));
    // The node is scaled to the area, so the sides below are placed on a unit square: 0.5 from the
    // middle is the edge, whatever the size of the room.
    node.SetLocalScale(area.Size(1));
    const auto addSide = [&](Vec3 position, float yaw) {
        MeshRenderer* side = art::AddModel(node, "Side", art::Dashes(), position, {0, yaw, 0}).Get<MeshRenderer>();
        side->castShadow = false;
        return side;
    };
    auto& line = node.Add<DashedLine>();
    line.m_RendererHorizontal1 = addSide({0, 0, -0.5f}, 0);
    line.m_RendererHorizontal2 = addSide({0, 0, 0.5f}, 0);
    line.m_RendererVertical1 = addSide({-0.5f, 0, 0}, 90);
    line.m_RendererVertical2 = addSide({0.5f, 0, 0}, 90);
}

// Items are built by BuildItem and hang on the pool's own node, apart from the furniture.
void BuildItemPool(Node& floor) {
    Node& node = floor.AddChild("ItemPool");
    auto& pool = node.Add<ItemSpawnManager>();
    pool.m_ItemTemplate = BuildItem;
    pool.m_ItemParentGrp = node;
}

void BuildDeliveries(Node& floor) {
    Node& node = floor.AddChild("RestockManager");
    auto& restock = node.Add<RestockManager>();
    restock.m_BigBoxTemplate = BuildBigBox;
    restock.m_SmallBoxTemplate = BuildSmallBox;
    restock.m_FurnitureBoxTemplate = BuildFurnitureBox;
    // Boxes get a node beside the manager's, while the delivery points stay under the manager in
    // the plan's order.
    restock.m_PackageBoxParentGrp = floor.AddChild("Boxes");
    for (const plan::Spot& point : plan::kDeliveryPoints)
        restock.m_PackageBoxSpawnLocationList.push_back(AddSpot(node, "DeliveryPoint", point));
}

// Spawns through the registry, so the piece counts as furniture like one that was bought. The
// result is used unchecked, so the type must be one that the registry can build.
void Place(EObjectType type, const plan::Spot& spot) {
    ShelfManager::SpawnInteractableObject(type)->GetNode().SetPose(spot.position, Yaw(spot.yaw));
}

}  // namespace

void BuildShopFloor(Node& root) {
    // The content tables outlive the scene, and so does the art that they have made.
    static bool hasRegisteredArt = false;
    // The exchange returns the old value and sets the flag in one step, so the block runs on the
    // first call only. It has to come before any furniture is placed, which needs the registered
    // art.
    if (!std::exchange(hasRegisteredArt, true)) {
        RegisterGoods();
        RegisterCurrencies();
        RegisterFurniture();
        art::RehearseGoodsIcon();
    }

    Node& floor = root.AddChild("ShopFloor");
    BuildRegistry(floor);
    BuildItemPool(floor);
    BuildDeliveries(floor);
    BuildLabelSpawner(floor);
    BuildCounterScreenSpawner(floor);
    // Each room gets an outline of its own, with its own DashedLine.
    for (const plan::Area& room : {plan::kFirstRoom, plan::kExtension, plan::kWarehouse}) BuildOutline(floor, room);

    // A new game keeps these three; a loaded one replaces them.
    Place(EObjectType::CashCounter, plan::kCounter);
    Place(EObjectType::Shelf, plan::kShelf);
    Place(EObjectType::Trashbin, plan::kBin);
    // Built directly and not through Place, so ShelfManager does not spawn it as it does the three
    // above.
    BuildStreetBin(AddSpot(floor, "StreetBin", plan::kOutsideBin));
}

}  // namespace scenes
