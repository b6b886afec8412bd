/*
 * Keeps a shop's progress in static fields that other code can read and change without holding an
 * object. Cards and goods are stored in parallel lists: a card is turned into a save index, a
 * product into its item type, and that number finds the count, the set price and the market data.
 * Lists that share an index must therefore keep the same order. Money, fame and experience take
 * another path, through events handled by the component. Both paths work on the same fields.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/frame/CSingleton.h"
#include "game/persistence/DateTime.h"
#include "game/persistence/SaveRecords.h"
#include "game/persistence/StateRecords.h"

// Declarations are enough here because the handlers take the events by reference. A source file
// that reads one needs the full definition.
struct CEventPlayer_AddCoin;
struct CEventPlayer_AddFame;
struct CEventPlayer_AddShopExp;
struct CEventPlayer_ChangeScene;
struct CEventPlayer_ReduceCoin;
struct CEventPlayer_SetCoin;
struct CEventPlayer_SetFame;
struct CEventPlayer_SetShopExp;

// The player's whole game state. The fields are static and outlive scenes; the component only builds the new-game
// state when the shop is created and applies the money, fame and experience events. An item type, card or index that
// has no entry reads as zero and is not written.
class CPlayerData : public CSingleton<CPlayerData> {
public:
    // List lengths of a new game. They are part of the save format.
    static constexpr int kItemListLength = 500;
    static constexpr int kShortListLength = 100;
    // Each card list gets this length, however many monsters there are. At 12 variants for a
    // monster that is room for 2100 / 12 = 175 monsters; Ghost, with 2 variants, has room for
    // 1050.
    static constexpr int kCardListLength = 2100;
    // Ghost counts once here. The card lists come in seven sets for six expansions because Ghost
    // is split into two halves.
    static constexpr int kSortedExpansionCount = 6;

    static void CreateDefaultData(bool isRebornReset = false);
    static void ResetData();

    // Level, rooms, bills, staff and name. The level is stored from 0 and shown from 1.
    static int GetExpRequiredToLevelUp();
    static int GetExpRequiredToLevelUpAtLevel(int shopLevel);
    static float GetUnlockShopRoomCost(int level);
    static float GetUnlockWarehouseRoomCost(int level);
    static BillData GetBill(EBillType billType);  // a copy; creates the bill when there is none
    static void UpdateBill(EBillType billType, int dueDayChange, float amountToPayChange);
    static void SetBill(EBillType billType, int dayPassed, float amountToPay);
    static bool GetIsWorkerHired(int index);
    static void SetIsWorkerHired(int index, bool isHired);
    // Hands out the field itself, so assigning to the result renames the player directly and sends
    // no event.
    static std::string& PlayerName() { return m_PlayerName; }
    static const std::string& GetPlayerName() { return m_PlayerName; }

    // Adds to one counter of both the day's and the all-time report: Book(&GameReportDataCollect::supplyCost, -cost).
    template <class T>
    static void Book(T GameReportDataCollect::*counter, std::type_identity_t<T> amount) {
        // T is deduced from the counter alone, because type_identity_t keeps the amount out of
        // deduction. For a float counter an amount of 5 is thus converted to 5.0f instead of
        // giving a second candidate for T. Changing both reports in one call keeps the day's
        // figures in step with the all-time ones.
        m_GameReportDataCollect.*counter += amount;
        m_GameReportDataCollectPermanent.*counter += amount;
    }

    // Goods (CPlayerDataItems.cpp).
    static float GetItemMarketPrice(EItemType itemType);
    static float GetItemMarketPriceCustomPercent(EItemType itemType, float percent);
    static float GetItemCost(EItemType itemType);
    static void SetItemPrice(EItemType itemType, float price);
    static float GetItemPrice(EItemType itemType, bool preventZero = false);
    static float GetAverageItemCost(EItemType itemType);
    static void SetAverageItemCost(EItemType itemType, float cost);
    static void UpdateAverageItemCost(EItemType itemType, int addItemCount, float unitCost);
    static void AddCurrentTotalItemCount(EItemType itemType, int amount);
    static int GetCurrentTotalItemCount(EItemType itemType);
    static void AddItemPricePercentChange(EItemType itemType, float percentChange);
    static void UpdateItemPricePercentChange();
    static bool GetIsItemLicenseUnlocked(int index);  // by position in the order catalogue, not by item type
    static void SetUnlockItemLicense(int index);

    // Cards (CPlayerDataCards.cpp). Every variant has a save index in the lists of its expansion.
    static int GetCardSaveIndex(const CardData& cardData);
    // Undoes GetCardSaveIndex. Outside Ghost, index 33 is position 33 / 12 = 2 in the monster
    // list, border 33 % 6 = 3, and foil because 33 % 12 = 9 is at least 6. isDestiny is not part
    // of the index and must be passed along, or the two halves of Ghost would be confused.
    static CardData GetCardData(int cardIndex, ECardExpansionType expansionType, bool isDestiny);
    static EMonsterType GetMonsterTypeFromCardSaveIndex(int index, ECardExpansionType expansionType);
    // Six borders with and without foil give 12, or 6 without foils; Ghost gives 2 and 1. Save
    // indexes are built on these numbers, so changing them would make existing saves point at
    // other cards.
    static int GetCardAmountPerMonsterType(ECardExpansionType expansionType, bool includeFoilCount = true);
    // Wraps around instead of failing: 7 becomes border 1, and a negative index becomes border 0.
    // Ghost gives FullArt whatever the index.
    static ECardBorderType GetCardBorderType(int borderTypeIndex, ECardExpansionType expansionType);
    static int GetCardCollectionDataCount() { return 2000; }
    static int GetSellAmountRequiredToCollectPack() { return 100; }

    // Also marks the card as collected. The functions that reduce or set a count leave that mark
    // alone, so it outlives the last copy.
    static void AddCard(const CardData& cardData, int addAmount);
    // The count is not held at zero, so ask HasEnoughCardAmount first when the player may own
    // fewer.
    static void ReduceCard(const CardData& cardData, int reduceAmount);
    static void ReduceCardUsingIndex(int index, ECardExpansionType expansionType, bool isDestiny, int reduceAmount);
    static void SetCard(const CardData& cardData, int amount);
    static int GetCardAmount(const CardData& cardData);
    // In the list lookups isDimensionCard and isDestiny mean the same: they choose the black half
    // of Ghost and are ignored for other expansions, Destiny included.
    static int GetCardAmountByIndex(int index, ECardExpansionType expansionType, bool isDimensionCard);
    // Points to the live list, or is null for an expansion without one. Writing through it skips
    // the mark that AddCard sets.
    static std::vector<int>* GetCardCollectedList(ECardExpansionType expansionType, bool isDimension);
    static std::vector<bool>* GetIsCardCollectedList(ECardExpansionType expansionType, bool isDimension);
    // Counts variants, not copies: entries of 3, 0 and 1 give 2.
    static int GetCardCollectedAmount(ECardExpansionType expansionType, bool isDimensionCard);
    static int GetTotalCardCollectedAmount();
    // Goes by the present count, not the collected mark, so it turns false again when the last
    // copy leaves.
    static bool IsCardUnlocked(ECardExpansionType expansionType, int index, bool isDimensionCard);
    static bool HasEnoughCardAmount(ECardExpansionType expansionType, int index, int amount, bool isDimensionCard);
    static float GetCardAlbumTotalValue(ECardExpansionType expansionType, bool isDimensionCard);

    static float GetCardPrice(const CardData& cardData);
    static float GetCardPriceUsingIndex(int index, ECardExpansionType expansionType, bool isDestiny);
    static void SetCardPrice(const CardData& cardData, float priceSet);
    static float GetCardMarketPrice(const CardData& cardData);
    static float GetCardMarketPrice(int index, ECardExpansionType expansionType, bool isDestiny);
    static float GetCardMarketPriceCustomPercent(int index, ECardExpansionType expansionType, bool isDestiny,
                                                 float percent);
    static float GetCardPricePercentChange(int cardIndex, ECardExpansionType expansionType, bool isDestiny);
    // Null for a card without an entry. Otherwise it points into the stored history, so do not
    // keep it across a reset or a resize of the market list.
    static const std::vector<float>* GetPastCardPricePercentChange(int cardIndex, ECardExpansionType expansionType,
                                                                   bool isDestiny);
    static float GetCardGeneratedMarketPrice(int cardIndex, ECardExpansionType expansionType, bool isDestiny);
    static void SetCardGeneratedMarketPrice(int cardIndex, ECardExpansionType expansionType, bool isDestiny,
                                            float price);
    static void AddCardPricePercentChange(int cardIndex, ECardExpansionType expansionType, bool isDestiny,
                                          float percentChange);
    static void UpdatePastCardPricePercentChange();

    static std::string GetCardBorderName(ECardBorderType cardBorder);
    static std::string GetFullCardTypeName(const CardData& cardData, bool ignoreRarity = false);
    static int GetCardFameAmount(const CardData& cardData);
    // Appends without looking for the type first, so a monster can be listed more than once.
    static void AddChampionCard(EMonsterType monsterType);
    // Shares the champion list, but accepts only types below EMonsterType::None.
    static void AddSpecialEventCard(EMonsterType monsterType);

    // Save bookkeeping.
    static inline int m_SaveIndex = 0;
    static inline int m_SaveCycle = 0;
    static inline std::string m_LastLoginAccountID;
    static inline bool m_CanCloudLoad = true;
    static inline bool m_IsMainGame = true;
    static inline DateTime m_LastLocalExitTime;
    static inline int m_CloudSaveCountdown = 0;
    static inline std::string m_DebugString;
    static inline std::string m_DebugString2;
    static inline float m_MusicVolumeDecrease = 0;
    static inline float m_SoundVolumeDecrease = 0;

    // Money and progress. Change money, fame and experience through the event bus.
    static inline float m_CoinAmount = 0;
    static inline int m_FamePoint = 0;
    static inline int m_TotalFameAdd = 0;
    static inline int m_ShopExpPoint = 0;
    static inline int m_ShopLevel = 0;
    static inline int m_CurrentDay = 0;

    // The shop.
    static inline std::string m_PlayerName;
    static inline bool m_IsShopOpen = false;
    static inline bool m_IsShopOnceOpen = false;  // opened today
    static inline bool m_IsWarehouseRoomUnlocked = false;
    static inline int m_UnlockRoomCount = 0;
    static inline int m_UnlockWarehouseRoomCount = 0;
    static inline ELevelName m_CurrentLevelName = ELevelName::Start;
    static inline std::optional<LightTimeData> m_LightTimeData;  // empty in a new game
    static inline std::vector<bool> m_IsWorkerHired;
    static inline std::vector<bool> m_IsAchievementUnlocked;
    static inline std::vector<BillData> m_BillList;

    // Reports.
    static inline GameReportDataCollect m_GameReportDataCollect;
    static inline GameReportDataCollect m_GameReportDataCollectPermanent;
    static inline std::vector<GameReportDataCollect> m_GameReportDataCollectPastList;

    // The task list.
    static inline int m_TutorialIndex = 0;
    static inline int m_TutorialSubgroupIndex = 0;
    static inline bool m_HasFinishedTutorial = false;
    static inline std::vector<TutorialData> m_TutorialDataList;

    // The hand, front first.
    static inline std::vector<EItemType> m_HoldItemTypeList;
    static inline std::vector<CardData> m_HoldCardDataList;

    // The workbench.
    static inline int m_WorkbenchMinimumCardLimit = 4;
    static inline float m_WorkbenchPriceLimit = 0.5f;
    static inline ERarity m_WorkbenchRarityLimit = ERarity::None;
    static inline ECardExpansionType m_WorkbenchCardExpansionType = ECardExpansionType::Dedazive;

    // Play-table events; the lists are indexed by EGameEventFormat.
    static inline EGameEventFormat m_GameEventFormat = EGameEventFormat::Standard;
    static inline EGameEventFormat m_PendingGameEventFormat = EGameEventFormat::None;
    static inline ECardExpansionType m_GameEventExpansionType = ECardExpansionType::Dedazive;
    static inline ECardExpansionType m_PendingGameEventExpansionType = ECardExpansionType::Dedazive;
    static inline std::vector<float> m_SetGameEventPriceList;
    static inline std::vector<float> m_GeneratedGameEventPriceList;
    static inline std::vector<float> m_GameEventPricePercentChangeList;

    // Goods; the lists are indexed by EItemType, except for the licences.
    static inline bool m_IsItemPriceGenerated = false;
    static inline std::vector<int> m_CurrentTotalItemCountList;
    static inline std::vector<float> m_SetItemPriceList;  // 0: not set
    static inline std::vector<float> m_AverageItemCostList;
    static inline std::vector<float> m_GeneratedCostPriceList;
    static inline std::vector<float> m_GeneratedMarketPriceList;
    static inline std::vector<float> m_ItemPricePercentChangeList;
    static inline std::vector<FloatList> m_ItemPricePercentPastChangeList;
    static inline std::vector<int> m_StockSoldList;
    static inline std::vector<bool> m_IsItemLicenseUnlocked;

    // Cards; the 28 lists are indexed by save index. Go through the functions above: Ghost's market lists are swapped.
    static inline bool m_IsCardPriceGenerated = false;
    // The position of a card's count is also that of its mark, set price and market data in the
    // lists below, so inserting, erasing or sorting in one list alone would mix up cards.
    static inline std::vector<int> m_CardCollectedList, m_CardCollectedListDestiny, m_CardCollectedListGhost,
        m_CardCollectedListGhostBlack, m_CardCollectedListRuduvev, m_CardCollectedListZededevOZU,
        m_CardCollectedListRazAve;
    // A vector<bool> packs its bits and gives no plain pointer to an element, so the marks are
    // reached by a checked index and not by pointer like the other three kinds.
    static inline std::vector<bool> m_IsCardCollectedList, m_IsCardCollectedListDestiny, m_IsCardCollectedListGhost,
        m_IsCardCollectedListGhostBlack, m_IsCardCollectedListRuduvev, m_IsCardCollectedListZededevOZU,
        m_IsCardCollectedListRazAve;
    static inline std::vector<float> m_CardPriceSetList, m_CardPriceSetListDestiny, m_CardPriceSetListGhost,
        m_CardPriceSetListGhostBlack, m_CardPriceSetListRuduvev, m_CardPriceSetListZededevOZU, m_CardPriceSetListRazAve;
    // A black Ghost card has its count in m_CardCollectedListGhostBlack but its market data in
    // m_GenCardMarketPriceListGhost; the other half is the reverse. Picking the list by its name
    // would price the wrong card.
    static inline std::vector<MarketPrice> m_GenCardMarketPriceList, m_GenCardMarketPriceListDestiny,
        m_GenCardMarketPriceListGhost, m_GenCardMarketPriceListGhostBlack, m_GenCardMarketPriceListRuduvev,
        m_GenCardMarketPriceListZededevOZU, m_GenCardMarketPriceListRazAve;
    static inline std::vector<int> m_CollectionSortingMethodIndexList;  // an ECollectionSortingType for each expansion
    static inline std::vector<int> m_ChampionCardCollectedList;
    static inline std::vector<int> m_CollectionCardPackCountList;

    // The shop floor and the people on it, as last captured.
    static inline std::vector<ShelfSaveData> m_ShelfSaveDataList;
    static inline std::vector<WarehouseShelfSaveData> m_WarehouseShelfSaveDataList;
    static inline std::vector<PackageBoxItemaveData> m_PackageBoxItemSaveDataList;
    static inline std::vector<InteractableObjectSaveData> m_InteractableObjectSaveDataList;
    static inline std::vector<CardShelfSaveData> m_CardShelfSaveDataList;
    static inline std::vector<PlayTableSaveData> m_PlayTableSaveDataList;
    static inline std::vector<AutoCleanserSaveData> m_AutoCleanserSaveDataList;
    static inline std::vector<CustomerSaveData> m_CustomerSaveDataList;
    static inline std::vector<WorkerSaveData> m_WorkerSaveDataList;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    static void ResetItemLists();
    // Covers all seven sets of card lists, the champion list and the pack counts. The sorting
    // choices in m_CollectionSortingMethodIndexList are left as they are.
    static void ResetCardLists();

    // Unlike the functions above, the handlers belong to an instance, so they can change the
    // fields only through a live component.
    void OnSetCoin(const CEventPlayer_SetCoin& event);
    void OnAddCoin(const CEventPlayer_AddCoin& event);
    void OnReduceCoin(const CEventPlayer_ReduceCoin& event);
    void OnAddFame(const CEventPlayer_AddFame& event);
    void OnSetFame(const CEventPlayer_SetFame& event);
    void OnAddShopExp(const CEventPlayer_AddShopExp& event);
    void OnSetShopExp(const CEventPlayer_SetShopExp& event);
    void OnChangeScene(const CEventPlayer_ChangeScene& event);
};
