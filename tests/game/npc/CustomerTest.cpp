/*
 * Checks customers from entering the shop to leaving it: buying packs and cards, paying, playing
 * at tables, smelling and being saved. The fixture builds a walkable floor and the customer pool
 * and pauses new arrivals, so the tests bring in customers themselves. Most customers start from a
 * save record that puts them into a chosen state, and the test then steps frames until the next
 * state is reached. Results are read from the customer, the manager's counters and the day's
 * report. Customers are pooled, so one that has left can be handed out again as another.
 */
#include "game/npc/Customer.h"

#include "engine/nav/NavCut.h"
#include "engine/nav/NavSurface.h"
#include "game/cards/CardShelf.h"
#include "game/cards/InteractableCard3d.h"
#include "game/cards/InteractablePlayTable.h"
#include "game/frame/Events.h"
#include "game/management/PriceChangeManager.h"
#include "game/npc/CustomerManager.h"
#include "game/npc/RandomCustomizer.h"
#include "game/persistence/InventoryBase.h"
#include "game/shop/InteractableCashierCounter.h"
#include "game/shop/InteractableScanItem.h"
#include "game/shop/Item.h"
#include "scenes/shop/Customers.h"
#include "scenes/templates/Cards.h"
#include "tests/support/ShopFloorTest.h"

#include <set>

namespace {

using enum ECustomerState;
constexpr EItemType kPack = EItemType::BasicCardPack;

/// An open shop without walls, to which nobody comes unless a test asks.
class CustomerTest : public ShopFloorTest {
protected:
    // The build scope closes before the manager is paused, the shop opened and the first frame
    // run. Without the pause, arrivals would upset the counts that the tests compare.
    CustomerTest() {
        {
            const BuildScope scope;
            Node& root = Node::Create("People");
            root.Add<NavSurface>(Vec2(-30, -5), Vec2(30, 14), Layers::Mask({"Ground"}));
            scenes::BuildCustomers(root);
        }
        Manager().m_IsPausing = true;
        CPlayerData::m_IsShopOpen = CPlayerData::m_IsShopOnceOpen = true;
        Step();
    }

    static CustomerManager& Manager() { return *CustomerManager::Find(); }
    static const GameReportDataCollect& Report() { return CPlayerData::m_GameReportDataCollect; }

    /// Inside, with that many packs at 2.50 in the bag.
    static CustomerSaveData Record(int packs, ECustomerState state = Idle) {
        CustomerSaveData record;
        record.currentState = state;
        record.isInsideShop = true;
        record.maxMoney = 100;
        record.pos.SetData({0, 0, 5});
        // Items and prices are two lists matched by index, so they must have the same length.
        record.itemInBagList.assign(packs, kPack);
        record.itemInBagPriceList.assign(packs, 2.5f);
        return record;
    }

    // Takes a customer from the pool and lays the record over it. The reference stays valid after
    // the customer has left, but may then stand for someone else.
    static Customer& Bring(const CustomerSaveData& record) {
        Customer& customer = *Manager().GetNewCustomer(false);
        customer.LoadCustomerSaveData(record);
        return customer;
    }

    // Replaces the saved customers and queues the event of a finished load. The caller has to step
    // before the customers are there.
    static void Load(std::vector<CustomerSaveData> records) {
        CPlayerData::m_CustomerSaveDataList = std::move(records);
        CEventManager::QueueEvent(CEventPlayer_GameDataFinishLoaded());
    }

    // Steps until the state is reached, for at most 3600 frames, and returns at once if it already
    // holds. The state is looked at once a frame, so one that comes and goes within a single frame
    // can be missed.
    [[nodiscard]] static bool Reaches(const Customer& customer, ECustomerState state) {
        for (int frame = 0; frame < 60 * 60 && customer.m_CurrentState != state; ++frame) Step();
        return customer.m_CurrentState == state;
    }

    static void ScanAll(const Customer& customer) {
        for (Item* item : customer.GetItemInBagList()) item->m_InteractableScanItem->OnMouseButtonUp();
    }

    // Fills each compartment with 20 packs, so the shelf does not run out during a test.
    static Shelf& PlaceStockedShelf() {
        Shelf& shelf = Place(EObjectType::Shelf, {2, 0, 7});
        shelf.LoadItemCompartment(std::vector<ItemTypeAmount>(shelf.GetItemCompartmentList().size(), {kPack, 20}));
        return shelf;
    }
};

TEST(CustomerOdds, BuyChanceFallsWithTheMarkup) {
    // The chance drops just past 80, 100, 130 and 160 percent of the market price, and the pairs
    // around these limits pin down which side each belongs to. Half above the market is judged
    // mildly at a market price of 1 (75) but not at 2 (5). A market price of 0 must not break the
    // division, nor a huge price the conversion to a whole number.
    const struct {
        float price, market;
        int chance;
    } kCases[] = {{80, 100, 100}, {81, 100, 95}, {100, 100, 90}, {101, 100, 75}, {130, 100, 45},
                  {131, 100, 15}, {160, 100, 1}, {161, 100, 0},  {1.5f, 1, 75},  {3, 2, 5},
                  {1, 0, 100},    {0, 0, 90},    {1e30f, 2, 0}};
    for (const auto& [price, market, chance] : kCases) {
        EXPECT_EQ(CustomerManager::GetCustomerBuyItemChance(price, market), chance) << price << " for " << market;
    }
}

TEST_F(CustomerTest, TheCrowdGrowsWithTheShop) {
    // Money is 100 plus 100 for each level and 250 for each room, up to 30000: level 10 with 3
    // rooms gives 1850. The interval starts at 8 and loses 0.05 for each level and each room, but
    // stays at 4 or more: level 80 with 20 rooms would come to 3.
    const struct {
        int level, rooms, seated, cap;
        float interval, money;
    } kCases[] = {{0, 0, 0, 3, 8, 100},     {10, 3, 0, 9, 7.35f, 1850}, {10, 2, 3, 9, 7.4f, 1600},
                  {30, 10, 0, 14, 6, 5600}, {80, 20, 0, 21, 4, 13100},  {400, 20, 0, 28, 4, 30000}};
    for (const auto& [level, rooms, seated, cap, interval, money] : kCases) {
        CPlayerData::m_ShopLevel = level;
        CPlayerData::m_UnlockRoomCount = rooms;
        Manager().m_PlayTableSitdownCustomerCount = seated;
        Manager().EvaluateMaxCustomerCount();
        EXPECT_EQ(Manager().m_CustomerCountMax, cap) << level;
        EXPECT_FLOAT_EQ(Manager().m_TimePerCustomer, interval);
        EXPECT_EQ(Manager().m_CustomerMaxMoney, money);
    }
}

TEST_F(CustomerTest, CashIsARoundSumOrExact) {
    std::set<float> paid;
    for (int i = 0; i < 500; ++i) {
        const float pay = Customer::GetRandomPayAmount(37);
        paid.insert(pay);
        // The exact change chance is read right after each draw, because it has to tell whether
        // that draw was paid to the cent.
        EXPECT_EQ(pay == 37, Manager().GetCustomerExactChangeChance() == 0);
    }
    // Over 500 draws both ways of paying must turn up, and nothing else: 37 itself or the next
    // round sum, 40.
    EXPECT_EQ(paid, (std::set<float>{37, 40}));
}

TEST_F(CustomerTest, OnlyAPaidBagIsASale) {
    Customer& buyer = Bring(Record(3, WantToPay));
    ASSERT_TRUE(Reaches(buyer, ReadyToPay));
    ScanAll(buyer);
    buyer.OnCashTaken(false);
    buyer.CounterGiveChangeCompleted();
    EXPECT_EQ(buyer.m_CurrentState, ExitingShop);

    // Leaves with two unpaid packs. They must not count as sold, and the customer is the one
    // dissatisfied.
    Bring(Record(2)).ExitShop();

    // Someone who paid before the save has an empty bag on leaving. That must be taken neither for
    // a failed visit nor for a second sale.
    CustomerSaveData paidBeforeTheSave = Record(0);
    paidBeforeTheSave.hasCheckedOut = true;
    Bring(paidBeforeTheSave).ExitShop();

    EXPECT_EQ(Report().itemAmountSold, 3);
    EXPECT_EQ(Report().totalItemEarning, 7.5f);
    // The buyer and the customer who had paid before the save, but not the one who left with an
    // unpaid bag.
    EXPECT_EQ(Report().checkoutCount, 2);
    EXPECT_EQ(Report().customerDisatisfied, 1);
    // Gives them time to walk off the floor, after which they return to the pool and the count
    // falls to zero.
    StepSeconds(40);
    EXPECT_FALSE(buyer.IsActive());
    EXPECT_EQ(Manager().m_TotalCurrentCustomerCount, 0);
}

TEST_F(CustomerTest, ASaveInMidScanIsScannedAfresh) {
    Customer& first = Bring(Record(2, WantToPay));
    ASSERT_TRUE(Reaches(first, ReadyToPay));
    first.GetItemInBagList()[0]->m_InteractableScanItem->OnMouseButtonUp();
    // A copy, taken while one of two packs is scanned. It has to be made before the customer is
    // deactivated, as the same object may come back below.
    const CustomerSaveData record = first.GetCustomerSaveData();
    EXPECT_EQ(record.totalScannedItemCost, 2.5f);
    // Frees the counter first, since the restored customer has to queue there anew.
    first.m_CurrentQueueCashierCounter->ForceResetCounter();
    first.DeactivateCustomer();
    EXPECT_FALSE(first.m_CurrentQueueCashierCounter);

    Customer& again = Bring(record);
    ASSERT_TRUE(Reaches(again, ReadyToPay));
    ScanAll(again);
    // Both packs are scanned again. Had the saved 2.50 been kept, the sum would be 7.50.
    EXPECT_EQ(again.m_TotalScannedItemCost, 5);
}

TEST_F(CustomerTest, AShelfThatVanishesMidTakeDoesNotEndTheShopping) {
    Shelf& shelf = PlaceStockedShelf();
    Customer& customer = Bring(Record(0));
    ASSERT_TRUE(Reaches(customer, TakingItemFromShelf));
    // The customer is in the middle of taking packs here, so it has to let go of the shelf and
    // return to Idle instead of waiting for it.
    shelf.OnDestroyed();
    ASSERT_TRUE(Reaches(customer, Idle));

    // A new shelf shows that the customer has not got stuck: it goes on shopping and ends up in
    // the queue with something in its bag.
    PlaceStockedShelf();
    ASSERT_TRUE(Reaches(customer, QueuingToPay));
    EXPECT_FALSE(customer.GetItemInBagList().empty());
}

TEST_F(CustomerTest, ALoadBringsBackEveryoneAndCountsThemOnce) {
    std::vector<CustomerSaveData> records(50, Record(1, WantToBuyItem));
    // One record claims to be counted already and the others do not. The counter must come out
    // right for both kinds.
    records[0].hasUpdatedCustomerCount = true;
    Load(records);
    Step();
    // Saves right after the load and again a little later. Neither save may lose someone who is
    // still being brought back, or store anyone twice.
    Manager().SaveCustomerData();
    StepSeconds(0.1f);
    Manager().SaveCustomerData();

    EXPECT_EQ(CPlayerData::m_CustomerSaveDataList.size(), 50u);
    EXPECT_EQ(Manager().GetCustomerList().back()->m_CurrentState, Idle);
    for (Customer* customer : Manager().GetCustomerList()) customer->DeactivateCustomer();
    // Each one leaving lowers the count by one, so it reaches zero only if everybody was counted
    // exactly once.
    EXPECT_EQ(Manager().m_TotalCurrentCustomerCount, 0);
}

TEST_F(CustomerTest, AFairlyPricedCardIsBaggedSavedAndSold) {
    {
        const BuildScope scope;
        scenes::BuildCardArt(Node::Create("CardArt"));
        scenes::BuildCardPool(Node::Create("Cards"));
    }
    // Draws the market prices that the customers compare the card's price with.
    RestockManager::Init();
    const CardData card{.monsterType = InventoryBase::GetShownMonsterList(ECardExpansionType::Dedazive).front()};
    auto& shelf = Place<CardShelf>(EObjectType::CardShelf, {2, 0, 7});
    shelf.LoadCardCompartment({card});
    // Sends in up to 30 customers, since a single one may decline by chance, and returns the first
    // with a card in the bag, or null. Those without one go back to the pool before the next
    // visit.
    const auto buysAt = [&](float price) -> Customer* {
        CPlayerData::SetCardPrice(card, price);
        for (int visit = 0; visit < 30; ++visit) {
            Customer& customer = Bring(Record(0));
            customer.ThinkWantToBuyCard();
            StepSeconds(5);
            if (!customer.GetCardInBagList().empty()) return &customer;
            customer.DeactivateCustomer();
        }
        return nullptr;
    };
    // A price of 0 does not mean a gift: nobody takes the card. Both refusals also have to leave
    // it on the shelf for the third attempt.
    EXPECT_FALSE(buysAt(0));
    EXPECT_FALSE(buysAt(90));
    Customer* buyer = buysAt(0.05f);
    ASSERT_TRUE(buyer);
    EXPECT_FALSE(shelf.HasCardOnShelf());

    CustomerSaveData record = buyer->GetCustomerSaveData();
    record.currentState = WantToPay;
    // The buyer may have reached the queue within the 5 seconds, and then its place at the counter
    // has to be freed.
    if (buyer->m_CurrentQueueCashierCounter) buyer->m_CurrentQueueCashierCounter->ForceResetCounter();
    buyer->DeactivateCustomer();
    Customer& again = Bring(record);
    ASSERT_TRUE(Reaches(again, ReadyToPay));
    StepSeconds(5);
    InteractableCard3d& onCounter = *again.GetCardInBagList().at(0);
    // The card has to lie on the counter top and not where the bag was.
    EXPECT_NEAR(onCounter.GetNode().Position().y, 1.03f, 0.05f);
    EXPECT_EQ(onCounter.GetCardData().monsterType, card.monsterType);

    onCounter.OnMouseButtonUp();
    again.OnCashTaken(false);
    again.CounterGiveChangeCompleted();
    EXPECT_EQ(Report().cardAmountSold, 1);
    EXPECT_EQ(Report().totalCardEarning, 0.05f);
}

TEST_F(CustomerTest, ACardShelfThatVanishesMidTakeDoesNotEndTheTaking) {
    {
        const BuildScope scope;
        scenes::BuildCardArt(Node::Create("CardArt"));
        scenes::BuildCardPool(Node::Create("Cards"));
    }
    Customer& customer = Bring(Record(0));
    // The same customer goes twice. The second round shows that nothing left over from the first
    // shelf blocks it.
    for (int visit = 0; visit < 2; ++visit) {
        auto& shelf = Place<CardShelf>(EObjectType::CardShelf, {2, 0, 7});
        shelf.LoadCardCompartment({CardData{.monsterType = EMonsterType::PiggyA}});
        customer.ThinkWantToBuyCard();
        ASSERT_TRUE(Reaches(customer, TakingItemFromCardShelf));
        // Half a second into the taking, so the shelf goes while the card is on its way and not
        // before.
        StepSeconds(0.5f);
        EXPECT_EQ(customer.m_CurrentState, TakingItemFromCardShelf);
        shelf.OnDestroyed();
        ASSERT_TRUE(Reaches(customer, Idle));
    }
}

TEST_F(CustomerTest, SavedTablePlayersOutlastTheOpeningCrowdAndPayByTheHour) {
    auto& table = Place<InteractablePlayTable>(EObjectType::PlayTable, {2, 0, 7});
    PlayTableSaveData record;
    record.hasStartPlay = true;
    record.isSeatOccupied = {true, true};
    record.playTableFee = {2, 2};
    // Two seconds of play are left. The steps of 1 and 1.5 s below run past the end, with the
    // checks on the seated players in between.
    record.currentPlayTime = 118;
    record.currentPlayTimeMax = 120;
    // The table gets its players before the load event is queued, so the opening crowd comes on
    // top of them and must not use them up.
    table.LoadData(record);
    Load({});
    StepSeconds(1);

    const auto& pool = Manager().GetCustomerList();
    EXPECT_EQ(std::ranges::count_if(pool, &Customer::IsSeated), 2);
    // The seated players have to be part of the manager's count, just like those who walk in.
    EXPECT_EQ(std::ranges::count_if(pool, &Customer::IsActive), Manager().m_TotalCurrentCustomerCount);

    StepSeconds(1.5f);
    EXPECT_EQ(Report().customerPlayed, 2);
    // Two players at a fee of 2 for 120 minutes, which are two hours: 2 * 2 * 2 = 8.
    EXPECT_NEAR(Report().totalPlayTableEarning, 8, 0.01f);
    EXPECT_EQ(Manager().m_PlayTableSitdownCustomerCount, 0);
}

TEST_F(CustomerTest, WhoeverWaitedForASeatFreesTheWaitingSlot) {
    auto& table = Place<InteractablePlayTable>(EObjectType::PlayTable, {2, 0, 7});
    for (int seat : {0, 1}) {
        Customer& player = *Manager().GetNewCustomer(false);
        // Seats both players by hand and reports their arrival, so the table is full before anyone
        // else asks for a seat.
        player.InstantSnapToPlayTable(&table, seat, false);
        table.CustomerHasReached(&player, seat);
    }
    Customer* waiter = nullptr;
    // Wanting to play does not always lead to the queue, so twenty try and one of them is enough.
    for (int i = 0; i < 20; ++i) Bring(Record(0)).ThinkWantToPlayTable();
    for (int frame = 0; frame < 600 && !waiter; ++frame) {
        Step();
        for (Customer* each : Manager().GetCustomerList())
            waiter = each->m_CurrentState == QueueingPlayTable ? each : waiter;
    }
    ASSERT_TRUE(waiter);
    // Remembered now, because the customer may drop its seat index when it gives up.
    const int seat = waiter->m_CurrentPlayTableSeatIndex;
    EXPECT_FALSE(table.IsQueueEmpty(seat));

    // Closing the shop sends the waiting customer away, and the slot has to be freed for the next
    // one.
    CPlayerData::m_IsShopOpen = false;
    ASSERT_TRUE(Reaches(*waiter, ShopNotOpen));
    EXPECT_TRUE(table.IsQueueEmpty(seat));
}

TEST_F(CustomerTest, AnOutrageousFeeIsRefused) {
    auto& table = Place<InteractablePlayTable>(EObjectType::PlayTable, {2, 0, 7});
    // Sets the market fee of each format to 2, so that 50 is 25 times the usual, whichever format
    // is being played.
    CPlayerData::m_GeneratedGameEventPriceList.assign(CPlayerData::m_SetGameEventPriceList.size(), 2);
    PriceChangeManager::SetGameEventPrice(CPlayerData::m_GameEventFormat, 50);
    Customer& customer = Bring(Record(0));
    customer.ThinkWantToPlayTable();
    ASSERT_TRUE(Reaches(customer, Idle));
    EXPECT_TRUE(customer.m_IsAngry);
    EXPECT_EQ(table.GetCurrentPlayerCount(), 0);
}

TEST_F(CustomerTest, SomeoneShutInLeavesWhenTheWayIsClearAndIsBookedOnce) {
    Node& wall = Node::Create("Wall");
    wall.SetPosition({0, 0, 3});
    // At 80 the cut is wider than the floor, which runs from -30 to 30, so there is no way round
    // it from z 5 to the other side.
    wall.Add<NavCut>(Vec3(80, 2, 0.5f), Vec3(0, 1, 0));
    Customer& customer = Bring(Record(0));
    customer.ExitShop();
    // Without a way out the customer gives up and stays inside instead of vanishing or walking
    // through the wall.
    ASSERT_TRUE(Reaches(customer, Idle));
    EXPECT_TRUE(customer.IsInsideShop());

    wall.Destroy();
    customer.ExitShop();
    for (int frame = 0; frame < 60 * 90 && customer.IsActive(); ++frame) Step();
    EXPECT_FALSE(customer.IsActive());
    // ExitShop ran twice, but the failed attempt must not have been booked as well.
    EXPECT_EQ(Report().customerDisatisfied, 1);
    EXPECT_EQ(Manager().m_TotalCurrentCustomerCount, 0);
}

TEST_F(CustomerTest, SmellDrivesOffThoseNearbyUntilItIsSprayedAway) {
    Customer& smelly = Bring(Record(0));
    smelly.SetSmelly();
    Customer& other = Bring(Record(0));
    // Leaving is a matter of chance, so one check proves nothing. A hundred tries make a miss
    // within range very unlikely.
    const auto isDrivenOffAt = [&](float x) {
        other.GetNode().SetPosition({x, 0, 5});
        for (int i = 0; i < 100; ++i) {
            if (other.StenchLeaveCheck()) return true;
        }
        return false;
    };
    // The smelly customer stands at x 0, so the two distances lie just beyond and just within a
    // reach of 3.
    EXPECT_FALSE(isDrivenOffAt(3.1f));
    EXPECT_TRUE(isDrivenOffAt(2.9f));
    EXPECT_EQ(other.m_CurrentState, ExitingShop);

    // Misses by 0.1, so even a strength of 10 does nothing.
    smelly.DeodorantSprayCheck({2.6f, 0, 5}, 2.5f, 10);
    // Hits in spite of the height of 9, as only the distance along the floor counts, but 9 is not
    // yet enough to clean.
    smelly.DeodorantSprayCheck({2.4f, 9, 5}, 2.5f, 9);
    EXPECT_TRUE(smelly.IsSmelly());
    // These add to the 9 from before. The second spray is more than needed and must not book
    // another cleaned customer.
    for (int i = 0; i < 2; ++i) smelly.DeodorantSprayCheck({0, 0, 5}, 2.5f, 1);
    EXPECT_EQ(Report().smellyCustomerCleaned, 1);
    EXPECT_TRUE(smelly.m_CleanFX->IsActive());
    EXPECT_FALSE(isDrivenOffAt(1));
}

TEST_F(CustomerTest, EachVisitBringsOneOutfitOfMany) {
    std::set<const Node*> worn;
    for (int visit = 0; visit < 10; ++visit) {
        Customer& customer = *Manager().GetNewCustomer(false);
        // A copy, so dropping the inactive outfits below leaves the customizer's own list alone.
        auto outfits = customer.GetNode().GetInChildren<RandomCustomizer>()->Outfits;
        std::erase_if(outfits, [](const Node* outfit) { return !outfit->IsActive(); });
        ASSERT_EQ(outfits.size(), 1u);
        worn.insert(outfits[0]);
        customer.DeactivateCustomer();
    }
    // More than two different outfits in ten visits show that the choice is made anew and is not
    // fixed.
    EXPECT_GT(worn.size(), 2u);
}

}  // namespace
