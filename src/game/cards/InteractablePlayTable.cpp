/*
 * Runs a table from the first customer sitting down to the payment at the end. Arrivals fill the
 * seats until the table is full, which starts a timed game; Update then counts the time and
 * StopTableGame settles with the players. Moving an occupied table ends the session early, and a
 * new day clears it without payment. The per-seat lists share one index and are reset together by
 * ClearTable, so players must be dealt with before it runs. Loading rebuilds the same state by
 * seating new customers.
 */
#include "game/cards/InteractablePlayTable.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "game/frame/Events.h"
#include "game/npc/Customer.h"
#include "game/npc/CustomerManager.h"
#include "game/persistence/SaveRecords.h"
#include "game/shop/ShelfManager.h"
#include "game/tutorial/TutorialManager.h"

namespace {

constexpr int kShortestGameSeconds = 15;
constexpr int kLongestGameSeconds = 179;
constexpr Vec3 kStandingRoomHalfSize{0.1f};

// Collects the indexes that are false and draws one: {true, false, false} gives 1 or 2.
int PickUnset(const std::vector<bool>& flags) {
    std::vector<int> unset;
    for (int i = 0; i < Count(flags); ++i) {
        if (!flags[i]) unset.push_back(i);
    }
    return unset.empty() ? -1 : Random::Pick(unset);
}

// Tests a box 0.2 on a side, twice the half size, raised from the point by kUp and turned with it.
bool HasStandingRoom(const Node& point) {
    return !Physics::CheckBox(point.Position() + kUp, kStandingRoomHalfSize, point.Rotation(),
                              Layers::Mask({"MoveStateBlockedArea", "Glass"}));
}

// An index past the end counts as false, so a record that is too short just means empty seats.
bool IsSet(const std::vector<bool>& flags, int index) { return IsIndexOf(flags, index) && flags[index]; }

// Limits a saved time to 0 through 179: 500 becomes 179 and -3 becomes 0. A NaN also becomes 0,
// since it fails the comparison.
float SaneSeconds(float saved) { return saved > 0 ? std::min(saved, float(kLongestGameSeconds)) : 0; }

}  // namespace

void InteractablePlayTable::WhenCreated() {
    InteractableObject::WhenCreated();
    ShelfManager::InitPlayTable(this);
    m_IsStandLocValid.assign(m_MaxSeatCount, true);
    m_IsStandLocBValid.assign(m_MaxSeatCount, true);
    // Also gives the per-seat lists their length, so the seat count must be settled before this.
    ClearTable();
}

void InteractablePlayTable::WhenEnabled() {
    CEventManager::AddListener(this, &InteractablePlayTable::OnDayStarted);
    CEventManager::AddListener(this, &InteractablePlayTable::OnDayEnded);
}

void InteractablePlayTable::WhenDisabled() {
    CEventManager::RemoveListener(this, &InteractablePlayTable::OnDayStarted);
    CEventManager::RemoveListener(this, &InteractablePlayTable::OnDayEnded);
}

void InteractablePlayTable::OnDestroyed() {
    ShelfManager::RemovePlayTable(this);
    InteractableObject::OnDestroyed();
}

// Moving.

void InteractablePlayTable::StartMoveObject() {
    // The first attempt on an occupied table only sends the players off. The next one finds a
    // count of 0 and picks the table up.
    if (m_CurrentPlayerCount > 0) return StopTableGame();
    InteractableObject::StartMoveObject();
}

void InteractablePlayTable::OnPlacedMovedObject() {
    InteractableObject::OnPlacedMovedObject();
    // Being put into its box, as when it is bought, also ends here.
    if (m_ObjectType == EObjectType::PlayTable && !m_IsBoxedUp)
        TutorialManager::AddTaskValue(ETutorialTaskCondition::BuyPlayTable, 1);
    // The surroundings differ at the new place, so points that were free may be blocked and the
    // reverse.
    EvaluateValidStandLoc();
}

// Finding a seat.

bool InteractablePlayTable::IsLookingForPlayer(bool findTableWithPlayerWaiting) const {
    if (!HasEmptySeatBooking()) return false;
    if (m_CurrentPlayerCount == 0) return !findTableWithPlayerWaiting && HasSeatBooking();
    return !IsFull();
}

bool InteractablePlayTable::HasSeatBooking() const { return Contains(m_IsSeatBooked, true); }
bool InteractablePlayTable::HasEmptySeatBooking() const { return Contains(m_IsSeatBooked, false); }
bool InteractablePlayTable::HasEmptyQueue() const { return Contains(m_IsQueueOccupied, false); }
int InteractablePlayTable::GetEmptySeatBookingIndex() const { return PickUnset(m_IsSeatBooked); }
int InteractablePlayTable::GetEmptySeatIndex() const { return PickUnset(m_IsSeatOccupied); }

Node* InteractablePlayTable::GetStandLoc(int index, bool canReturnNull) const {
    if (m_IsStandLocValid.at(index)) return m_StandLocList[index];
    // Passing true stops the two methods from calling each other endlessly: the second one returns
    // null if its point is blocked as well.
    return canReturnNull ? nullptr : GetStandLocB(index, true);
}

Node* InteractablePlayTable::GetStandLocB(int index, bool canReturnNull) const {
    if (m_IsStandLocBValid.at(index)) return m_StandLocBList[index];
    return canReturnNull ? nullptr : GetStandLoc(index, true);
}

void InteractablePlayTable::EvaluateValidStandLoc() {
    for (int seat = 0; seat < m_MaxSeatCount; ++seat) {
        m_IsStandLocValid[seat] = HasStandingRoom(*m_StandLocList[seat]);
        m_IsStandLocBValid[seat] = HasStandingRoom(*m_StandLocBList[seat]);
    }
}

// The game.

void InteractablePlayTable::CustomerHasReached(Customer* customer, int seatIndex) {
    Seat(*customer, seatIndex);
    if (IsFull()) StartNewGame();
}

void InteractablePlayTable::Seat(Customer& customer, int seatIndex) {
    // The checked access comes first; the plain ones below rely on the lists having equal length.
    // Fee and smell are copied, so later changes to the customer don't alter them here.
    m_OccupiedCustomer.at(seatIndex) = customer;
    m_IsSeatBooked[seatIndex] = false;
    m_IsSeatOccupied[seatIndex] = true;
    m_PlayTableFee[seatIndex] = customer.GetCurrentPlayTableFee();
    m_IsCustomerSmelly[seatIndex] = customer.IsSmelly();
    ++m_CurrentPlayerCount;
}

Customer* InteractablePlayTable::PlayerAt(int seatIndex) const {
    Customer* customer = m_OccupiedCustomer[seatIndex];
    // A pooled customer may have been reused since it sat down. One now seated at another table
    // fails the last test, and so is not charged here.
    return customer && customer->IsSeated() && customer->m_CurrentPlayTable.Get() == this ? customer : nullptr;
}

void InteractablePlayTable::StartNewGame() {
    PlayGame(0, float(Random::Int(kShortestGameSeconds, kLongestGameSeconds + 1)));
}

void InteractablePlayTable::PlayGame(float playedSeconds, float lengthSeconds) {
    m_HasStartPlay = true;
    m_CurrentPlayTime = playedSeconds;
    m_CurrentPlayTimeMax = lengthSeconds;
    // Each seat must hold a customer, as none is checked for null. The callers make sure of it by
    // testing IsFull first.
    for (Customer* player : m_OccupiedCustomer) player->PlayTableGameStarted();
    ShowProps(true);
}

void InteractablePlayTable::Update() {
    InteractableObject::Update();
    if (!m_HasStartPlay) return;
    m_CurrentPlayTime += Time::Delta();
    // A restored game with a length of 0 meets this at its first Update and ends there.
    if (m_CurrentPlayTime >= m_CurrentPlayTimeMax) StopTableGame();
}

void InteractablePlayTable::StopTableGame() {
    // Customers still waiting for an opponent are sent off with 0 seconds played.
    const float playedSeconds = m_HasStartPlay ? m_CurrentPlayTime : 0;
    for (int seat = 0; seat < m_MaxSeatCount; ++seat) {
        if (Customer* player = PlayerAt(seat)) player->PlayTableGameEnded(playedSeconds, m_PlayTableFee[seat]);
    }
    // Comes last, because it wipes the occupants and fees that the loop reads.
    ClearTable();
}

void InteractablePlayTable::ClearTable() {
    ShowProps(false);
    m_HasStartPlay = false;
    // Queue places are dropped along with the seats. The game length is left alone, as PlayGame
    // sets it before it is used again.
    m_CurrentPlayerCount = 0;
    m_CurrentPlayTime = 0;
    for (auto* flags : {&m_IsSeatOccupied, &m_IsSeatBooked, &m_IsCustomerSmelly, &m_IsQueueOccupied})
        flags->assign(m_MaxSeatCount, false);
    m_OccupiedCustomer.assign(m_MaxSeatCount, nullptr);
    m_PlayTableFee.assign(m_MaxSeatCount, 0);
}

void InteractablePlayTable::ShowProps(bool isShown) {
    for (const TableGameItemSet* props : m_TableGameItemSetList) props->GetNode().SetActive(isShown);
}

// Closing time cuts a game short.
void InteractablePlayTable::OnDayEnded(const CEventPlayer_OnDayEnded&) {
    // Takes a random part of the time that is left. With 40 of 100 seconds played, the cut is
    // between 0 and 60, so the new length lies between 40 and 100 and not before the present
    // moment.
    m_CurrentPlayTimeMax -= Random::Float(0, m_CurrentPlayTimeMax - m_CurrentPlayTime);
}

void InteractablePlayTable::OnDayStarted(const CEventPlayer_OnDayStarted&) {
    for (int seat = 0; seat < m_MaxSeatCount; ++seat) {
        // Players left from the day before are removed without PlayTableGameEnded, so they are not
        // asked to pay.
        if (Customer* player = PlayerAt(seat)) player->DeactivateCustomer();
    }
    ClearTable();
}

// Loading. The record's lists may have any length, and its count is not believed.

void InteractablePlayTable::LoadData(const PlayTableSaveData& record) {
    ClearTable();
    for (int seat = 0; seat < m_MaxSeatCount; ++seat) {
        if (IsSet(record.isSeatOccupied, seat)) RestorePlayer(record, seat);
    }
    // Fullness depends on the customers actually seated. If the pool could not supply one, the
    // others wait and no game starts, whatever the record says.
    if (IsFull() && record.hasStartPlay) {
        PlayGame(SaneSeconds(record.currentPlayTime), SaneSeconds(record.currentPlayTimeMax));
    } else if (IsFull()) {
        StartNewGame();
    }
    EvaluateValidStandLoc();
}

void InteractablePlayTable::RestorePlayer(const PlayTableSaveData& record, int seatIndex) {
    Customer* customer = CustomerManager::Instance()->GetNewCustomer(true);
    if (!customer) return;
    customer->InstantSnapToPlayTable(this, seatIndex, false);
    if (IsSet(record.isCustomerSmelly, seatIndex)) customer->SetSmelly();
    // A list shorter than the seat count is ignored entirely, and the fee is then 0.
    const bool hasFees = Count(record.playTableFee) >= m_MaxSeatCount;
    customer->m_CurrentPlayTableFee = hasFees ? record.playTableFee[seatIndex] : 0;
    // Must follow the smell and the fee, since it copies both from the customer.
    Seat(*customer, seatIndex);
}
