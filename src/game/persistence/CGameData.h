/*
 * Holds one saved game as plain data, with the operations that fill it from the running game,
 * apply it again and compare it with another. SaveGameData fills the record through
 * CopyFromPlayerData before it is written, and PropagateLoadData goes through ApplyToPlayerData,
 * which may refuse the record. An absent optional and an empty vector mean different things to a
 * load, and the treatment differs from group to group. A default-constructed record cannot be
 * loaded, because m_IsMainGame is false and the layout lists are absent.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/persistence/DateTime.h"
#include "game/persistence/SaveRecords.h"
#include "game/persistence/StateRecords.h"

// What the save-slot screen shows of a slot.
struct LoadSavedSlotData {
    // GetLoadSavedSlotData fills these members by position, so swapping level and daysPassed here
    // would still compile and show the wrong numbers. For an empty slot it returns these defaults.
    bool hasSaveData = false;
    std::string name;
    int level = 0;
    int daysPassed = 0;
    float moneyAmount = 0;
};

// The save record: a flat copy of CPlayerData's fields of the same names. A list is optional where a load tells an
// absent list from an empty one.
struct CGameData {
    static CGameData instance;  // every save goes through this record

    // Copies the player's state and writes it to the slot. False when the slot file was not written.
    bool SaveGameData(int saveSlotIndex);

    // Applies a record to the player's state, repairs it and rebuilds the shop. On failure the loading error stays
    // set, so that nothing is saved, and the game returns to the title.
    bool PropagateLoadData(const CGameData& gameData);

    static LoadSavedSlotData GetLoadSavedSlotData(const std::optional<CGameData>& gameData);
    // Takes over just the save index, the cycle and the account ID, which is what the cloud
    // comparison needs. An absent record changes nothing.
    void MatchSaveIndex(const std::optional<CGameData>& gameData);
    // Also true when the cloud record belongs to another account, whatever its save number. False
    // when there is no cloud record, or when the account matches and the numbers are equal.
    static bool IsCloudVersionNewerThanLocal();
    // Changes this record only. The player's level follows if the record is applied, while a
    // CopyFromPlayerData overwrites the 50 with the player's own level.
    void SetHighShopLevel() { m_ShopLevel = 50; }

    // The halves of a save and a load that touch neither files nor the scene.
    void CopyFromPlayerData();
    // False means that nothing was assigned, since the main-game flag and the four layout lists
    // are checked first. True says nothing yet about the shop, which PropagateLoadData rebuilds
    // afterwards.
    bool ApplyToPlayerData() const;

    // Runs from 0 to 999,999,999 and moves on with every CopyFromPlayerData. Together with
    // m_SaveCycle it tells which of two saves is the later one.
    int m_SaveIndex = 0;
    int m_SaveCycle = 0;
    // Copied from the player on a save but not handed back by a load. A failed PropagateLoadData
    // sets it on the record it was called on.
    bool m_CanCloudLoad = false;
    DateTime m_LastLocalExitTime;
    std::string m_LastLoginAccountID;
    // Stays absent if the player's state has none at the time of the save; loading such a record
    // keeps whatever the player already has.
    std::optional<LightTimeData> m_LightTimeData;
    EGameEventFormat m_GameEventFormat{};
    EGameEventFormat m_PendingGameEventFormat{};
    ECardExpansionType m_GameEventExpansionType{};
    ECardExpansionType m_PendingGameEventExpansionType{};
    GameReportDataCollect m_GameReportDataCollect;
    GameReportDataCollect m_GameReportDataCollectPermanent;
    std::optional<std::vector<GameReportDataCollect>> m_GameReportDataCollectPastList;
    // This list and the next three form the shop layout. If one of the four is absent the load is
    // refused, while an empty one is accepted.
    std::optional<std::vector<ShelfSaveData>> m_ShelfSaveDataList;
    std::optional<std::vector<WarehouseShelfSaveData>> m_WarehouseShelfSaveDataList;
    std::optional<std::vector<PackageBoxItemaveData>> m_PackageBoxItemSaveDataList;
    std::optional<std::vector<InteractableObjectSaveData>> m_InteractableObjectSaveDataList;
    // From here to m_HoldItemTypeList an absent list is no error: the load keeps the player's
    // present one. An empty list does replace it, and leaves the player with none.
    std::optional<std::vector<CardShelfSaveData>> m_CardShelfSaveDataList;
    std::optional<std::vector<PlayTableSaveData>> m_PlayTableSaveDataList;
    std::optional<std::vector<AutoCleanserSaveData>> m_AutoCleanserSaveDataList;
    std::optional<std::vector<CustomerSaveData>> m_CustomerSaveDataList;
    std::optional<std::vector<WorkerSaveData>> m_WorkerSaveDataList;
    std::optional<std::vector<TutorialData>> m_TutorialDataList;
    std::optional<std::vector<BillData>> m_BillList;
    std::optional<std::vector<CardData>> m_HoldCardDataList;
    std::optional<std::vector<EItemType>> m_HoldItemTypeList;
    bool m_IsShopOpen = false;
    bool m_IsShopOnceOpen = false;
    bool m_IsWarehouseDoorClosed = false;
    bool m_IsItemPriceGenerated = false;
    bool m_IsCardPriceGenerated = false;
    std::vector<int> m_CurrentTotalItemCountList;
    std::vector<float> m_SetItemPriceList;
    std::vector<float> m_AverageItemCostList;
    std::vector<float> m_GeneratedCostPriceList;
    std::vector<float> m_GeneratedMarketPriceList;
    std::vector<float> m_ItemPricePercentChangeList;
    // Not treated like the price lists around it: if it is empty, a load leaves the player's list
    // as it is instead of filling in zeros.
    std::vector<FloatList> m_ItemPricePercentPastChangeList;
    std::vector<float> m_SetGameEventPriceList;
    std::vector<float> m_GeneratedGameEventPriceList;
    std::vector<float> m_GameEventPricePercentChangeList;
    std::vector<int> m_StockSoldList;
    std::vector<int> m_CollectionCardPackCountList;
    std::vector<int> m_CardCollectedList;
    std::vector<int> m_CardCollectedListDestiny;
    std::vector<int> m_CardCollectedListGhost;
    std::vector<int> m_CardCollectedListGhostBlack;
    std::vector<int> m_CardCollectedListRuduvev;
    std::vector<int> m_CardCollectedListZededevOZU;
    std::vector<int> m_CardCollectedListRazAve;
    std::vector<bool> m_IsCardCollectedList;
    std::vector<bool> m_IsCardCollectedListDestiny;
    std::vector<bool> m_IsCardCollectedListGhost;
    std::vector<bool> m_IsCardCollectedListGhostBlack;
    std::vector<bool> m_IsCardCollectedListRuduvev;
    std::vector<bool> m_IsCardCollectedListZededevOZU;
    std::vector<bool> m_IsCardCollectedListRazAve;
    // If this list is empty, a load skips all fourteen card price lists, down to
    // m_GenCardMarketPriceListRazAve, whatever the others hold.
    std::vector<float> m_CardPriceSetList;
    std::vector<float> m_CardPriceSetListDestiny;
    std::vector<float> m_CardPriceSetListGhost;
    std::vector<float> m_CardPriceSetListGhostBlack;
    std::vector<float> m_CardPriceSetListRuduvev;
    std::vector<float> m_CardPriceSetListZededevOZU;
    std::vector<float> m_CardPriceSetListRazAve;
    std::vector<MarketPrice> m_GenCardMarketPriceList;
    std::vector<MarketPrice> m_GenCardMarketPriceListDestiny;
    std::vector<MarketPrice> m_GenCardMarketPriceListGhost;
    std::vector<MarketPrice> m_GenCardMarketPriceListGhostBlack;
    std::vector<MarketPrice> m_GenCardMarketPriceListRuduvev;
    std::vector<MarketPrice> m_GenCardMarketPriceListZededevOZU;
    std::vector<MarketPrice> m_GenCardMarketPriceListRazAve;
    std::vector<int> m_CollectionSortingMethodIndexList;
    std::vector<int> m_ChampionCardCollectedList;
    std::vector<bool> m_IsItemLicenseUnlocked;
    std::vector<bool> m_IsWorkerHired;
    std::vector<bool> m_IsAchievementUnlocked;
    std::string m_PlayerName;
    float m_CoinAmount = 0;
    int m_FamePoint = 0;
    int m_TotalFameAdd = 0;
    bool m_IsWarehouseRoomUnlocked = false;
    int m_UnlockRoomCount = 0;
    int m_UnlockWarehouseRoomCount = 0;
    int m_CurrentDay = 0;
    // Only what is left over towards the next level; the levels already gained have been paid for
    // out of it.
    int m_ShopExpPoint = 0;
    int m_ShopLevel = 0;
    int m_CloudSaveCountdown = 0;
    int m_TutorialIndex = 0;
    int m_TutorialSubgroupIndex = 0;
    int m_CustomerReviewCount = 0;
    float m_CustomerReviewScoreAverage = 0;
    bool m_HasFinishedTutorial = false;
    bool m_IsMainGame = false;
    bool m_HasGetGhostCard = false;
    float m_MusicVolumeDecrease = 0;
    float m_SoundVolumeDecrease = 0;
    int m_WorkbenchMinimumCardLimit = 0;
    float m_WorkbenchPriceLimit = 0;
    float m_WorkbenchPriceMinimum = 0;
    ERarity m_WorkbenchRarityLimit{};
    ECardExpansionType m_WorkbenchCardExpansionType{};
    std::string m_DebugString;
    std::string m_DebugString2;
    int m_DebugDataCount = 0;

    // This list and the ForEach lists in CGameData.cpp are kept by hand and do not follow from
    // each other: a new member that should travel between the player and the file has to be added
    // to both.
    SAVED_FIELDS(CGameData, m_SaveIndex, m_SaveCycle, m_CanCloudLoad, m_LastLocalExitTime, m_LastLoginAccountID,
                 m_LightTimeData, m_GameEventFormat, m_PendingGameEventFormat, m_GameEventExpansionType,
                 m_PendingGameEventExpansionType, m_GameReportDataCollect, m_GameReportDataCollectPermanent,
                 m_GameReportDataCollectPastList, m_ShelfSaveDataList, m_WarehouseShelfSaveDataList,
                 m_PackageBoxItemSaveDataList, m_InteractableObjectSaveDataList, m_CardShelfSaveDataList,
                 m_PlayTableSaveDataList, m_AutoCleanserSaveDataList, m_CustomerSaveDataList, m_WorkerSaveDataList,
                 m_TutorialDataList, m_BillList, m_HoldCardDataList, m_HoldItemTypeList, m_IsShopOpen, m_IsShopOnceOpen,
                 m_IsWarehouseDoorClosed, m_IsItemPriceGenerated, m_IsCardPriceGenerated, m_CurrentTotalItemCountList,
                 m_SetItemPriceList, m_AverageItemCostList, m_GeneratedCostPriceList, m_GeneratedMarketPriceList,
                 m_ItemPricePercentChangeList, m_ItemPricePercentPastChangeList, m_SetGameEventPriceList,
                 m_GeneratedGameEventPriceList, m_GameEventPricePercentChangeList, m_StockSoldList,
                 m_CollectionCardPackCountList, m_CardCollectedList, m_CardCollectedListDestiny,
                 m_CardCollectedListGhost, m_CardCollectedListGhostBlack, m_CardCollectedListRuduvev,
                 m_CardCollectedListZededevOZU, m_CardCollectedListRazAve, m_IsCardCollectedList,
                 m_IsCardCollectedListDestiny, m_IsCardCollectedListGhost, m_IsCardCollectedListGhostBlack,
                 m_IsCardCollectedListRuduvev, m_IsCardCollectedListZededevOZU, m_IsCardCollectedListRazAve,
                 m_CardPriceSetList, m_CardPriceSetListDestiny, m_CardPriceSetListGhost, m_CardPriceSetListGhostBlack,
                 m_CardPriceSetListRuduvev, m_CardPriceSetListZededevOZU, m_CardPriceSetListRazAve,
                 m_GenCardMarketPriceList, m_GenCardMarketPriceListDestiny, m_GenCardMarketPriceListGhost,
                 m_GenCardMarketPriceListGhostBlack, m_GenCardMarketPriceListRuduvev,
                 m_GenCardMarketPriceListZededevOZU, m_GenCardMarketPriceListRazAve, m_CollectionSortingMethodIndexList,
                 m_ChampionCardCollectedList, m_IsItemLicenseUnlocked, m_IsWorkerHired, m_IsAchievementUnlocked,
                 m_PlayerName, m_CoinAmount, m_FamePoint, m_TotalFameAdd, m_IsWarehouseRoomUnlocked, m_UnlockRoomCount,
                 m_UnlockWarehouseRoomCount, m_CurrentDay, m_ShopExpPoint, m_ShopLevel, m_CloudSaveCountdown,
                 m_TutorialIndex, m_TutorialSubgroupIndex, m_CustomerReviewCount, m_CustomerReviewScoreAverage,
                 m_HasFinishedTutorial, m_IsMainGame, m_HasGetGhostCard, m_MusicVolumeDecrease, m_SoundVolumeDecrease,
                 m_WorkbenchMinimumCardLimit, m_WorkbenchPriceLimit, m_WorkbenchPriceMinimum, m_WorkbenchRarityLimit,
                 m_WorkbenchCardExpansionType, m_DebugString, m_DebugString2, m_DebugDataCount)

private:
    // Defined in the .cpp, so it can be used only there. The free visitor templates reach it
    // through a lambda created inside a member function, which has access to private members.
    template <class Field, class Value>
    void SetLoadData(Field& data, const Value& loadData);
};
