/*
 * Tests the play table's rules for seats, time and fees. Most tests build a saved record, load it
 * into a placed table, which seats customers from the manager's pool, and then end the game by
 * lifting the table or by a day event. Results are read from the table, from the number of seated
 * customers and from the day's report. The last test needs no customers and checks which standing
 * points are free.
 */
#include "game/cards/InteractablePlayTable.h"

#include "engine/nav/NavSurface.h"
#include "game/frame/Events.h"
#include "game/npc/Customer.h"
#include "game/npc/CustomerManager.h"
#include "scenes/shop/Customers.h"
#include "tests/support/ShopFloorTest.h"

namespace {

class PlayTableTest : public ShopFloorTest {
protected:
    PlayTableTest() {
        {
            const BuildScope scope;
            Node& root = Node::Create("People");
            root.Add<NavSurface>(Vec2(-30, -5), Vec2(30, 14), Layers::Mask({"Ground"}));
            scenes::BuildCustomers(root);
        }
        CustomerManager::Find()->m_IsPausing = true;
        Step();
    }

    // The stored player count of 7 fits none of the records, so the counts the tests expect can
    // come only from the seats.
    static PlayTableSaveData Game(std::vector<bool> seats, bool hasStarted = true, std::vector<float> fees = {6, 3}) {
        PlayTableSaveData record;
        record.hasStartPlay = hasStarted;
        record.isSeatOccupied = std::move(seats);
        record.playTableFee = std::move(fees);
        record.currentPlayerCount = 7;
        record.currentPlayTime = 60;
        record.currentPlayTimeMax = 160;
        return record;
    }

    static int Seated() {
        return int(std::ranges::count_if(CustomerManager::Find()->GetCustomerList(), &Customer::IsSeated));
    }
    static const GameReportDataCollect& Report() { return CPlayerData::m_GameReportDataCollect; }
    bool ShowsProps() const { return m_Table.m_TableGameItemSetList[1]->GetNode().IsActive(); }

    InteractablePlayTable& m_Table = Place<InteractablePlayTable>(EObjectType::PlayTable, {2, 0, 7});
};

// The table has two seats, and further entries in a record are ignored. A game resumes, with its
// time, only if it had started and both seats are filled; two seated players whose game had not
// started begin at 0. An empty seat has no fee, and a fee list shorter than the seats gives 0 for
// both.
TEST_F(PlayTableTest, ASavedGameResumesOnlyWithEverySeatFilled) {
    const struct {
        PlayTableSaveData record;
        int players;
        float time;
        std::vector<float> fees;
    } cases[] = {
        {Game({true, true}), 2, 60, {6, 3}},
        {Game({true, true, true, true}, true, {6}), 2, 60, {0, 0}},
        {Game({true, true}, false), 2, 0, {6, 3}},
        {Game({false, true}), 1, 0, {0, 3}},
        {Game({true}), 1, 0, {6, 0}},
        {Game({}), 0, 0, {0, 0}},
    };
    for (const auto& [record, players, time, fees] : cases) {
        m_Table.LoadData(record);
        EXPECT_EQ(m_Table.GetCurrentPlayerCount(), players);
        EXPECT_EQ(Seated(), players);
        EXPECT_EQ(m_Table.GetHasStartPlay(), players == 2);
        EXPECT_EQ(ShowsProps(), players == 2);
        EXPECT_EQ(m_Table.IsLookingForPlayer(true), players == 1);
        EXPECT_EQ(m_Table.GetCurrentPlayTime(), time);
        EXPECT_EQ(m_Table.GetPlayTableFee(), fees);
        // Empties the table, so the next row's seated count does not include these customers.
        m_Table.StopTableGame();
    }
}

TEST_F(PlayTableTest, ASeatThatThePoolCannotFillStaysFree) {
    Customer* last = nullptr;
    while (Customer* next = CustomerManager::Find()->GetNewCustomer(false)) last = next;
    // The loop has drained the pool, and this puts one customer back: enough for seat 0, while
    // seat 1 stays empty.
    last->DeactivateCustomer();
    m_Table.LoadData(Game({true, true}));
    EXPECT_FALSE(m_Table.GetHasStartPlay());
    EXPECT_EQ(m_Table.GetEmptySeatIndex(), 1);
}

TEST_F(PlayTableTest, LiftingItEndsTheGameFirstAndEachPaysTheirOwnFee) {
    m_Table.LoadData(Game({true}, false));
    m_Table.StartMoveObject();
    // A lone customer whose game never began does not count as having played.
    EXPECT_EQ(Report().customerPlayed, 0);

    m_Table.LoadData(Game({true, true}));
    m_Table.StartMoveObject();
    // The first lift only ends the game and leaves the table standing; a second one is needed to
    // pick it up. The record has 60 minutes played, so the hourly fees are due in full: 6 + 3 = 9.
    EXPECT_FALSE(m_Table.GetIsMovingObject());
    EXPECT_EQ(Seated(), 0);
    EXPECT_FALSE(ShowsProps());
    EXPECT_FLOAT_EQ(Report().totalPlayTableEarning, 9);

    m_Table.StartMoveObject();
    EXPECT_TRUE(m_Table.GetIsMovingObject());
}

TEST_F(PlayTableTest, EachFeeIsPaidToTheCent) {
    PlayTableSaveData record = Game({true, true}, true, {4, 1});
    record.currentPlayTime = 20;  // a third of an hour
    m_Table.LoadData(record);
    m_Table.StartMoveObject();
    // Each share is rounded by itself: 4 / 3 gives 1.33 and 1 / 3 gives 0.33, together 1.66.
    // Rounding the sum instead would give 1.67.
    EXPECT_EQ(Report().totalPlayTableEarning, 1.33f + 0.33f);
}

TEST_F(PlayTableTest, ClosingShortensAGameAndMorningClearsItUnpaid) {
    m_Table.LoadData(Game({true, true}));
    // Events are queued, so the table hears of them only during the steps that follow.
    CEventManager::QueueEvent(CEventPlayer_OnDayEnded());
    Step(2);
    // The shortened game still ends after the 60 minutes already played, but before its former end
    // at 160.
    EXPECT_GT(m_Table.GetCurrentPlayTimeMax(), 60);
    EXPECT_LT(m_Table.GetCurrentPlayTimeMax(), 160);

    CEventManager::QueueEvent(CEventPlayer_OnDayStarted());
    Step(5);
    EXPECT_EQ(Seated(), 0);
    EXPECT_EQ(m_Table.GetCurrentPlayerCount(), 0);
    EXPECT_EQ(Report().totalPlayTableEarning, 0);
}

TEST_F(PlayTableTest, ABlockedStandPointGivesWayToTheOther) {
    Node* a = m_Table.m_StandLocList[0];
    Node* b = m_Table.m_StandLocBList[0];
    m_Table.EvaluateValidStandLoc();
    EXPECT_EQ(m_Table.GetStandLoc(0, true), a);
    EXPECT_EQ(m_Table.GetStandLocB(0, true), b);

    Place<InteractableObject>(EObjectType::Trashbin, a->Position());
    // Blocked points are worked out only in this call, so it is repeated after each object is
    // placed. With true, GetStandLoc answers for the first point alone; with false it may fall
    // back on the second, and gives null once both are blocked.
    m_Table.EvaluateValidStandLoc();
    EXPECT_EQ(m_Table.GetStandLoc(0, true), nullptr);
    EXPECT_EQ(m_Table.GetStandLoc(0, false), b);

    Place<InteractableObject>(EObjectType::Trashbin, b->Position());
    m_Table.EvaluateValidStandLoc();
    EXPECT_EQ(m_Table.GetStandLoc(0, false), nullptr);
}

}  // namespace
