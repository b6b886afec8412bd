/*
 * Loads saved tutorial totals into a scene that holds the task list, then checks which position
 * the player has reached and how many cards are visible. Load writes the position and totals to
 * static player data and announces the load, after which the tests add to the totals through
 * AddTaskValue and read the same statics back.
 */
#include "game/tutorial/TutorialManager.h"

#include "game/frame/CEventManager.h"
#include "game/frame/Events.h"
#include "game/persistence/CPlayerData.h"
#include "game/tutorial/TutorialSubGroup.h"
#include "scenes/screens/TaskList.h"
#include "tests/support/SceneTest.h"

namespace {

using enum ETutorialTaskCondition;

class TutorialManagerTest : public SceneTest {
protected:
    static void Load(std::vector<TutorialData> totals) {
        {
            const BuildScope scope;
            scenes::BuildTaskList(Node::Create("Scene"));
        }
        CPlayerData::m_TutorialIndex = 1;
        CPlayerData::m_TutorialDataList = std::move(totals);
        CEventManager::QueueEvent(CEventPlayer_GameDataFinishLoaded());
        Step(2);
    }

    static size_t CardsShown() { return FindActiveComponents<TutorialSubGroup>().size(); }
};

TEST_F(TutorialManagerTest, ShowsTheFirstUnfinishedCardAndSkipsThoseDoneEarly) {
    Load({{PickupBox, 2}, {PutItemOnShelf, 7}});
    EXPECT_EQ(CPlayerData::m_TutorialIndex, 1);
    // One restock ends the first card, and the position goes from 1 to 3 because the loaded totals
    // already meet the card between.
    TutorialManager::AddTaskValue(RestockItem, 1);
    EXPECT_EQ(CPlayerData::m_TutorialIndex, 3);
    TutorialManager::AddTaskValue(PutItemOnShelf, 1);
    // The eighth item ends the card at position 3, and taking it back lowers the total from 8 to 7
    // without moving the position back.
    TutorialManager::AddTaskValue(PutItemOnShelf, -1);
    EXPECT_EQ(CPlayerData::m_TutorialIndex, 4);
    EXPECT_EQ(CPlayerData::m_TutorialDataList[1].value, 7);
    EXPECT_EQ(CardsShown(), 1u);
}

TEST_F(TutorialManagerTest, TheLastCardLeavesItsPositionAndNoCard) {
    std::vector<TutorialData> totals;
    // With 49 of each condition, loading alone carries the position to 17, so the checkout that
    // follows has no card left to advance.
    for (const ETutorialTaskCondition condition : EnumValues<ETutorialTaskCondition>())
        totals.push_back({condition, 49});
    Load(totals);
    EXPECT_EQ(CPlayerData::m_TutorialIndex, 17);
    TutorialManager::AddTaskValue(CheckoutCustomer, 1);
    EXPECT_EQ(CPlayerData::m_TutorialIndex, 17);
    EXPECT_EQ(CardsShown(), 0u);
}

}  // namespace
