/*
 * Checks that the furniture catalogue, the floor plan and the rack designs agree with the
 * constants in the shelf classes. The tests walk the offers, spawn each piece through ShelfManager
 * and measure it, or recompute a limit from the plan or the art. A new offer, a resized room or a
 * redesigned rack is therefore covered without a change here.
 */
#include "art/furniture/Cartons.h"
#include "art/furniture/Shelving.h"
#include "game/persistence/InventoryBase.h"
#include "scenes/shop/FloorPlan.h"
#include "tests/support/CardFloorTest.h"

namespace {

using FurnitureTest = CardFloorTest;

TEST_F(FurnitureTest, EverythingOnSaleHasAnIconAndArrivesInABox) {
    for (const FurniturePurchaseData& offer : InventoryBase::Objects().m_FurniturePurchaseDataList) {
        SCOPED_TRACE(offer.name);
        EXPECT_TRUE(offer.icon.Get().texture);
        InteractableObject* piece = ShelfManager::SpawnInteractableObject(offer.objectType);
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->m_ObjectType, offer.objectType);
        piece->Init();
        piece->BoxUpObject(false);
        Step();
        EXPECT_TRUE(piece->GetPackagingBoxShelf());
    }
}

TEST_F(FurnitureTest, NoPieceStandsOnLessThanALoadReckonsWithOnTheFloorsOfThePremises) {
    float floors = 0;
    for (const plan::Area& room : {plan::kFirstRoom, plan::kExtension, plan::kWarehouse})
        floors += room.Width() * room.Depth();
    // The floats are compared exactly, so kFloorArea has to change together with any of the three
    // rooms.
    EXPECT_EQ(floors, ShelfManager::kFloorArea);
    for (const FurniturePurchaseData& offer : InventoryBase::Objects().m_FurniturePurchaseDataList) {
        const Vec3 size = ShelfManager::SpawnInteractableObject(offer.objectType)->m_BoxCollider->Size();
        // The footprint must stay a lower bound: a smaller piece would fit on the floor more often
        // than the area divided by kLeastFootprint allows for.
        EXPECT_GE(size.x * size.z, ShelfManager::kLeastFootprint) << offer.name;
    }
}

TEST_F(FurnitureTest, TheRoomiestRackHoldsAsManyBoxesAsALoadLetsARackKeep) {
    int roomiest = 0;
    for (const EObjectType type :
         {EObjectType::WarehouseShelfA, EObjectType::WarehouseShelfB, EObjectType::WarehouseShelfC}) {
        int places = 0;
        for (const art::Bay& bay : art::RackDesign(type).bays) {
            // The 0.01 keeps a whole quotient from being rounded down: a bay three slots wide may
            // divide to 2.9999, which would floor to 2. Only width and height count, so boxes
            // behind one another add no places.
            const Vec3 slots = glm::floor(bay.size / art::kRackSlot + 0.01f);
            places += int(slots.x * slots.y);
        }
        roomiest = std::max(roomiest, places);
    }
    EXPECT_EQ(roomiest, WarehouseShelf::kMostBoxes);
}

}  // namespace
