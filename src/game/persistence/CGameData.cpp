/*
 * Carries the player's state into the save record and back, and tells which of two records is the
 * newer. Visitor templates pair fields of the record with CPlayerData's statics of the same names,
 * so a save and a load walk the same lists and differ only in the function they apply. A save
 * copies the state first and then has CSaveLoad write it. A load applies the record, repairs the
 * result, queues the coin and fame events and rebuilds the shop, in that order.
 */
#include "game/persistence/CGameData.h"

#include "engine/core/FatalError.h"
#include "engine/platform/Device.h"
#include "game/frame/CGameManager.h"
#include "game/frame/Events.h"
#include "game/frame/GameInstance.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/CSaveLoad.h"
#include "game/persistence/LoadRepairs.h"
#include "game/shop/ShelfManager.h"

CGameData CGameData::instance;

namespace {

constexpr int kSavesInACycle = 1'000'000'000;

// The fields that travel between the record and the player's state, grouped by the way a load treats them.
#define PAIR(field) visit(record.field, CPlayerData::field)

// A load takes these as they are.
template <class Record, class Visitor>
void ForEachPlainField(Record& record, Visitor visit) {
    // Record is CGameData on a save and const CGameData on a load, so one list serves both ways. A
    // field takes part in a load only if it stands in one of these lists.
    PAIR(m_SaveIndex);
    PAIR(m_SaveCycle);
    PAIR(m_LastLoginAccountID);
    PAIR(m_LastLocalExitTime);
    PAIR(m_PlayerName);
    PAIR(m_CoinAmount);
    PAIR(m_FamePoint);
    PAIR(m_TotalFameAdd);
    PAIR(m_CloudSaveCountdown);
    PAIR(m_CurrentDay);
    PAIR(m_ShopExpPoint);
    PAIR(m_ShopLevel);
    PAIR(m_IsShopOpen);
    PAIR(m_IsShopOnceOpen);
    PAIR(m_IsItemPriceGenerated);
    PAIR(m_IsCardPriceGenerated);
    PAIR(m_IsWarehouseRoomUnlocked);
    PAIR(m_UnlockRoomCount);
    PAIR(m_UnlockWarehouseRoomCount);
    PAIR(m_TutorialIndex);
    PAIR(m_TutorialSubgroupIndex);
    PAIR(m_HasFinishedTutorial);
    PAIR(m_MusicVolumeDecrease);
    PAIR(m_SoundVolumeDecrease);
    PAIR(m_WorkbenchMinimumCardLimit);
    PAIR(m_WorkbenchPriceLimit);
    PAIR(m_WorkbenchRarityLimit);
    PAIR(m_WorkbenchCardExpansionType);
    PAIR(m_DebugString);
    PAIR(m_DebugString2);
    PAIR(m_GameEventFormat);
    PAIR(m_PendingGameEventFormat);
    PAIR(m_GameEventExpansionType);
    PAIR(m_PendingGameEventExpansionType);
    PAIR(m_GameReportDataCollect);
    PAIR(m_GameReportDataCollectPermanent);
}

// An empty one becomes a short list of zeros.
template <class Record, class Visitor>
void ForEachPriceList(Record& record, Visitor visit) {
    PAIR(m_CurrentTotalItemCountList);
    PAIR(m_SetItemPriceList);
    PAIR(m_AverageItemCostList);
    PAIR(m_GeneratedCostPriceList);
    PAIR(m_GeneratedMarketPriceList);
    PAIR(m_ItemPricePercentChangeList);
    PAIR(m_SetGameEventPriceList);
    PAIR(m_GeneratedGameEventPriceList);
    PAIR(m_GameEventPricePercentChangeList);
}

// An empty one leaves the new game's list in place.
template <class Record, class Visitor>
void ForEachCollectionList(Record& record, Visitor visit) {
    PAIR(m_ItemPricePercentPastChangeList);
    PAIR(m_StockSoldList);
    PAIR(m_CollectionCardPackCountList);
    PAIR(m_ChampionCardCollectedList);
    PAIR(m_CollectionSortingMethodIndexList);
    PAIR(m_IsItemLicenseUnlocked);
    PAIR(m_IsWorkerHired);
    PAIR(m_IsAchievementUnlocked);
    PAIR(m_CardCollectedList);
    PAIR(m_CardCollectedListDestiny);
    PAIR(m_CardCollectedListGhost);
    PAIR(m_CardCollectedListGhostBlack);
    PAIR(m_CardCollectedListRuduvev);
    PAIR(m_CardCollectedListZededevOZU);
    PAIR(m_CardCollectedListRazAve);
    PAIR(m_IsCardCollectedList);
    PAIR(m_IsCardCollectedListDestiny);
    PAIR(m_IsCardCollectedListGhost);
    PAIR(m_IsCardCollectedListGhostBlack);
    PAIR(m_IsCardCollectedListRuduvev);
    PAIR(m_IsCardCollectedListZededevOZU);
    PAIR(m_IsCardCollectedListRazAve);
}

// Taken all together or not at all.
template <class Record, class Visitor>
void ForEachCardPriceList(Record& record, Visitor visit) {
    PAIR(m_CardPriceSetList);
    PAIR(m_CardPriceSetListDestiny);
    PAIR(m_CardPriceSetListGhost);
    PAIR(m_CardPriceSetListGhostBlack);
    PAIR(m_CardPriceSetListRuduvev);
    PAIR(m_CardPriceSetListZededevOZU);
    PAIR(m_CardPriceSetListRazAve);
    PAIR(m_GenCardMarketPriceList);
    PAIR(m_GenCardMarketPriceListDestiny);
    PAIR(m_GenCardMarketPriceListGhost);
    PAIR(m_GenCardMarketPriceListGhostBlack);
    PAIR(m_GenCardMarketPriceListRuduvev);
    PAIR(m_GenCardMarketPriceListZededevOZU);
    PAIR(m_GenCardMarketPriceListRazAve);
}

// An absent one leaves the new game's value in place.
template <class Record, class Visitor>
void ForEachOptionalField(Record& record, Visitor visit) {
    // The only one of this group that a save can leave absent: the player's side is itself
    // optional here, while the lists below are plain there and arrive present even when empty.
    PAIR(m_LightTimeData);
    PAIR(m_GameReportDataCollectPastList);
    PAIR(m_ShelfSaveDataList);
    PAIR(m_WarehouseShelfSaveDataList);
    PAIR(m_PackageBoxItemSaveDataList);
    PAIR(m_InteractableObjectSaveDataList);
    PAIR(m_CardShelfSaveDataList);
    PAIR(m_PlayTableSaveDataList);
    PAIR(m_AutoCleanserSaveDataList);
    PAIR(m_CustomerSaveDataList);
    PAIR(m_WorkerSaveDataList);
    PAIR(m_TutorialDataList);
    PAIR(m_BillList);
    PAIR(m_HoldCardDataList);
    PAIR(m_HoldItemTypeList);
}

#undef PAIR

bool RebuildShop() {
    try {
        ShelfManager::LoadInteractableObjectData();
        return true;
    } catch (const FatalError&) {
        // Handlers are tried in order, so FatalError has to be named before std::exception to get
        // past it. Other standard exceptions only make the load fail.
        throw;
    } catch (const std::exception& failure) {
        Log::Error("The shop could not be rebuilt: {}", failure.what());
        return false;
    }
}

}  // namespace

template <class Field, class Value>
void CGameData::SetLoadData(Field& data, const Value& loadData) {
    ++m_DebugDataCount;
    data = loadData;
}

void CGameData::CopyFromPlayerData() {
    // The index runs from 0 to 999,999,999: the save after 999,999,999 in cycle 2 is index 0 of
    // cycle 3. IsCloudVersionNewerThanLocal still ranks it higher, because it compares cycles
    // first.
    if (++CPlayerData::m_SaveIndex >= kSavesInACycle) {
        CPlayerData::m_SaveIndex = 0;
        ++CPlayerData::m_SaveCycle;
    }

    // Counts the fields copied by one save: 96 from the five lists and two by name below, so 98 at
    // the end.
    m_DebugDataCount = 0;
    const auto copy = [this](auto& saved, const auto& live) { SetLoadData(saved, live); };
    ForEachPlainField(*this, copy);
    ForEachPriceList(*this, copy);
    ForEachCollectionList(*this, copy);
    ForEachCardPriceList(*this, copy);
    ForEachOptionalField(*this, copy);
    // These two go only this way. ApplyToPlayerData reads m_IsMainGame as a condition and hands
    // neither of them back to the player.
    copy(m_CanCloudLoad, CPlayerData::m_CanCloudLoad);
    copy(m_IsMainGame, CPlayerData::m_IsMainGame);
}

bool CGameData::SaveGameData(int saveSlotIndex) {
    Log::Info("SaveGameData saveSlotIndex {}", saveSlotIndex);
    // The save number moves on here, before the write, so a failed write uses one up too.
    CopyFromPlayerData();
    Log::Info("SetLoadData finish");
    const bool isWritten = CSaveLoad::Save(saveSlotIndex, false);
    Log::Info("CSaveLoad.Save() finish");
    return isWritten;
}

bool CGameData::ApplyToPlayerData() const {
    // Presence is what counts: a shop with no shelves has an empty list and passes, a record
    // without the list does not. The refusal comes before the first assignment, so the player's
    // state stays as it was.
    const bool hasLayout = m_ShelfSaveDataList && m_WarehouseShelfSaveDataList && m_PackageBoxItemSaveDataList &&
                           m_InteractableObjectSaveDataList;
    if (!m_IsMainGame || !hasLayout) return false;

    const auto take = [](const auto& saved, auto& live) { live = saved; };
    ForEachPlainField(*this, take);
    ForEachPriceList(*this, [](const auto& saved, auto& live) {
        live = saved;
        if (live.empty()) live.resize(CPlayerData::kShortListLength);
    });
    ForEachCollectionList(*this, [](const auto& saved, auto& live) {
        if (!saved.empty()) live = saved;
    });
    // m_CardPriceSetList speaks for all fourteen lists: if it is empty none is taken, otherwise
    // the others are taken as well, even empty ones.
    if (!m_CardPriceSetList.empty()) ForEachCardPriceList(*this, take);
    ForEachOptionalField(*this, [](const auto& saved, auto& live) {
        if (saved) live = *saved;
    });
    RepairLoadedPlayerData();
    return true;
}

bool CGameData::PropagateLoadData(const CGameData& gameData) {
    // Set before anything can fail and cleared only after the shop was rebuilt, so that a
    // FatalError passing through also leaves it set.
    GameInstance::m_HasLoadingError = true;
    if (gameData.ApplyToPlayerData()) {
        CEventManager::QueueEvent(CEventPlayer_SetCoin(CPlayerData::m_CoinAmount));
        CEventManager::QueueEvent(CEventPlayer_SetFame(CPlayerData::m_FamePoint));
        GameInstance::m_HasLoadingError = !RebuildShop();
    }
    if (!GameInstance::m_HasLoadingError) return true;

    Log::Error("Version : {}Error: Loading game data error", Device::AppVersion());
    m_CanCloudLoad = true;
    if (CGameManager* manager = CGameManager::Find()) manager->LoadMainLevelAsync("Title", -1);
    return false;
}

LoadSavedSlotData CGameData::GetLoadSavedSlotData(const std::optional<CGameData>& gameData) {
    if (!gameData) return {};
    return {true, gameData->m_PlayerName, gameData->m_ShopLevel, gameData->m_CurrentDay, gameData->m_CoinAmount};
}

void CGameData::MatchSaveIndex(const std::optional<CGameData>& gameData) {
    if (!gameData) return;
    m_SaveIndex = gameData->m_SaveIndex;
    m_SaveCycle = gameData->m_SaveCycle;
    m_LastLoginAccountID = gameData->m_LastLoginAccountID;
}

bool CGameData::IsCloudVersionNewerThanLocal() {
    if (!CSaveLoad::m_SavedGameBackup) return false;
    const CGameData& cloud = *CSaveLoad::m_SavedGameBackup;
    // Without a local save this keeps its defaults: index 0 of cycle 0 and no account ID.
    CGameData local;
    local.MatchSaveIndex(CSaveLoad::m_SavedGame);
    Log::Info("CloudSaveLoadTest Local save index : {} Cloud save index : {}", local.m_SaveIndex, cloud.m_SaveIndex);
    Log::Info("CloudSaveLoadTest Local save cycle : {} Cloud save cycle : {}", local.m_SaveCycle, cloud.m_SaveCycle);

    const std::string& cloudId = cloud.m_LastLoginAccountID;
    // An empty or blank ID in the cloud record does not count as another account; such a record is
    // judged by its save number alone.
    const bool isDifferentId = !cloudId.empty() && cloudId != " " && cloudId != local.m_LastLoginAccountID;
    Log::Info(
        "CloudSaveLoadTest localAccountID : {} CSaveLoad.m_SavedGameBackup.m_LastLoginAccountID : {} "
        "isDifferentID : {}",
        local.m_LastLoginAccountID, cloudId, isDifferentId ? "True" : "False");
    // For another account the save numbers are not compared. The query then has a lasting effect,
    // as it calls Delete and DeleteBackup before it answers true.
    if (isDifferentId) {
        CSaveLoad::Delete();
        CSaveLoad::DeleteBackup();
        Log::Info("CloudSaveLoadTest has different id");
        return true;
    }

    // Pairs compare the cycle first and the index only within equal cycles: cloud (3, 0) beats
    // local (2, 999,999,999), though its index is lower.
    const auto order =
        std::pair(cloud.m_SaveCycle, cloud.m_SaveIndex) <=> std::pair(local.m_SaveCycle, local.m_SaveIndex);
    if (order == 0) {
        Log::Info("CloudSaveLoadTest Cloud and local file have same version number");
    } else {
        Log::Info("CloudSaveLoadTest {} file has higher version number", order > 0 ? "Cloud" : "Local");
    }
    // Equal numbers give false, so the cloud record has to be strictly ahead.
    return order > 0;
}
