/*
 * Checks the passage between the live player data and the record that is saved, in both
 * directions. The fixture fills a record from the player data, a test spoils some of its fields,
 * and applying it must either repair them or refuse the record. Applying writes to static player
 * data and leaves the record as it was, so a test can change the same record further and apply it
 * again. The last test compares two loaded records to decide which of them is newer.
 */
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "game/frame/GameInstance.h"
#include "game/management/RestockManager.h"
#include "game/npc/CustomerManager.h"
#include "game/persistence/CSaveLoad.h"
#include "game/persistence/CardFamilies.h"
#include "game/shop/ShelfManager.h"
#include "game/shop/WarehouseShelf.h"
#include "tests/game/persistence/PlayerDataTest.h"
#include "tests/support/FilledRecord.h"

namespace {

using Player = CPlayerData;

// Every test starts with a complete record, so whatever it then spoils is the only thing wrong
// with it. The loading error is a static flag and would otherwise carry over from the test that
// sets it.
class GameDataTest : public PlayerDataTest {
protected:
    GameDataTest() { m_Game.CopyFromPlayerData(); }
    ~GameDataTest() override { GameInstance::m_HasLoadingError = false; }

    CGameData m_Game;
};

// Copying advances the save counter. At 999,999,999 it starts again at 0 and the cycle goes from 4
// to 5, so that a later save still compares as newer.
TEST_F(GameDataTest, ASaveCopiesEveryFieldAndWrapsItsCounter) {
    Player::m_SaveIndex = 999'999'999;
    Player::m_SaveCycle = 4;
    m_Game.CopyFromPlayerData();
    EXPECT_EQ(m_Game.m_DebugDataCount, 98);
    EXPECT_EQ(m_Game.m_SaveIndex, 0);
    EXPECT_EQ(m_Game.m_SaveCycle, 5);
}

TEST_F(GameDataTest, ANewGameKeepsNothingOfTheLoadedOne) {
    const CGameData played = FilledRecord<CGameData>();
    ASSERT_TRUE(played.ApplyToPlayerData());
    // Shows that the played game really arrived; without this the comparison at the end could pass
    // with nothing having been replaced.
    EXPECT_EQ(Player::m_PlayerName, played.m_PlayerName);

    // These belong to the installation rather than to a game.
    Player::m_CloudSaveCountdown = m_Game.m_CloudSaveCountdown;
    Player::m_MusicVolumeDecrease = m_Game.m_MusicVolumeDecrease;
    Player::m_SoundVolumeDecrease = m_Game.m_SoundVolumeDecrease;
    Player::m_DebugString = m_Game.m_DebugString;
    Player::m_DebugString2 = m_Game.m_DebugString2;
    Player::CreateDefaultData();
    CGameData restarted;
    restarted.CopyFromPlayerData();
    // The counter and the exit time may differ between two copies of equal games, so both are
    // evened out before the records are compared as a whole.
    restarted.MatchSaveIndex(m_Game);
    restarted.m_LastLocalExitTime = m_Game.m_LastLocalExitTime;
    EXPECT_TRUE(restarted == m_Game);
}

// A short list keeps the entries it has and gets the missing ones added, so code that indexes by
// item, card or worker finds an entry. The lengths differ by list: one hired worker becomes a list
// of 100, and 1500 cards become 2000.
TEST_F(GameDataTest, ShortListsAreExtendedAndThenPadded) {
    m_Game.m_CurrentTotalItemCountList.clear();
    m_Game.m_SetItemPriceList.clear();
    m_Game.m_IsItemLicenseUnlocked.resize(10);
    m_Game.m_CardCollectedList.assign(1500, 1);
    m_Game.m_GenCardMarketPriceListGhost.clear();
    m_Game.m_CardPriceSetListRazAve.clear();
    m_Game.m_IsWorkerHired = {true};
    m_Game.m_SetGameEventPriceList = {7};
    m_Game.m_CollectionSortingMethodIndexList = {1, 99};
    ASSERT_TRUE(m_Game.ApplyToPlayerData());

    EXPECT_EQ(Player::m_SetItemPriceList.size(), 600u);
    EXPECT_EQ(Player::m_IsItemLicenseUnlocked.size(), 510u);
    EXPECT_EQ(Player::m_CardCollectedList.size(), 2000u);
    EXPECT_EQ(Player::m_CardCollectedListDestiny.size(), 2100u);
    EXPECT_EQ(Player::m_IsWorkerHired.size(), 100u);
    EXPECT_EQ(Player::m_SetGameEventPriceList.size(), 100u);
    // The 99 is no sorting method and becomes 2, the same value that fills the missing places; the
    // valid 1 stays.
    EXPECT_EQ(Player::m_CollectionSortingMethodIndexList, (std::vector{1, 2, 2, 2, 2, 2}));
    // Each family needs both a market price and a set price for its cards, so the shorter of the
    // two lists decides.
    for (const CardFamily& family : CardFamilies()) {
        EXPECT_GE(std::min(family.markets.size(), family.setPrices.size()), 2000u);
    }

    // The item lists follow the length of the item count list. The price list in the record is
    // still empty: it came out with 600 entries when the counts were empty too, and comes out with
    // 500 now that there are 500 counts.
    m_Game.m_CurrentTotalItemCountList.resize(500);
    m_Game.m_ItemPricePercentPastChangeList.resize(3);
    ASSERT_TRUE(m_Game.ApplyToPlayerData());
    EXPECT_EQ(Player::m_SetItemPriceList.size(), 500u);
    EXPECT_EQ(Player::m_ItemPricePercentPastChangeList.size(), 500u);
}

// One bad value must not cost the player the whole save. A bad choice falls back to a default and
// a bad count to 0, while a bad entry in a list is either dropped or blanked, depending on whether
// the places of the others matter.
TEST_F(GameDataTest, ValuesOutOfRangeAreRepairedAndTheRestIsKept) {
    const CardData card{.monsterType = EMonsterType::Bear};
    // Neither this monster type nor the item type below exists in the game; they stand beside
    // valid entries to show that those survive.
    const CardData noCard{.monsterType = EMonsterType(500)};
    const auto noItem = EItemType(84);
    m_Game.m_GameEventFormat = EGameEventFormat(12);
    m_Game.m_WorkbenchCardExpansionType = ECardExpansionType(-7);
    m_Game.m_UnlockRoomCount = -1;
    m_Game.m_TutorialIndex = -1;
    m_Game.m_PlayerName = "Corner Cards";
    m_Game.m_LightTimeData = LightTimeData{.m_SkyboxIndex = 9};
    m_Game.m_HoldItemTypeList = {noItem, EItemType::Deodorant};
    m_Game.m_HoldCardDataList = {noCard, card};
    m_Game.m_ShelfSaveDataList->emplace_back().itemTypeAmountList = {{noItem, 3}, {EItemType::Deodorant, 4}};
    m_Game.m_CardShelfSaveDataList->emplace_back().cardDataList = {noCard, card};
    m_Game.m_CustomerSaveDataList->push_back({.currentState = ECustomerState(77),
                                              .itemInBagList = {noItem, EItemType::Deodorant},
                                              .itemInBagPriceList = {1, 2},
                                              .cardInBagList = {card}});
    ASSERT_TRUE(m_Game.ApplyToPlayerData());

    EXPECT_EQ(Player::m_GameEventFormat, EGameEventFormat::Standard);
    EXPECT_EQ(Player::m_WorkbenchCardExpansionType, ECardExpansionType::Dedazive);
    EXPECT_EQ(Player::m_UnlockRoomCount, 0);
    EXPECT_EQ(Player::m_TutorialIndex, 1) << "a named shop does not go back to its naming";
    // The light data is dropped as a whole when its skybox index is out of range.
    EXPECT_FALSE(Player::m_LightTimeData);
    // What the player holds is a plain list, so the bad entry just goes and the list gets shorter.
    EXPECT_EQ(Player::m_HoldItemTypeList, std::vector{EItemType::Deodorant});
    EXPECT_EQ(Player::m_HoldCardDataList, std::vector{card});
    // On a shelf the place in the list matters: the bad entry becomes an empty one, so the
    // deodorant stays second. The amount of 3 goes with it.
    EXPECT_EQ(Player::m_ShelfSaveDataList[0].itemTypeAmountList,
              (std::vector<ItemTypeAmount>{{}, {EItemType::Deodorant, 4}}));
    EXPECT_EQ(Player::m_CardShelfSaveDataList[0].cardDataList, (std::vector<std::optional<CardData>>{{}, card}));
    const CustomerSaveData& customer = Player::m_CustomerSaveDataList[0];
    EXPECT_EQ(customer.currentState, ECustomerState::Idle);
    // The bad item had the price 1, which must go with it. Were only the item dropped, the
    // deodorant would be sold for 1 instead of 2.
    EXPECT_EQ(customer.itemInBagPriceList, std::vector{2.f});
    EXPECT_TRUE(customer.cardInBagList.empty());
}

// Two kinds of box have separate limits: loose ones share one for the floor, while stored ones are
// limited by the two racks, 24 for each. Each cut gives one sentence in the log.
TEST_F(GameDataTest, EachListIsCutToWhatTheShopCanHoldAndTheLogSaysWhat) {
    std::vector<std::string> logged;
    Log::SetObserver([&](Log::Level, std::string_view line) { logged.emplace_back(line); });
    PackageBoxItemaveData loose{{EItemType::Deodorant, 4}}, stored = loose;
    stored.isStored = true;
    m_Game.m_CurrentDay = 40;
    m_Game.m_WarehouseShelfSaveDataList->resize(2);
    m_Game.m_PackageBoxItemSaveDataList->assign(20000, loose);
    // The stored boxes start at index 3, between loose ones, so that a cut which sorted the boxes
    // by kind would be noticed.
    m_Game.m_PackageBoxItemSaveDataList->insert(m_Game.m_PackageBoxItemSaveDataList->begin() + 3, 100, stored);
    m_Game.m_ShelfSaveDataList->resize(ShelfManager::kMostFurniture + 1);
    // Exactly at the limit: nothing may be cut, and no sentence about customers may appear in the
    // log.
    m_Game.m_CustomerSaveDataList->resize(CustomerManager::kMostCustomers);
    m_Game.m_BillList->resize(50);
    // One report more than the 40 days that have passed. Here the earliest goes rather than the
    // last, and the mark of 7 on the newest report shows it.
    m_Game.m_GameReportDataCollectPastList->resize(41);
    m_Game.m_GameReportDataCollectPastList->back().customerVisited = 7;
    ASSERT_TRUE(m_Game.ApplyToPlayerData());
    // The observer writes to a local list, so it has to be taken away before that list is gone.
    Log::SetObserver({});

    const auto& boxes = Player::m_PackageBoxItemSaveDataList;
    EXPECT_EQ(std::ranges::count(boxes, false, &PackageBoxItemaveData::isStored), RestockManager::kMostPiledBoxes);
    EXPECT_EQ(std::ranges::count(boxes, true, &PackageBoxItemaveData::isStored), 2 * WarehouseShelf::kMostBoxes);
    EXPECT_TRUE(boxes[3].isStored) << "the first of each kind are kept, in their order";
    EXPECT_EQ(Count(Player::m_ShelfSaveDataList), ShelfManager::kMostFurniture);
    EXPECT_EQ(Count(Player::m_CustomerSaveDataList), CustomerManager::kMostCustomers);
    EXPECT_EQ(Count(Player::m_BillList), 4);
    EXPECT_EQ(Count(Player::m_GameReportDataCollectPastList), 40);
    EXPECT_EQ(Player::m_GameReportDataCollectPastList.back().customerVisited, 7) << "the latest day is kept";
    const std::vector<std::string> sentences{
        "The save lists 6081 shelves, but the shop can hold only 6080, so the rest were left out",
        fmt::format("The save lists 20000 loose boxes, but the shop can hold only {}, so the rest were left out",
                    RestockManager::kMostPiledBoxes),
        "The save lists 100 boxes on racks, but the shop can hold only 48, so the rest were left out",
        "The save lists 50 bills, but the shop can hold only 4, so the rest were left out",
        "The save lists 41 past days' reports, but only 40 days have passed, so the earliest were left out"};
    // Comparing the whole list also fixes the order of the sentences and rules out any others.
    EXPECT_EQ(logged, sentences);
}

// A missing list is not the same as an empty one: it cannot be repaired, so the load is refused
// and the flag stays set for the caller to see.
TEST_F(GameDataTest, ARecordWithoutALayoutLeavesTheLoadingErrorSet) {
    m_Game.m_ShelfSaveDataList.reset();
    ExpectErrors(1);
    EXPECT_FALSE(CGameData::instance.PropagateLoadData(m_Game));
    EXPECT_TRUE(GameInstance::m_HasLoadingError);
}

TEST_F(GameDataTest, TheOnlineCopyIsNewerByCycleThenIndexOrWhenItIsAnotherAccount) {
    // Each call puts a new online copy in the static backup record, which the comparison reads
    // together with the local game.
    const auto isNewer = [](int cycle, int index, const char* account) {
        CSaveLoad::m_SavedGameBackup =
            CGameData{.m_SaveIndex = index, .m_SaveCycle = cycle, .m_LastLoginAccountID = account};
        return CGameData::IsCloudVersionNewerThanLocal();
    };
    // The local game stands at cycle 1, index 5. An online copy at cycle 0, index 9 is older
    // despite its higher index, and one at cycle 2, index 0 is newer despite its lower one.
    // Another account's copy counts as newer even at 0 and 0.
    CSaveLoad::m_SavedGame = CGameData{.m_SaveIndex = 5, .m_SaveCycle = 1};
    EXPECT_FALSE(isNewer(1, 5, " "));
    EXPECT_FALSE(isNewer(0, 9, ""));
    EXPECT_TRUE(isNewer(2, 0, ""));
    EXPECT_TRUE(isNewer(0, 0, "other"));
    // With no online copy there is nothing newer to load.
    CSaveLoad::m_SavedGameBackup.reset();
    EXPECT_FALSE(CGameData::IsCloudVersionNewerThanLocal());
}

}  // namespace
