#include "game/persistence/InventoryBase.h"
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

}  // namespace
