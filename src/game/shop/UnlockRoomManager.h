#pragma once

#include <vector>

#include "game/frame/CSingleton.h"

class ClipPlayer;
class LockedRoomBlocker;
struct CEventPlayer_GameDataFinishLoaded;

// Opens the sections of the shop and of the warehouse, strictly in the order of its lists. The caller takes the money.
class UnlockRoomManager : public CSingleton<UnlockRoomManager> {
public:
    // Applies the saved counts.
    void Init();
    // Both do nothing once every section is open.
    void StartUnlockNextRoom();
    void StartUnlockNextWarehouseRoom();
    void SetUnlockWarehouseRoom(bool isUnlocked);

    void SetRoomBlockerVisibility(int index, bool isVisible);
    void SetWarehouseRoomBlockerVisibility(int index, bool isVisible);
    // Shows the glass doors that come with shop section `index`, if it has any.
    void EvaluateGlassDoorVisibility(bool playAnim, int index);

    std::vector<Ref<Node>> m_WarehouseRoomUnlockHideList;
    std::vector<Ref<Node>> m_WarehouseRoomUnlockShowList;
    std::vector<Ref<Node>> m_GlassDoorGrpList;
    std::vector<Ref<ClipPlayer>> m_GlassDoorAnimList;
    std::vector<Ref<LockedRoomBlocker>> m_LockedRoomBlockerList;
    std::vector<Ref<LockedRoomBlocker>> m_LockedWarehouseRoomBlockerList;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) { Init(); }
};
