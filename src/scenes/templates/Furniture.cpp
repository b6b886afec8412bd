/*
 * Ties each furniture type to the function that builds it, and hands InventoryBase both the
 * builders and the icons. RegisterFurniture walks the table from Kinds, in which one build
 * function can serve several types, and wraps each pair in a template that needs only a node. It
 * then gives each purchase offer a function that calls TakeIcon, which looks the template up by
 * type, so the picture comes from the same builder as the piece itself.
 */
#include "scenes/templates/Furniture.h"

#include "engine/render/Studio.h"
#include "game/persistence/InventoryBase.h"
#include "scenes/templates/Bins.h"
#include "scenes/templates/CardShelves.h"
#include "scenes/templates/CashCounter.h"
#include "scenes/templates/Cleansers.h"
#include "scenes/templates/FurnitureFrame.h"
#include "scenes/templates/PlayTable.h"
#include "scenes/templates/Shelves.h"
#include "scenes/templates/Workbench.h"

namespace scenes {
namespace {

struct Kind {
    InteractableObject& (*build)(Node&, EObjectType);
    std::vector<EObjectType> types;
};

// Only the counter, the bin and the workbench are generic objects; every other kind has a save list of its own.
std::vector<Kind> Kinds() {
    using enum EObjectType;
    return {
        {BuildSalesShelf,
         {Shelf, ShelfSmall, ShelfSmallB, RusticShelfA, LongShelfA, CabinetA, FancyShelfA, FancyShelfB, HugeShelfA,
          HugeShelfB}},
        {BuildPersonalShelf, {PersonalShelfA, PersonalShelfB, PersonalShelfC, PersonalStash}},
        {BuildRack, {WarehouseShelf, WarehouseShelfA, WarehouseShelfB, WarehouseShelfC}},
        {BuildShopBin, {Trashbin}},

        {BuildCashCounter, {CashCounter}},

        {BuildCardShelf, {CardShelf, VintageCardTable, DisplayCardTableA, DisplayCardShelfA, DisplayCardShelfB}},

        {BuildPlayTable, {PlayTable}},

        {BuildCleanser, {AutoCleanser1, AutoCleanser2, AutoCleanser3}},

        {BuildWorkbench, {Workbench}},
    };
}

// A picture of the template. Built under an inactive node, its copy never comes to life.
Sprite TakeIcon(EObjectType type) {
    // A type with no template gets an empty sprite, so an offer that is missing from the table
    // simply has no picture.
    const Template<InteractableObject>& build = InventoryBase::GetSpawnInteractableObjectTemplate(type);
    if (!build) return {};
    Node& backstage = Node::Create("Backstage");
    backstage.SetActive(false);
    Node& copy = Spawn(build, &backstage).GetNode();
    if (Node* shadow = copy.Find("ContactShadow")) shadow->SetActive(false);
    // The parts are gathered before the backstage is destroyed, and the picture's function keeps
    // its own copy of the list.
    std::vector<StudioPart> parts = Studio::PartsOf(copy);
    backstage.Destroy();
    return Studio::Picture([parts] { return parts; }, {.width = 256, .height = 256, .pitch = 14});
}

}  // namespace

void RegisterFurniture() {
    for (const Kind& kind : Kinds()) {
        for (const EObjectType type : kind.types) {
            // Both values are captured by copy, since `kind` refers into a temporary list that is
            // gone after the loop.
            InventoryBase::SetSpawnInteractableObjectTemplate(
                type, [build = kind.build, type](Node& node) -> InteractableObject& { return build(node, type); });
        }
    }
    // Only a function is stored here; the copy is built and pictured when that function is called.
    for (FurniturePurchaseData& offer : InventoryBase::Objects().m_FurniturePurchaseDataList) {
        offer.icon = [type = offer.objectType] { return TakeIcon(type); };
    }
}

}  // namespace scenes
