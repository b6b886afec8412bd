/*
 * Covers how shelves, racks and counters are chosen for customers and workers, and how the layout
 * is saved to and loaded from the lists in CPlayerData. Choices that involve chance are judged by
 * counting a thousand draws. The loading tests save or write records, often bad ones, then call
 * Load and look at the objects that come back. Loading is spread over frames, so Load steps on for
 * a while and insists that it has finished.
 */
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/shop/InteractableCashierCounter.h"
#include "game/shop/InteractablePackagingBox_Shelf.h"
#include "game/shop/InteractableTrashBin.h"
#include "game/shop/UI_PriceTag.h"
#include "tests/support/ShopFloorTest.h"

#include <set>

namespace {

using enum EItemType;
using Counter = InteractableCashierCounter;

class ShelfManagerTest : public ShopFloorTest {
protected:
    static void Load() {
        ShelfManager::LoadInteractableObjectData();
        StepSeconds(0.7f);
        ASSERT_TRUE(ShelfManager::Find()->m_FinishLoadingObjectData);
    }

    template <class Pick>
    static auto Outcomes(Pick pick) {
        // A multiset keeps equal results apart, so the count of one of them is its share of a
        // thousand draws.
        std::multiset<decltype(pick())> outcomes;
        for (int i = 0; i < 1000; ++i) outcomes.insert(pick());
        return outcomes;
    }
};

TEST_F(ShelfManagerTest, CustomersFavourShelvesWithWhatTheyWantAndNeverGetOneThatIsNotOnOffer) {
    Shelf* empty = ShelfManager::GetShelfList().front();
    Shelf& stocked = Place(EObjectType::Shelf);
    Shelf& personal = Place(EObjectType::PersonalShelfA);
    Shelf& boxed = Place(EObjectType::Shelf);
    // The second compartment carries a label but holds nothing. The personal and the boxed shelf
    // are filled in the same way, so only their kind or state can keep them from being chosen.
    for (Shelf* shelf : {&stocked, &personal, &boxed}) shelf->LoadItemCompartment({{BasicCardPack, 3}, {Deodorant, 0}});
    boxed.BoxUpObject(false);

    // An empty compartment's label is enough to be favoured: 80 in 100, and half of the rest.
    const auto picks = Outcomes([] { return ShelfManager::GetShelfToBuyItem({Deodorant}); });
    // 800 draws and half of the other 200 make 900. The standard deviation is about 9.5, so a
    // margin of 40 is more than four of them and a failure by bad luck is very rare.
    EXPECT_NEAR(picks.count(&stocked), 900, 40);
    // The two open shelves account for all draws, so the personal shelf, the boxed one and null
    // did not come up once.
    EXPECT_EQ(picks.count(&stocked) + picks.count(empty), picks.size());
    // With the flag set, chance plays no part: if nothing special is wanted, the shelf with goods
    // is taken each time, and a type that no shelf holds gives null.
    EXPECT_EQ(Outcomes([] { return ShelfManager::GetShelfToBuyItem({}, 50, true); }).count(&stocked), 1000u);
    EXPECT_EQ(ShelfManager::GetShelfToBuyItem({DeckBox1}, 50, true), nullptr);
    // Here a label alone is not enough; the shelf has to hold the goods.
    EXPECT_EQ(ShelfManager::GetShelfWithItemType(Deodorant), nullptr);
    EXPECT_EQ(Outcomes([&] {
                  return stocked.GetCustomerTargetItemCompartment({BasicCardPack, Deodorant});
              }).count(stocked.GetItemCompartmentList()[0]),
              1000u);

    EXPECT_EQ(ShelfManager::GetShelfListToRestockItem(Deodorant, true), std::vector{&stocked});
    // Without the need for a matching label both open shelves will do, and they come in the order
    // of the manager's list.
    EXPECT_EQ(ShelfManager::GetShelfListToRestockItem(DeckBox1, false), (std::vector{empty, &stocked}));
}

TEST_F(ShelfManagerTest, WorkersFindRackRoomForTheirSizeOfBox) {
    auto& rack = Place<WarehouseShelf>(EObjectType::WarehouseShelf);
    Store({BasicCardPack, 5}, false, rack.GetWarehouseCompartment(0));
    // The first flag is the size of the box, the second asks for a compartment already given to
    // the type. Compartment 0 holds a box of the other size, so packs in a big box find no place
    // until they may use the free compartment 1, or until compartment 2 is labelled for them.
    EXPECT_EQ(rack.GetNonFullItemCompartment(BasicCardPack, false, true), rack.GetWarehouseCompartment(0));
    EXPECT_TRUE(ShelfManager::GetWarehouseShelfListToStoreItem(BasicCardPack, true, true).empty());
    EXPECT_EQ(rack.GetNonFullItemCompartment(BasicCardPack, true, false), rack.GetWarehouseCompartment(1));
    rack.GetWarehouseCompartment(2)->SetCompartmentItemType(BasicCardPack);
    EXPECT_EQ(rack.GetNonFullItemCompartment(BasicCardPack, true, true), rack.GetWarehouseCompartment(2));
}

TEST_F(ShelfManagerTest, CustomersQueueWhereTheyAreServedSoonest) {
    Counter* counters[] = {ShelfManager::GetCashierCounter(), &Place<Counter>(EObjectType::CashCounter),
                           &Place<Counter>(EObjectType::CashCounter)};
    const auto unmanned = Outcomes(ShelfManager::GetCashierCounter);
    // Three equal chances make 333 each. The standard deviation is about 15, so 60 is four of
    // them.
    for (Counter* counter : counters) EXPECT_NEAR(unmanned.count(counter), 333, 60);

    counters[1]->m_IsMannedByNPC = true;
    counters[2]->m_IsMannedByPlayer = true;
    EXPECT_EQ(ShelfManager::GetUnmannedCashierCounter(), counters[0]);
    // A chosen counter of -1 is none: hopeless queues at manned counters never send anyone to the unmanned one.
    const struct {
        int atWorker, atPlayer, chosen;
    } cases[] = {{0, 1, 2}, {1, 2, 1}, {3, 2, 2}, {5, 5, 1}, {100, 99, 2}, {100, 100, -1}};
    for (const auto& queues : cases) {
        // Only the length of a queue enters into the choice, so the entries can stay blank. At 3
        // against 2 the shorter one wins and a tie of 5 goes to counter 1. At 100 a counter is
        // out, so 100 against 99 still gives counter 2 but 100 at both gives none.
        counters[1]->m_ValidQueuePosList.resize(queues.atWorker);
        counters[2]->m_ValidQueuePosList.resize(queues.atPlayer);
        EXPECT_EQ(ShelfManager::GetCashierCounter(), queues.chosen < 0 ? nullptr : counters[queues.chosen])
            << queues.atWorker << ", " << queues.atPlayer;
    }
}

TEST_F(ShelfManagerTest, LoadingAgainAndAgainDoublesNothingAndLeavesNothingBehind) {
    auto& rack = Place<WarehouseShelf>(EObjectType::WarehouseShelf);
    Store({BasicCardPack, 5}, false, rack.GetWarehouseCompartment(1));
    rack.GetWarehouseCompartment(2)->SetCompartmentItemType(Deodorant);
    Place(EObjectType::ShelfSmall, {5, 0, 5}).LoadItemCompartment({{DeckBox1, 3}});
    StepSeconds(1);
    ShelfManager::SaveInteractableObjectData();
    // Copies, since each save below overwrites the lists they are compared with.
    const auto shelves = CPlayerData::m_ShelfSaveDataList;
    const auto racks = CPlayerData::m_WarehouseShelfSaveDataList;
    const size_t labelCount = WorldRoot().GetAllInChildren<UI_PriceTag>().size();

    // The second round loads what the first one saved, so anything left over or doubled would show
    // in the counts.
    for (int round = 0; round < 2; ++round) {
        Load();
        ShelfManager::SaveInteractableObjectData();
        EXPECT_EQ(CPlayerData::m_ShelfSaveDataList.at(1), shelves.at(1));
        EXPECT_EQ(CPlayerData::m_WarehouseShelfSaveDataList, racks);
        EXPECT_EQ(Count(CPlayerData::m_InteractableObjectSaveDataList), 2);
        EXPECT_EQ(Count(ShelfManager::GetTrashBinList()), 2);
        EXPECT_EQ(WorldRoot().GetAllInChildren<UI_PriceTag>().size(), labelCount);
        EXPECT_EQ(ShelfManager::GetClosestTrashBin({3, 0, 3})->GetNode().Name(), "Trashbin4");
    }
}

TEST_F(ShelfManagerTest, CarriedFurnitureComesBackBoxedAndAMissingCounterIsDelivered) {
    Shelf& shelf = *ShelfManager::GetShelfList().front();
    shelf.LoadItemCompartment({{BasicCardPack, 6}});
    // The save falls in the middle of the move, so the record is that of a carried shelf. Putting
    // it down afterwards does not change what was saved.
    shelf.StartMoveObject();
    ShelfManager::SaveInteractableObjectData();
    shelf.OnPlacedMovedObject();
    // Without a record of a counter the shop could take no money, so loading has to supply one.
    std::erase_if(CPlayerData::m_InteractableObjectSaveDataList,
                  [](const auto& record) { return record.objectType == EObjectType::CashCounter; });
    Load();

    const auto& boxes = RestockManager::GetShelfPackagingBoxList();
    ASSERT_EQ(Count(boxes), 2);
    // The goods stay in the shelf while it is boxed up.
    EXPECT_EQ(boxes[0]->m_BoxedObject->m_ItemCompartmentList[0]->GetItemCount(), 6);
    EXPECT_LT(Distance(boxes[0]->GetNode().Position(), CPlayerData::m_ShelfSaveDataList[0].pos.Data()), 1.f);
    EXPECT_EQ(boxes[1]->GetBoxedObjectType(), EObjectType::CashCounter);
}

TEST_F(ShelfManagerTest, BadRecordsAreSkippedOrLeftLooseAndTheRestStayAligned) {
    ShelfManager::SaveInteractableObjectData();
    auto& shelves = CPlayerData::m_ShelfSaveDataList;
    // An unknown type, far too many packs and a negative amount, each in a compartment of its own.
    shelves[0].itemTypeAmountList = {{EItemType(4000), 5}, {BasicCardPack, 4000}, {Deodorant, -3}};
    // Inserted at the front, these two move the good shelf to index 2. It must still be rebuilt
    // from its own record although those before it yield nothing.
    for (const EObjectType type : {EObjectType(99), EObjectType::Trashbin})
        shelves.emplace(shelves.begin())->objectType = type;
    CPlayerData::m_InteractableObjectSaveDataList.emplace_back().objectType = EObjectType::Shelf;
    // The bad record takes index 0 and the real rack index 1, which is why the box that can be
    // stored below names rack 1.
    for (const EObjectType type : {EObjectType::Shelf, EObjectType::WarehouseShelf}) {
        CPlayerData::m_WarehouseShelfSaveDataList.emplace_back().objectType = type;
    }
    // Only the first box has a valid place. The others name a compartment taken by another type,
    // the skipped rack, an index below or beyond the range, or an unknown item type, and must come
    // back as loose boxes in the same order.
    const struct {
        EItemType type;
        int rack, compartment;
        bool isStored;
    } boxes[] = {{BasicCardPack, 1, 2, true}, {Deodorant, 1, 2, false},    {Deodorant, 0, 0, false},
                 {Deodorant, -1, 0, false},   {Deodorant, 1, -1, false},   {Deodorant, 2, 0, false},
                 {Deodorant, 1, 3, false},    {EItemType(-7), 1, 0, false}};
    for (const auto& box : boxes)
        CPlayerData::m_PackageBoxItemSaveDataList.push_back(
            {{box.type, 4}, false, true, box.rack, box.compartment, {}, {}});
    Load();

    ShelfManager::SaveInteractableObjectData();
    ASSERT_EQ(Count(shelves), 1);
    shelves[0].itemTypeAmountList.resize(3);
    // The unknown type becomes None but keeps its place, so the packs stay in compartment 1. Their
    // 4000 are cut to 32, and the -3 becomes 0.
    EXPECT_EQ(shelves[0].itemTypeAmountList,
              (std::vector<ItemTypeAmount>{{None, 0}, {BasicCardPack, 32}, {Deodorant, 0}}));
    EXPECT_EQ(Count(CPlayerData::m_InteractableObjectSaveDataList), 2);
    for (int i = 0; i < Count(boxes); ++i) {
        const auto& box = RestockManager::GetItemPackagingBoxList().at(i);
        EXPECT_EQ(box->m_IsStored, boxes[i].isStored) << i;
        // A stored box is held in place, while a loose one is left to physics.
        EXPECT_EQ(box->m_Rigidbody->IsKinematic(), boxes[i].isStored) << i;
    }
    // The skipped rack is gone from the new save, so the index of the real one has moved from 1 to
    // 0.
    EXPECT_EQ(CPlayerData::m_PackageBoxItemSaveDataList[0].storedWarehouseShelfIndex, 0);
}

TEST_F(ShelfManagerTest, BoxesSavedInsideEachOtherArePiledUpInFrontOfTheShopAsFarAsThereIsRoom) {
    constexpr int kRoom = RestockManager::kMostPiledBoxes;
    const Vec3 door = RestockManager::GetRandomPackageSpawnPos()->Position();
    PackageBoxItemaveData record{{BasicCardPack, 32}, true};
    record.pos.SetData(Flat(door));
    // The quaternion of no rotation; its other parts stay 0.
    record.rot = {.w = 1};
    // One record repeated, so all boxes lie in exactly the same spot, 30 more than the pile may
    // hold.
    CPlayerData::m_PackageBoxItemSaveDataList.assign(kRoom + 30, record);
    std::vector<std::string> logged;
    Log::SetObserver([&](Log::Level, std::string_view line) { logged.emplace_back(line); });
    Load();
    // The observer holds a reference to the local list, so it is removed before that list goes out
    // of scope.
    Log::SetObserver({});
    StepSeconds(6);

    // One line sums up all 30 boxes, instead of one line for each.
    EXPECT_EQ(logged, std::vector<std::string>{"30 saved boxes lay inside others and found no room in front of the "
                                               "shop, so they were left out"});
    const auto& boxes = RestockManager::GetItemPackagingBoxList();
    ASSERT_EQ(Count(boxes), kRoom);
    for (const InteractablePackagingBox_Item* box : boxes) {
        const Shape shape = box->m_Collider->WorldShape();
        // The box is shrunk by a centimetre on each side so that neighbours that merely touch do
        // not count. The one hit left is the box itself.
        EXPECT_EQ(Count(Physics::OverlapBox(shape.center, shape.halfExtents - 0.01f, shape.rotation,
                                            Layers::Mask({"Physics"}))),
                  1);
        EXPECT_LT(Distance(Flat(shape.center), Flat(door)), 21);
        // Exactly zero, not just slow: the pile must have come to rest.
        EXPECT_EQ(box->m_Rigidbody->Velocity(), Vec3(0)) << "awake";
    }
}

TEST_F(ShelfManagerTest, ABoxSavedInTheAirFallsAndOneSavedOnTheGroundStaysAsleep) {
    PackageBoxItemaveData record{{BasicCardPack, 32}, true};
    record.rot = {.w = 1};
    // One box lies on the ground and the other hangs 1.5 units above it.
    for (const Vec3& place : {Vec3(10, 0, -10), Vec3(12, 1.5f, -10)}) {
        record.pos.SetData(place);
        CPlayerData::m_PackageBoxItemSaveDataList.push_back(record);
    }
    Load();
    const auto& boxes = RestockManager::GetItemPackagingBoxList();
    ASSERT_EQ(Count(boxes), 2);
    EXPECT_EQ(boxes[0]->m_Rigidbody->Velocity(), Vec3(0));
    StepSeconds(1);
    // Compared exactly, since a box that had been woken even briefly could have shifted a little.
    EXPECT_EQ(boxes[0]->GetNode().Position(), Vec3(10, 0, -10));
    EXPECT_NEAR(boxes[1]->GetNode().Position().y, 0, 0.01f);
}

TEST_F(ShelfManagerTest, TheLayoutIsNotCapturedWhileItLoads) {
    ShelfManager::GetShelfList().front()->LoadItemCompartment({{BasicCardPack, 6}});
    ShelfManager::SaveInteractableObjectData();
    // Calls the manager directly, because Load would wait for the end. After a single step the
    // loading is still under way.
    ShelfManager::LoadInteractableObjectData();
    Step();
    ShelfManager::SaveInteractableObjectData();
    // A save taken now would see a shelf not yet filled, so the earlier record with its 6 packs
    // has to remain.
    EXPECT_EQ(CPlayerData::m_ShelfSaveDataList.at(0).itemTypeAmountList.at(0).amount, 6);
}

}  // namespace
