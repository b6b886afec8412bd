#pragma once

#include "game/player/InteractableObject.h"

#include <vector>

class Customer;
struct CEventPlayer_OnDayEnded;
struct CEventPlayer_OnDayStarted;
struct PlayTableSaveData;

/// Marks the cards and dice of one seat, which lie on the table while a game runs.
class TableGameItemSet : public Component {};

/// Customers sit down here; once every seat is taken they play for a random time, and then pay for it.
class InteractablePlayTable : public InteractableObject {
public:
    // Set by the template, one entry for each seat. The stand points lie on either side of the seat.
    std::vector<Ref<Node>> m_StandLocList;
    std::vector<Ref<Node>> m_StandLocBList;
    std::vector<Ref<Node>> m_SitLocList;
    std::vector<Ref<TableGameItemSet>> m_TableGameItemSetList;
    int m_MaxSeatCount = 2;

    int m_Index = 0;

    void StartMoveObject() override;
    void OnPlacedMovedObject() override;
    void OnDestroyed() override;

    // Finding a seat.
    bool IsLookingForPlayer(bool findTableWithPlayerWaiting) const;
    bool HasSeatBooking() const;
    bool HasEmptySeatBooking() const;
    bool HasEmptyQueue() const;
    bool IsSeatEmpty(int index) const { return !m_IsSeatOccupied.at(index); }
    bool IsQueueEmpty(int index) const { return !m_IsQueueOccupied.at(index); }
    /// Both pick at random, and give -1 when there is none.
    int GetEmptySeatBookingIndex() const;
    int GetEmptySeatIndex() const;

    /// Reserves nothing: a seat goes to whoever reaches it first.
    void CustomerBookSeatIndex(int /*bookedSeatIndex*/) {}
    void CustomerUnbookSeatIndex(int bookedSeatIndex) { m_IsSeatBooked.at(bookedSeatIndex) = false; }
    void CustomerBookQueueIndex(int bookedSeatIndex) { m_IsQueueOccupied.at(bookedSeatIndex) = true; }
    void CustomerUnbookQueueIndex(int bookedSeatIndex) { m_IsQueueOccupied.at(bookedSeatIndex) = false; }

    /// Without `canReturnNull` the seat's other point stands in for a blocked one. Null when both are blocked.
    Node* GetStandLoc(int index, bool canReturnNull) const;
    Node* GetStandLocB(int index, bool canReturnNull) const;
    Node* GetSitLoc(int index) const { return m_SitLocList.at(index); }
    void EvaluateValidStandLoc();

    // The game.
    void CustomerHasReached(Customer* customer, int seatIndex);
    /// The players pay for the time so far, and get up.
    void StopTableGame();
    void OnPressGoNextDay() { StopTableGame(); }
    /// Seats customers from the pool.
    void LoadData(const PlayTableSaveData& record);

    bool GetHasStartPlay() const { return m_HasStartPlay; }
    const std::vector<bool>& GetIsSeatOccupied() const { return m_IsSeatOccupied; }
    const std::vector<bool>& GetIsCustomerSmelly() const { return m_IsCustomerSmelly; }
    const std::vector<float>& GetPlayTableFee() const { return m_PlayTableFee; }
    int GetCurrentPlayerCount() const { return m_CurrentPlayerCount; }
    float GetCurrentPlayTime() const { return m_CurrentPlayTime; }
    float GetCurrentPlayTimeMax() const { return m_CurrentPlayTimeMax; }
    void SetIndex(int index) { m_Index = index; }
    int GetIndex() const { return m_Index; }

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Update() override;

private:
    void OnDayStarted(const CEventPlayer_OnDayStarted&);
    void OnDayEnded(const CEventPlayer_OnDayEnded&);

    void Seat(Customer& customer, int seatIndex);
    void RestorePlayer(const PlayTableSaveData& record, int seatIndex);
    bool IsFull() const { return m_CurrentPlayerCount >= m_MaxSeatCount; }
    /// Those who still sit here: the pool may have recalled one.
    Customer* PlayerAt(int seatIndex) const;
    void StartNewGame();
    void PlayGame(float playedSeconds, float lengthSeconds);
    void ClearTable();
    void ShowProps(bool isShown);

    bool m_HasStartPlay = false;
    std::vector<bool> m_IsSeatBooked;
    std::vector<bool> m_IsSeatOccupied;
    std::vector<bool> m_IsQueueOccupied;
    std::vector<bool> m_IsCustomerSmelly;
    std::vector<bool> m_IsStandLocValid;
    std::vector<bool> m_IsStandLocBValid;
    /// For an hour of play, as agreed when the player sat down.
    std::vector<float> m_PlayTableFee;
    std::vector<Ref<Customer>> m_OccupiedCustomer;
    int m_CurrentPlayerCount = 0;
    float m_CurrentPlayTime = 0;
    float m_CurrentPlayTimeMax = 0;
};
