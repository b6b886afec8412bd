/*
 * Runs shop staff in a small closed shop and checks what becomes of the boxes, the shelves and the
 * worker counts. The fixture builds the floor and its people once for each test, and a test then
 * delivers boxes, hires workers and lets simulated frames pass until a condition holds or its time
 * is up. Box tests compare item counts before and after, so that nothing may get lost on the way.
 * Tests about days and loading queue the game's events and step on, because the managers answer
 * them in later frames.
 */
#include "game/npc/Worker.h"

#include "engine/nav/NavSurface.h"
#include "game/frame/Events.h"
#include "game/npc/CustomerManager.h"
#include "game/npc/WorkerManager.h"
#include "game/shop/Item.h"
#include "scenes/shop/Customers.h"
#include "scenes/shop/Staff.h"
#include "tests/support/ShopFloorTest.h"

namespace {

using enum EWorkerState;
using enum EWorkerTask;
constexpr EItemType kPack = EItemType::BasicCardPack;

/// A closed shop without walls, with its one empty shelf.
class WorkerTest : public ShopFloorTest {
protected:
    // The inner block ends the build scope before the customer manager is looked up and the first
    // frame runs. Customers are paused before that frame, as the tests count items on the shelves
    // and a buyer would upset the sums.
    WorkerTest() {
        {
            const BuildScope scope;
            Node& root = Node::Create("People");
            root.Add<NavSurface>(Vec2(-30, -8), Vec2(30, 14), Layers::Mask({"Ground"}));
            scenes::BuildCustomers(root);
            scenes::BuildStaff(root);
        }
        CustomerManager::Find()->m_IsPausing = true;
        Step();
    }

    static WorkerManager& Manager() { return *WorkerManager::Find(); }
    // The index is the worker's place in the manager's list, the same number that the hired flags
    // use.
    static Worker& WorkerAt(int index) { return *WorkerManager::GetWorkerList()[index]; }
    static ShelfCompartment& Compartment(int index) {
        return *ShelfManager::GetShelfList().front()->GetItemCompartmentList()[index];
    }

    // The hired flag is set before the worker is activated, as the salary and the active count are
    // checked against hired workers. No frame passes in here, so a test can still change the
    // worker's settings before the first decision. Each worker starts from the same spot, which
    // keeps walking times alike.
    static Worker& Hire(int index, EWorkerTask task) {
        CPlayerData::SetIsWorkerHired(index, true);
        Manager().ActivateWorker(index, true);
        Worker& worker = WorkerAt(index);
        worker.GetNode().SetPosition({0, 0, 5});
        worker.SetTask(task);
        worker.SetLastTask(task);
        return worker;
    }

    // The last argument chooses the small box; the rack test passes true for a big one. The
    // reference is good only while the box exists, so a test that waits for the bin holds a Ref
    // instead.
    static InteractablePackagingBox_Item& Deliver(int packs) {
        return *RestockManager::SpawnPackageBoxItem(kPack, packs, false);
    }

    // Time here is counted in simulated frames, not real seconds. The condition is tested before
    // each step, so one that already holds costs no frame, and once more at the end, so it must be
    // repeatable.
    template <class Condition>
    static bool Within(float seconds, Condition isMet) {
        for (float time = 0; time < seconds && !isMet(); time += kFrame) Step();
        return isMet();
    }

    // The event is only queued here; the tenth of a second after it gives the listeners frames in
    // which to act.
    template <class Event>
    static void Raise() {
        CEventManager::QueueEvent(Event());
        StepSeconds(0.1f);
    }
};

// Each bound belongs to the slower word: 1.74 seconds is still Fast, while 1.75 is already Normal.
TEST_F(WorkerTest, SpeedWordsChangeExactlyAtTheirBounds) {
    const std::pair<float, const char*> cases[] = {{0.99f, "Very Fast"}, {1, "Fast"},    {1.74f, "Fast"},
                                                   {1.75f, "Normal"},    {2.5f, "Slow"}, {3, "Very Slow"}};
    for (const auto& [seconds, word] : cases) {
        WorkerData data;
        data.restockSpeed = seconds;
        EXPECT_EQ(data.GetRestockSpeedText(), word) << seconds;
    }
}

TEST_F(WorkerTest, ABoxTakesOneStepToOpenAndOneForEachItemAndThenGoesInTheBin) {
    const Ref<InteractablePackagingBox_Item> box = Deliver(8);
    Worker& worker = Hire(2, RestockShelf);
    ASSERT_TRUE(Within(60, [&] { return worker.m_CurrentState == RestockingShelf; }));
    const double start = Time::Now();
    ASSERT_TRUE(Within(60, [&] { return worker.m_CurrentState == TrashingBox; }));
    // Opening the box and placing eight items make nine steps, and the clock starts when the state
    // is first seen. The window runs from 7.9 to 9.1 restock times, so a step more or less at
    // either end of the wait passes, but not two.
    EXPECT_NEAR(Time::Now() - start, 8.5 * worker.m_RestockTime, 0.6 * worker.m_RestockTime);
    EXPECT_EQ(Compartment(0).GetItemCount(), 8);
    // The Ref turns false once the box is destroyed.
    EXPECT_TRUE(Within(30, [&] { return !box; }));
}

// Compartment 3 is labelled and has room for two packs, so of the eight delivered six must stay in
// the box. The other compartments are bare and must not be used.
TEST_F(WorkerTest, WithoutLeaveToFillBareShelvesItFillsTheLabelledOneAndDropsTheRest) {
    Compartment(3).CheckItemType(kPack);
    Compartment(3).SpawnItem(Compartment(3).GetMaxItemCount() - 2, false);
    InteractablePackagingBox_Item& box = Deliver(8);
    Worker& worker = Hire(2, RestockShelf);
    worker.SetRestockShelfWithNoLabel(false);

    StepSeconds(60);
    EXPECT_FALSE(Compartment(3).HasEnoughSlot());
    EXPECT_EQ(box.m_ItemCompartment->GetItemCount(), 6);
    EXPECT_FALSE(worker.m_CurrentHoldItemBox);
    // The box is put down rather than thrown away, since it still holds items.
    EXPECT_TRUE(box.IsValidObject());
}

// With every compartment full, the rack is the only place for the two boxes. Taking three packs
// from compartment 5 must bring a box down, refill the shelf and send the box back up, which
// leaves 16 - 3 = 13 packs in the two boxes.
TEST_F(WorkerTest, SpareBoxesGoOnTheRackBySizeAndComeDownWhenAShelfHasRoom) {
    for (ShelfCompartment* compartment : ShelfManager::GetShelfList().front()->GetItemCompartmentList()) {
        compartment->CheckItemType(kPack);
        compartment->SpawnItem(compartment->GetMaxItemCount(), false);
    }
    Place<WarehouseShelf>(EObjectType::WarehouseShelf, {2, 0, 9});
    const InteractablePackagingBox_Item& small = Deliver(8);
    const InteractablePackagingBox_Item& big = *RestockManager::SpawnPackageBoxItem(kPack, 8, true);
    Hire(2, RestockShelf);
    ASSERT_TRUE(Within(90, [&] { return small.m_IsStored && big.m_IsStored; }));
    EXPECT_NE(small.GetBoxStoredCompartment(), big.GetBoxStoredCompartment());

    for (int i = 0; i < 3; ++i) Compartment(5).TakeItemToHand()->DisableItem();
    EXPECT_TRUE(Within(90, [&] { return !Compartment(5).HasEnoughSlot() && small.m_IsStored && big.m_IsStored; }));
    EXPECT_EQ(small.m_ItemCompartment->GetItemCount() + big.m_ItemCompartment->GetItemCount(), 13);
}

// The wait of 30 seconds must run out with empty hands. Closing the box is the only change before
// the second wait, which shows that the open lid was what kept the worker away.
TEST_F(WorkerTest, ABoxThatThePlayerLeftOpenIsLeftAlone) {
    InteractablePackagingBox_Item& box = Deliver(8);
    box.SetOpenCloseBox(true, true);
    Worker& worker = Hire(2, RestockShelf);
    EXPECT_FALSE(Within(30, [&] { return bool(worker.m_CurrentHoldItemBox); }));
    box.SetOpenCloseBox(false, true);
    EXPECT_TRUE(Within(30, [&] { return bool(worker.m_CurrentHoldItemBox); }));
}

// Six boxes of 20 make 120 packs for six workers. The list of boxes is empty only when the last
// one has been binned, so a pack lost or doubled between two workers shows in the sum.
TEST_F(WorkerTest, ATeamSharesOutTheBoxesAndLosesNothing) {
    for (int i = 0; i < 6; ++i) Deliver(20);
    for (int i = 2; i < 8; ++i) Hire(i, RestockShelf);
    ASSERT_TRUE(Within(600, [] { return RestockManager::GetItemPackagingBoxList().empty(); }));
    int shelved = 0;
    for (const ShelfCompartment* compartment : ShelfManager::GetShelfList().front()->GetItemCompartmentList()) {
        shelved += compartment->GetItemCount();
    }
    EXPECT_EQ(shelved, 120);
}

TEST_F(WorkerTest, ANewDayLeavesACarriedBoxInTheShopAndKeepsTheCountRight) {
    InteractablePackagingBox_Item& box = Deliver(32);
    Worker& worker = Hire(2, RestockShelf);
    ASSERT_TRUE(Within(60, [&] { return worker.m_CurrentState == RestockingShelf; }));
    // Read before the event, since the new day may move the worker away from where the box is
    // left.
    const Vec3 spot = worker.GetNode().Position();

    Raise<CEventPlayer_OnDayStarted>();
    EXPECT_TRUE(box.IsValidObject());
    EXPECT_LT(Distance(Flat(box.GetNode().Position()), spot), 0.5f);
    EXPECT_EQ(worker.m_WorkerTask, RestockShelf);
    EXPECT_EQ(Manager().m_TotalCurrentWorkerCount, 1);
}

// The salary stops as soon as the worker is fired, even while still walking out. Hiring the same
// worker again at that moment must not count a second person.
TEST_F(WorkerTest, SomeoneHiredAgainOnTheWayOutIsCountedOnceAndSomeoneHiredAtNightComesNextDay) {
    Hire(0, ManCounter).FireWorker();
    EXPECT_EQ(WorkerManager::GetTotalSalaryCost(), 0);
    Hire(0, Rest);
    EXPECT_EQ(Manager().m_TotalCurrentWorkerCount, 1);

    Raise<CEventPlayer_OnDayEnded>();
    EXPECT_FALSE(Hire(1, Rest).IsActive());
    // Both salaries are due, although the second worker is not in the shop until the next day
    // starts.
    EXPECT_EQ(WorkerManager::GetTotalSalaryCost(), 45 + 70);
    Raise<CEventPlayer_OnDayStarted>();
    EXPECT_EQ(WorkerManager::GetActiveWorkerCount(), 2);
    EXPECT_EQ(Manager().m_TotalCurrentWorkerCount, 2);
}

// Records carry no worker index: the first belongs to the lowest hired index, so records 0, 1 and
// 2 go to workers 1, 4 and 6, and the fourth has no taker. A fired task becomes Rest, a worker
// saved while leaving becomes Idle but keeps the task, and a position far outside is replaced by
// one near the shop.
TEST_F(WorkerTest, RecordsGoToTheHiredInOrderAndAreNotTrusted) {
    for (const int index : {1, 4, 6}) CPlayerData::SetIsWorkerHired(index, true);
    auto& records = CPlayerData::m_WorkerSaveDataList;
    records.resize(4);
    for (WorkerSaveData& record : records) record.rot.SetData(Yaw(0));
    records[0].workerTask = Fired;
    records[1].workerTask = RestockShelf;
    records[1].currentState = ExitingShop;
    records[2].workerTask = ManCounter;
    records[2].pos.SetData(Vec3(10000));

    // A save in the moment before the workers are back must not replace their records.
    CEventManager::QueueEvent(CEventPlayer_GameDataFinishLoaded());
    Step();
    Manager().SaveWorkerData();
    StepSeconds(0.1f);

    EXPECT_EQ(WorkerManager::GetActiveWorkerCount(), 3);
    EXPECT_EQ(WorkerAt(1).m_WorkerTask, Rest);
    EXPECT_EQ(WorkerAt(4).m_WorkerTask, RestockShelf);
    EXPECT_EQ(WorkerAt(4).m_CurrentState, Idle);
    EXPECT_EQ(WorkerAt(6).m_WorkerTask, ManCounter);
    EXPECT_LT(Length(WorkerAt(6).GetNode().Position()), 30);
}

}  // namespace
