/*
 * Keeps the shop's and warehouse's blockers in step with the counts in CPlayerData. A count is
 * both the number of open sections and the list index of the next one. Loading applies the counts
 * without animation, while an unlock opens one section, raises its count and queues an event.
 */
#include "game/shop/UnlockRoomManager.h"

#include "engine/anim/ClipPlayer.h"
#include "game/frame/CEventManager.h"
#include "game/frame/Events.h"
#include "game/persistence/CPlayerData.h"
#include "game/shop/LockedRoomBlocker.h"

namespace {

constexpr int kSectionsPerGlassDoor = 4;

using Blockers = std::vector<Ref<LockedRoomBlocker>>;

// Changes the caller's count in place: with 10 blockers, a saved 12 becomes 10 and -1 becomes 0.
void ClampToList(int& count, const Blockers& blockers) {
    count = ClampInt(count, 0, static_cast<int>(blockers.size()));
}

// Whether there was a section left to open.
bool OpenNext(const Blockers& blockers, int& count) {
    if (count >= std::ssize(blockers)) return false;
    // The old count picks the blocker, and the count has already risen when the event is queued.
    blockers[count++]->HideBlocker();
    CEventManager::QueueEvent(CEventPlayer_NewRoomUnlocked());
    return true;
}

}  // namespace

void UnlockRoomManager::WhenEnabled() { CEventManager::AddListener(this, &UnlockRoomManager::OnGameDataFinishLoaded); }

void UnlockRoomManager::WhenDisabled() {
    CEventManager::RemoveListener(this, &UnlockRoomManager::OnGameDataFinishLoaded);
}

void UnlockRoomManager::Init() {
    // The counts come from a file, and rent and prices are worked out from them too.
    ClampToList(CPlayerData::m_UnlockRoomCount, m_LockedRoomBlockerList);
    ClampToList(CPlayerData::m_UnlockWarehouseRoomCount, m_LockedWarehouseRoomBlockerList);

    // EvaluateGlassDoorVisibility only ever shows doors, so those from an earlier load must be
    // hidden first.
    for (const Ref<Node>& doors : m_GlassDoorGrpList) doors->SetActive(false);
    for (int i = 0; i < CPlayerData::m_UnlockRoomCount; ++i) {
        SetRoomBlockerVisibility(i, false);
        EvaluateGlassDoorVisibility(false, i);
    }
    // Passes the saved flag back in so that the nodes are switched to match it.
    SetUnlockWarehouseRoom(CPlayerData::m_IsWarehouseRoomUnlocked);
    for (int i = 0; i < CPlayerData::m_UnlockWarehouseRoomCount; ++i) SetWarehouseRoomBlockerVisibility(i, false);
}

void UnlockRoomManager::StartUnlockNextRoom() {
    // Read before OpenNext raises the count: with 4 sections open, section 4 is the one that
    // opens, and its doors are in group 1.
    const int section = CPlayerData::m_UnlockRoomCount;
    if (OpenNext(m_LockedRoomBlockerList, CPlayerData::m_UnlockRoomCount)) EvaluateGlassDoorVisibility(true, section);
}

void UnlockRoomManager::StartUnlockNextWarehouseRoom() {
    OpenNext(m_LockedWarehouseRoomBlockerList, CPlayerData::m_UnlockWarehouseRoomCount);
}

void UnlockRoomManager::SetUnlockWarehouseRoom(bool isUnlocked) {
    CPlayerData::m_IsWarehouseRoomUnlocked = isUnlocked;
    for (const Ref<Node>& node : m_WarehouseRoomUnlockHideList) node->SetActive(!isUnlocked);
    for (const Ref<Node>& node : m_WarehouseRoomUnlockShowList) node->SetActive(isUnlocked);
}

void UnlockRoomManager::SetRoomBlockerVisibility(int index, bool isVisible) {
    m_LockedRoomBlockerList.at(index)->GetNode().SetActive(isVisible);
}

void UnlockRoomManager::SetWarehouseRoomBlockerVisibility(int index, bool isVisible) {
    m_LockedWarehouseRoomBlockerList.at(index)->GetNode().SetActive(isVisible);
}

void UnlockRoomManager::EvaluateGlassDoorVisibility(bool playAnim, int index) {
    // Only the first section of each four brings doors: 0, 4 and 8 map to groups 0, 1 and 2, while
    // 5 brings none.
    if (index % kSectionsPerGlassDoor != 0) return;
    const int group = index / kSectionsPerGlassDoor;
    m_GlassDoorGrpList.at(group)->SetActive(true);
    if (playAnim) m_GlassDoorAnimList.at(group)->Play();
}
