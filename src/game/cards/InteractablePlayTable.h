#pragma once

#include "game/player/InteractableObject.h"

#include <vector>

class Customer;
struct PlayTableSaveData;

// PENDING(InteractablePlayTable): seats, bookings, the game and loading.
class InteractablePlayTable : public InteractableObject {
public:
    int m_Index = 0;
    bool m_HasStartPlay = false;
    std::vector<bool> m_IsSeatOccupied;
    std::vector<bool> m_IsCustomerSmelly;
    std::vector<float> m_PlayTableFee;
    int m_CurrentPlayerCount = 0;
    float m_CurrentPlayTime = 0;
    float m_CurrentPlayTimeMax = 0;

    bool HasEmptyQueue() const { return false; }
    bool HasEmptySeatBooking() const { return false; }
    bool IsLookingForPlayer(bool /*findTableWithPlayerWaiting*/) const { return false; }
    int GetEmptySeatBookingIndex() const { return -1; }
    int GetEmptySeatIndex() const { return -1; }
    bool IsSeatEmpty(int /*index*/) const { return false; }
    bool IsQueueEmpty(int /*index*/) const { return false; }
    void CustomerBookSeatIndex(int /*bookedSeatIndex*/) {}
    void CustomerUnbookSeatIndex(int /*bookedSeatIndex*/) {}
    void CustomerBookQueueIndex(int /*bookedSeatIndex*/) {}
    void CustomerUnbookQueueIndex(int /*bookedSeatIndex*/) {}
    Node* GetStandLoc(int /*index*/, bool /*canReturnNull*/) const { return nullptr; }
    Node* GetStandLocB(int /*index*/, bool /*canReturnNull*/) const { return nullptr; }
    Node* GetSitLoc(int /*index*/) const { return nullptr; }
    void CustomerHasReached(Customer* /*customer*/, int /*seatIndex*/) {}
    void LoadData(const PlayTableSaveData& /*record*/) {}
    void OnPressGoNextDay() {}
    void OnDestroyed() override;

protected:
    void WhenCreated() override;
};
