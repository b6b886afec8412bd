/*
 * Takes stock through the shop floor: boxes are ordered, held, opened, emptied onto shelves,
 * stored on racks, thrown and saved, and single items are drawn or pooled. The fixture's helpers
 * put an open box in the player's hand, read the last refusal, count drawn items and check how
 * items are packed. Moves take time, so the tests step the simulation between an action and the
 * checks that depend on its end.
 */
#include "engine/core/Lists.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Walker.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/persistence/InventoryBase.h"
#include "game/shop/InteractablePackagingBox_Shelf.h"
#include "game/shop/Item.h"
#include "game/shop/ItemSpawnManager.h"
#include "scenes/templates/Cards.h"
#include "tests/support/ShopFloorTest.h"

namespace {

using enum EItemType;
using Box = InteractablePackagingBox_Item;
using Refusal = ENotEnoughResourceText;

class StockTest : public ShopFloorTest {
protected:
    // A box still in hand is dropped first, so a test can call this repeatedly to swap boxes. The
    // new box is picked up before it is opened, and the second of stepping lets that settle before
    // the caller uses it.
    static Box& HoldOpen(EItemType type, int amount, bool isBig = false) {
        if (Player().m_CurrentHoldingBox) Player().m_CurrentHoldingBox->DropBox(true);
        Box& box = *RestockManager::SpawnPackageBoxItem(type, amount, isBig);
        box.OnMouseButtonUp();
        box.OnPressOpenBox();
        StepSeconds(1);
        return box;
    }

    // Reading also resets the popup to None, so a refusal seen by one check cannot satisfy the
    // next.
    static Refusal LastRefusal() {
        return std::exchange(NotEnoughResourceTextPopup::Find()->m_CurrentNotEnoughResourceText, Refusal::None);
    }

    static int DrawnItems(const ShelfCompartment& compartment) {
        return int(std::ranges::count_if(compartment.m_StoredItemList,
                                         [](Item* item) { return item->m_Mesh->IsActiveAndEnabled(); }));
    }

    /// Every item lies within the collider, and clear of the others.
    static void ExpectNeatlyWithin(const ShelfCompartment& compartment, const Collider& room) {
        const auto& items = compartment.m_StoredItemList;
        for (int i = 0; i < Count(items); ++i) {
            const Shape shape = items[i]->m_Collider->WorldShape();
            // Scaling halfExtents by -1 and 1 gives two opposite corners. For an item turned
            // square with a box-shaped room these are its extremes on each axis, so the other
            // corners need no test.
            for (const float corner : {-1.f, 1.f}) {
                ASSERT_TRUE(room.WorldShape().Contains(shape.center + shape.rotation * shape.halfExtents * corner));
            }
            // Keeping j below i compares each pair once. A failed ASSERT leaves just this helper,
            // and the calling test runs on.
            for (int j = 0; j < i; ++j) ASSERT_FALSE(shape.Overlaps(items[j]->m_Collider->WorldShape()));
        }
    }
};

TEST_F(StockTest, EveryCatalogueLineDeliversWhatIsChargedAndFitsAShelf) {
    ShelfCompartment& onShelf = *Place(EObjectType::Shelf).GetItemCompartmentList().front();
    for (const RestockData& line : InventoryBase::Stock().m_RestockDataList) {
        SCOPED_TRACE(std::string(EnumName(line.itemType)) + (line.isBigBox ? ", big" : ", small"));
        RestockManager::SpawnPackageBoxItemMultipleFrame(line, 1);
        // Once this has run, the ordered box is the newest entry, which is why the next line takes
        // the back of the list.
        RestockManager::SpawnWaitingBoxes();
        Box& box = *RestockManager::GetItemPackagingBoxList().back();
        // A small box has room for 32 units of volume and a big one for 64, and the fraction is
        // dropped: a volume of 3 gives 10 or 21 items.
        const int charged = int((line.isBigBox ? 64 : 32) / InventoryBase::GetItemData(line.itemType).GetItemVolume());
        EXPECT_GT(charged, 0);
        EXPECT_EQ(box.m_ItemCompartment->GetItemCount(), charged);
        EXPECT_EQ(box.m_ItemCompartment->GetMaxItemCount(), charged);
        ExpectNeatlyWithin(*box.m_ItemCompartment, *box.m_Collider);
        box.OnDestroyed();

        onShelf.CheckItemType(line.itemType);
        // 100 is a request, not an expected count. The check below needs just one item to fit.
        onShelf.SpawnItem(100, true);
        EXPECT_GT(onShelf.GetItemCount(), 0);
        ExpectNeatlyWithin(onShelf, *onShelf.GetNode().Get<BoxCollider>());
        // The same compartment serves every catalogue line, so it is emptied before the next type
        // is set.
        onShelf.DisableAllItem();
    }
}

TEST_F(StockTest, EveryCompartmentCanBeAimedAtFromItsStandingSpot) {
    {
        const BuildScope scope;
        scenes::BuildCardPool(Node::Create("Cards"));  // for the workbench
    }
    int tested = 0;
    for (const ObjectData& kind : InventoryBase::Objects().m_ObjectDataList) {
        if (!kind.spawnTemplate) continue;
        SCOPED_TRACE(kind.name);
        auto& furniture = Place<InteractableObject>(kind.objectType);
        for (const ShelfCompartment* compartment : furniture.m_ItemCompartmentList) {
            const Vec3 eye = Flat(compartment->m_CustomerStandLoc->Position()) + kUp * 1.6f;
            const Shape room = compartment->GetNode().Get<BoxCollider>()->WorldShape();
            // The compartment opens towards its local -Z, so stepping back from the centre by half
            // the depth gives the middle of its front face.
            const Vec3 opening = room.center - room.rotation * kForward * room.halfExtents.z;
            // The mask covers furniture models as well as compartments, so a board in the way is
            // hit first and fails the check.
            const auto hit =
                Physics::Raycast(eye, Normalized(opening - eye), 5, Layers::Mask({"ShopModel", "ItemCompartment"}));
            EXPECT_TRUE(hit && hit->node == &compartment->GetNode());
            ++tested;
        }
        furniture.OnDestroyed();
        Step();
    }
    // Guards against a pass with little or nothing tested, as when kinds are skipped for want of a
    // template.
    EXPECT_GT(tested, 100);
}

TEST_F(StockTest, SlotCountsRoundTiesToEven) {
    ShelfCompartment& compartment = *Place(EObjectType::Shelf).GetItemCompartmentList().front();
    compartment.m_SizeX = 5;
    compartment.m_SizeY = 7;
    // A card box takes two cells each way, so 5 and 7 give 2.5 and 3.5, which round to the even 2
    // and 4. Rounding halves up would give 3 * 4.
    compartment.CheckItemType(BasicCardBox);
    EXPECT_EQ(compartment.GetMaxItemCount(), 2 * 4);
}

TEST_F(StockTest, GoodsMoveBetweenBoxAndShelfOnlyWhereTheyFit) {
    Shelf& shelf = Place(EObjectType::Shelf);
    shelf.LoadItemCompartment({{BasicCardBox, 7}, {Deodorant, 1}});
    const auto& bays = shelf.GetItemCompartmentList();
    Box& box = HoldOpen(BasicCardBox, 2);

    box.DispenseItem(true, bays[1]);
    EXPECT_EQ(LastRefusal(), Refusal::ShelfWrongItemType);
    box.RemoveItemFromShelf(true, bays[1]);
    EXPECT_EQ(LastRefusal(), Refusal::BoxWrongItemType);
    box.RemoveItemFromShelf(true, bays[2]);
    EXPECT_EQ(LastRefusal(), Refusal::ShelfNoItem);
    // The first call raises bay 0 from 7 to 8 and leaves one item in the box. The bay is then
    // full, so the second call is refused.
    box.DispenseItem(true, bays[0]);
    box.DispenseItem(true, bays[0]);
    EXPECT_EQ(LastRefusal(), Refusal::ShelfNoSlot);
    // The box's last item goes to the empty bay 2, and the repeat finds nothing left to give.
    box.DispenseItem(true, bays[2]);
    box.DispenseItem(true, bays[2]);
    EXPECT_EQ(LastRefusal(), Refusal::BoxNoItem);
    EXPECT_EQ(box.m_ItemCompartment->GetFirstItem(), nullptr);

    // The emptied box takes on the shelf's type, and the emptied shelf keeps its label until it is removed.
    box.RemoveItemFromShelf(true, bays[1]);
    EXPECT_EQ(box.GetItemType(), Deodorant);
    EXPECT_EQ(bays[1]->GetItemType(), Deodorant);
    // Removing a label clears the type of an empty compartment only. Bay 0 still holds stock and
    // keeps its type, while bay 1 becomes None.
    bays[0]->RemoveLabel(false);
    bays[1]->RemoveLabel(false);
    EXPECT_EQ(bays[0]->GetItemType(), BasicCardBox);
    EXPECT_EQ(bays[1]->GetItemType(), None);

    // Items need time to reach their slots, so the packing is checked after a second.
    StepSeconds(1);
    EXPECT_EQ(bays[0]->GetItemCount(), 8);
    ExpectNeatlyWithin(*bays[0], *bays[0]->GetNode().Get<BoxCollider>());
    box.DropBox(true);
    ExpectNeatlyWithin(*box.m_ItemCompartment, *box.m_Collider);
}

TEST_F(StockTest, ARackCompartmentTakesOneSizeAndTypeAndKeepsTheEmptiestBoxLast) {
    ShelfCompartment* bay = Place<WarehouseShelf>(EObjectType::WarehouseShelf).GetWarehouseCompartment(0);
    EXPECT_EQ(bay->GetLastInteractablePackagingBox(), nullptr);
    Box& first = Store({BasicCardPack, 10}, false, bay);
    Box& emptiest = Store({BasicCardPack, 3}, false, bay);

    HoldOpen(BasicCardPack, 0).DispenseItem(true, bay);
    EXPECT_EQ(LastRefusal(), Refusal::CannotStoreEmptyBox);
    HoldOpen(BasicCardPack, 5, true).DispenseItem(true, bay);
    EXPECT_EQ(LastRefusal(), Refusal::CannotMixDifferentBoxSizes);
    HoldOpen(Deodorant, 5).DispenseItem(true, bay);
    EXPECT_EQ(LastRefusal(), Refusal::ShelfWrongItemType);

    Box& second = HoldOpen(BasicCardPack, 10);
    // Workers may not take a box while the player holds it. Once stored, it is available to them.
    EXPECT_FALSE(second.CanWorkerTakeBox());
    second.DispenseItem(true, bay);
    StepSeconds(1);
    // The newcomer ties with the first box at 10 items and goes ahead of it, while the box of 3
    // stays last.
    EXPECT_EQ(bay->GetInteractablePackagingBoxList(), (std::vector<Ref<Box>>{second, first, emptiest}));
    EXPECT_TRUE(second.CanWorkerTakeBox());
    EXPECT_EQ(DrawnItems(*second.m_ItemCompartment), 0);
    EXPECT_NEAR(emptiest.GetNode().Position().y, second.GetNode().Position().y + 0.172f, 0.001f);
}

TEST_F(StockTest, ABoxThatIsLetGoStaysOnThisSideOfTheWall) {
    const Node& eye = Player().m_Cam->GetNode();
    // The wall shares the eye's rotation, so in its local space negative z is the player's side
    // and positive z is beyond it.
    Node& wall = WorldRoot().AddChild("Wall", eye.Position() + eye.Forward() * 0.45f, eye.Rotation());
    wall.SetLayer("Obstacles");
    wall.Add<BoxCollider>(Vec3(20, 20, 0.2f));
    Box& box = HoldOpen(BasicCardPack, 4);
    // The held box must already be past the wall's middle, or the checks below would prove
    // nothing.
    ASSERT_GT(wall.ToLocal(box.GetNode().Position()).z, 0);

    ShelfManager::SaveInteractableObjectData();
    // The box is still in hand here, so it is the saved position, not the node, that has to lie on
    // the near side.
    EXPECT_LT(wall.ToLocal(CPlayerData::m_PackageBoxItemSaveDataList.at(0).pos.Data()).z, 0);
    box.ThrowBox(true);
    StepSeconds(2);
    EXPECT_LT(wall.ToLocal(box.GetNode().Position()).z, 0);
    EXPECT_GT(box.GetNode().Position().y, -0.05f);
}

TEST_F(StockTest, FurnitureThatIsPackedAgainAtOnceKeepsItsBox) {
    ShelfManager::SpawnInteractableObjectInPackageBox(EObjectType::ShelfSmall, {0, 0, -6}, Yaw(0));
    Shelf& shelf = *ShelfManager::GetShelfList().back();
    const Ref<InteractablePackagingBox_Shelf> box = shelf.GetPackagingBoxShelf();
    box->OnMouseButtonUp();
    StepSeconds(0.5f);
    box->OnPressOpenBox();
    StepSeconds(0.3f);
    EXPECT_TRUE(shelf.GetIsMovingObject());
    // Packing starts 0.3 seconds after opening, while the shelf is still being moved. The two
    // seconds that follow give anything left over from the opening time to act on the reused box.
    shelf.BoxUpObject(true);
    StepSeconds(2);
    EXPECT_EQ(Player().m_CurrentHoldingBoxShelf, box);
    EXPECT_TRUE(box->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(Count(RestockManager::GetShelfPackagingBoxList()), 1);
}

TEST_F(StockTest, DistantAndHiddenGoodsAreLeftUndrawn) {
    const Node& eye = Player().m_Cam->GetNode();
    Shelf& shelf = Place(EObjectType::Shelf);
    shelf.LoadItemCompartment({{BasicCardPack, 9}, {BasicCardBox, 8}});
    const auto& bays = shelf.GetItemCompartmentList();
    // Seen straight on from 7 or 12, only 5 of the 9 packs are drawn, but a turn of 60 degrees
    // brings all back. From behind nothing is drawn. The last case repeats the first to show that
    // hidden items return.
    const struct {
        float distance, yaw;
        int packs, boxes;
    } cases[] = {{3, 0, 9, 8},  {7, 0, 5, 8},   {7, 60, 9, 8}, {12, 60, 9, 8},
                 {12, 0, 5, 8}, {3, 180, 0, 0}, {3, 0, 9, 8}};
    for (const auto& view : cases) {
        shelf.GetNode().SetPose(Flat(eye.Position() + eye.Forward() * view.distance), eye.Rotation() * Yaw(view.yaw));
        Step();
        EXPECT_EQ(DrawnItems(*bays[0]), view.packs) << view.distance << " m, " << view.yaw;
        EXPECT_EQ(DrawnItems(*bays[1]), view.boxes) << view.distance << " m, " << view.yaw;
    }

    // What a customer takes from an unseen shelf must show in their hand.
    shelf.GetNode().SetRotation(eye.Rotation() * Yaw(180));
    Step();
    EXPECT_TRUE(bays[0]->TakeItemToHand()->m_Mesh->IsActiveAndEnabled());
}

TEST_F(StockTest, ThePoolHandsOutOnlyWhatWasGivenBack) {
    Node& bag = Node::Create("Bag");
    Node& target = bag.AddChild("Target", {2, 1, 0});
    Item* hidden = ItemSpawnManager::GetItem(&bag, BasicCardPack);
    hidden->LerpToTransform(&target, &bag);
    hidden->SetHideItemAfterFinishLerp();
    // The flight ends between 0.35 and 0.5 seconds. The item hides only then, and it rests exactly
    // on the target.
    StepSeconds(0.35f);
    EXPECT_TRUE(hidden->GetNode().IsActive());
    StepSeconds(0.15f);
    EXPECT_FALSE(hidden->GetNode().IsActive());
    EXPECT_LT(Distance(hidden->GetNode().Position(), target.Position()), 1e-5f);

    // Hiding after a flight does not return the item to the pool, so this request gets a different
    // one. DisableItem is what gives it back, and the next request receives that same item.
    EXPECT_EQ(ItemSpawnManager::GetItem(&bag)->GetNode().Name(), "ItemGrp1");
    hidden->DisableItem();
    EXPECT_EQ(ItemSpawnManager::GetItem(&bag), hidden);
}

}  // namespace
