/*
 * Takes a customer through a visit to a play table: book a seat, walk to it, judge the fee, sit
 * down or wait beside it, play, stand up and pay. The current state selects the step, while
 * m_CurrentPlayTable and m_CurrentPlayTableSeatIndex say which seat is meant throughout. A seat
 * booking and a waiting slot are separate claims on the table, each with its own release. TakeSeat
 * and PlayTableGameEnded form a pair that keeps the manager's count of seated customers.
 */
#include "engine/scene/Time.h"
#include "game/cards/InteractablePlayTable.h"
#include "game/frame/Events.h"
#include "game/frame/GameInstance.h"
#include "game/management/LightManager.h"
#include "game/management/PriceChangeManager.h"
#include "game/management/PricePopupSpawner.h"
#include "game/npc/Customer.h"
#include "game/npc/CustomerManager.h"
#include "game/npc/Dice.h"
#include "game/persistence/CPlayerData.h"
#include "game/shop/ShelfManager.h"
#include "game/tutorial/TutorialManager.h"

using enum ECustomerState;
using Report = GameReportDataCollect;

namespace {

constexpr float kSecondsPerGameHour = 60;
constexpr float kExperiencePerHour = 10;
constexpr float kSlidesPerSecond = 3;
constexpr float kSeatRetrySeconds = 2;
constexpr int kEmoteCount = 5;
constexpr int kWaitForSeatPercent = 30;
constexpr int kLeaveAfterWaitPercent = 40;
constexpr int kLeaveAfterGamePercent = 60;

float RollPatience() { return float(Random::Int(5, 30)); }

// The roll runs from 0 to 89, so a buy chance of 90 or more always accepts, 45 accepts half the
// time, and 0 never does.
bool AcceptsFee(float fee) {
    const float marketFee = PriceChangeManager::GetGameEventMarketPrice(CPlayerData::m_GameEventFormat);
    return Random::Int(0, 90) < CustomerManager::GetCustomerBuyItemChance(fee, marketFee);
}

}  // namespace

// Getting to a table.

void Customer::AttemptFindPlayTable() {
    m_CurrentPlayTable = ShelfManager::GetPlayTableToPlay(ShelfManager::HasPlayTableWithPlayerWaiting());
    // An index of -1 stands for both failures, no table found and no seat to book, so one test
    // covers them.
    m_CurrentPlayTableSeatIndex = m_CurrentPlayTable ? m_CurrentPlayTable->GetEmptySeatBookingIndex() : -1;
    if (m_CurrentPlayTableSeatIndex == -1) return OnNothingFound("play table");

    m_CurrentPlayTable->CustomerBookSeatIndex(m_CurrentPlayTableSeatIndex);
    if (!WalkToSeat()) OnNothingFound("play table");
}

bool Customer::WalkToSeat() {
    Node* standPoint = m_CurrentPlayTable->GetStandLoc(m_CurrentPlayTableSeatIndex, false);
    if (standPoint) SetOff(WalkToPlayTable, standPoint);
    return standPoint;
}

// Once two seconds have passed, a customer whose seat has someone queueing for it looks for
// another table while still on the way.
Customer::Step Customer::StepWalkToPlayTable() {
    m_Timer += Time::Delta();
    if (m_Timer <= kSeatRetrySeconds || TurnBackIfClosed()) return Step::Walk;
    if (m_CurrentPlayTable && !m_CurrentPlayTable->IsQueueEmpty(m_CurrentPlayTableSeatIndex)) AttemptFindPlayTable();
    return Step::Walk;
}

bool Customer::HasUsableTable() const { return m_CurrentPlayTable && m_CurrentPlayTable->IsValidObject(); }

// The fee is judged before any seat is tried, and a refusal ends the visit in anger. When no seat
// can be had, 30 percent wait beside the table and the rest give it up.
void Customer::ArriveAtPlayTable() {
    if (!HasUsableTable()) return OnTargetGone(&Customer::AttemptFindPlayTable);
    Face(m_CurrentPlayTable->GetNode().Position());

    m_CurrentPlayTableFee = PriceChangeManager::GetGameEventPrice(CPlayerData::m_GameEventFormat);
    if (!AcceptsFee(m_CurrentPlayTableFee)) {
        ComplainOfFee();
        m_IsAngry = true;
        return FailAndIdle();
    }
    if (SitDownAndStartPlay()) return;
    RollPercent(kWaitForSeatPercent) ? StartWaitingForSeat() : GiveUpTable();
}

void Customer::ReleaseSeatBooking() {
    if (m_CurrentPlayTable && m_CurrentPlayTableSeatIndex != -1) {
        m_CurrentPlayTable->CustomerUnbookSeatIndex(m_CurrentPlayTableSeatIndex);
    }
}

// The booking is released first, because ReleaseSeatBooking reads the two fields that are cleared
// next.
void Customer::GiveUpTable() {
    ReleaseSeatBooking();
    m_CurrentPlayTable = nullptr;
    m_CurrentPlayTableSeatIndex = -1;
    CustomerConfused();
    FailAndIdle();
}

// Waiting beside a taken seat.

void Customer::StartWaitingForSeat() {
    // A seat has one waiting slot. If it is taken, the customer searches for a table again instead
    // of waiting.
    if (!m_CurrentPlayTable->IsQueueEmpty(m_CurrentPlayTableSeatIndex)) return AttemptFindPlayTable();
    m_CurrentPlayTable->CustomerBookQueueIndex(m_CurrentPlayTableSeatIndex);
    SetState(QueueingPlayTable);
    m_TimerMax = RollPatience();
    // Without a target RefreshPath asks for no new path, so the customer is not led away while
    // waiting.
    m_TargetTransform = nullptr;
}

// However the wait ends, the slot that was waited in comes free, even if the customer has another seat by then.
Customer::Step Customer::StepWaitingForSeat() {
    // Copied before the retry, which may point the customer at another table or seat. The slot to
    // free at the end is the one held now.
    InteractablePlayTable* table = m_CurrentPlayTable;
    const int seat = m_CurrentPlayTableSeatIndex;

    if (HasWaited(kSeatRetrySeconds)) {
        // Patience is used up in steps of two seconds: 5 becomes 3, then 1. RetrySeat gives up the
        // table when a retry finds nothing left.
        m_TimerMax -= kSeatRetrySeconds;
        if (!LightManager::GetHasDayEnded()) RetrySeat();
    }
    const bool isOver = m_Timer > m_TimerMax || LightManager::GetHasDayEnded();
    // The state is tested again because RetrySeat may just have seated the customer or sent them
    // elsewhere, and they must not be moved on as well.
    if (m_CurrentState == QueueingPlayTable && isOver) MoveOnFromTable(kLeaveAfterWaitPercent, 1.5f);

    if (m_CurrentState != QueueingPlayTable && table) table->CustomerUnbookQueueIndex(seat);
    return Step::Stand;
}

// The order sets the preference: a seat at this table comes before running out of patience, and
// that comes before trying a table where another player waits.
void Customer::RetrySeat() {
    if (!HasUsableTable()) {
        // Out of the waiting state, or it would start a second delayed exit two seconds later.
        SetState(WantToPlayGame);
        return OnTargetGone(&Customer::AttemptFindPlayTable);
    }
    if (!CPlayerData::m_IsShopOpen || LightManager::GetHasDayEnded()) {
        m_FailFindItemAttemptCount = kFailuresToGiveUp;
        return GoShopNotOpenState();
    }
    if (SitDownAndStartPlay()) return ReleaseSeatBooking();
    if (m_TimerMax <= 0) return GiveUpTable();
    if (ShelfManager::HasPlayTableWithPlayerWaiting()) AttemptFindPlayTable();
}

// `idledSeconds` shortens the pause before the next decision.
void Customer::MoveOnFromTable(int leavePercent, float idledSeconds) {
    m_Timer = m_TimerMax = 0;
    if (RollPercent(leavePercent)) return PayOrLeave();
    SetState(Idle);
    m_Timer = idledSeconds;
}

// Sitting and playing.

bool Customer::SitDownAndStartPlay() {
    m_IsInsideShop = true;
    if (!HasUsableTable()) return false;

    InteractablePlayTable& table = *m_CurrentPlayTable;
    if (table.IsSeatEmpty(m_CurrentPlayTableSeatIndex)) {
        TakeSeat();
        table.CustomerHasReached(this, m_CurrentPlayTableSeatIndex);
        return true;
    }
    const int freeSeat = table.GetEmptySeatIndex();
    if (freeSeat == -1) return false;
    m_CurrentPlayTableSeatIndex = freeSeat;
    return WalkToSeat();
}

// Needs a table and a valid seat, as the seat point is used unchecked. The body is placed on the
// seat first, so the slide that TakeSeat starts covers no distance.
void Customer::InstantSnapToPlayTable(InteractablePlayTable* playTable, int seatIndex, bool isGameStarted) {
    m_CurrentPlayTable = playTable;
    m_CurrentPlayTableSeatIndex = seatIndex;
    m_IsInsideShop = true;
    PlaceAt(*playTable->GetSitLoc(seatIndex));
    TakeSeat();
    if (isGameStarted) PlayTableGameStarted();
}

void Customer::TakeSeat() {
    SetState(PlayingAtTable);
    StartSlide(*m_CurrentPlayTable->GetSitLoc(m_CurrentPlayTableSeatIndex));
    m_SecondaryTimer = 0;
    m_SecondaryTimerMax = RollPatience();
    ShowBag(false);
    SetAnimBool("IsSitting", true);
    CustomerManager::Instance()->AddPlayTableSitdownCustomerCount(1);
}

bool Customer::IsSeated() const { return m_IsActive && m_CurrentState == PlayingAtTable && m_CurrentPlayTable; }

// No path leads between a table's stand points and its seats, so these last steps are taken straight.
void Customer::StartSlide(Node& to) {
    DropPath();
    m_TargetTransform = to;
    m_LerpStartPos = GetNode().Position();
    m_TargetLerpPos = to.Position();
    m_TargetLerpRotation = to.Rotation();
    m_Timer = 0;
}

// At 0.1 seconds the body is 0.3 of the way, and after a third of a second it has arrived.
void Customer::Slide() { GetNode().SetPosition(Lerp(m_LerpStartPos, m_TargetLerpPos, m_Timer * kSlidesPerSecond)); }

Customer::Step Customer::StepPlaying() {
    m_Timer = Clamp01(m_Timer + Time::Delta());
    Slide();

    m_SecondaryTimer += Time::Delta();
    if (m_SecondaryTimer >= m_SecondaryTimerMax) {
        SetAnimInteger("RandomPlayIndex", Random::Int(0, kEmoteCount));
        SetAnimTrigger("PlayGameEmote");
        m_SecondaryTimerMax = RollPatience();
        m_SecondaryTimer = 0;
    }
    return Step::Stand;
}

void Customer::PlayTableGameStarted() {
    m_HasPlayedGame = true;
    ShowGameCards(true);
}

void Customer::ShowGameCards(bool isShown) {
    SetAnimBool("IsPlaying", isShown);
    m_GameCardFanOut->SetActive(isShown);
    m_GameCardSingle->SetActive(isShown);
}

// Standing up.

void Customer::PlayTableGameEnded(float totalPlayTime, float playTableFee) {
    if (!m_IsActive) return;
    m_HasPlayedGame = true;
    ShowGameCards(false);
    SetAnimInteger("RandomPlayIndex", 0);

    // Looked up before the table and seat are cleared below. Without a stand point the body slides
    // to where it already is, which keeps the rest of the sequence the same.
    Node* standPoint =
        m_CurrentPlayTable ? m_CurrentPlayTable->GetStandLocB(m_CurrentPlayTableSeatIndex, false) : nullptr;
    StartSlide(standPoint ? *standPoint : GetNode());
    m_CurrentPlayTable = nullptr;
    m_CurrentPlayTableSeatIndex = -1;
    m_TimerMax = Random::Float(0.7f, 1.25f);
    SetState(EndingPlayTableGame);

    ShowBag(HasGoodsOrCards());
    SetAnimBool("IsSitting", false);
    CustomerManager::Instance()->AddPlayTableSitdownCustomerCount(-1);
    // A game that lasted no time is neither charged nor reported.
    if (totalPlayTime > 0) PayTableFee(totalPlayTime, playTableFee);
}

// A game of 90 seconds at a fee of 4 counts as 1.5 hours, earns 6 and gives 15 shop experience. If
// the earning rounds to nothing, no coin or popup appears, but the visit is still reported and
// still gives experience.
void Customer::PayTableFee(float totalPlayTime, float playTableFee) {
    const float hours = totalPlayTime / kSecondsPerGameHour;
    const float earned = GameInstance::RoundToShownCent(hours * playTableFee);
    if (earned > 0) {
        CEventManager::QueueEvent(CEventPlayer_AddCoin(earned));
        PricePopupSpawner::ShowPricePopup(earned, kPopupHeight, &GetNode());
    }
    CPlayerData::Book(&Report::customerPlayed, 1);
    CPlayerData::Book(&Report::totalPlayTableTime, totalPlayTime);
    CPlayerData::Book(&Report::totalPlayTableEarning, earned);
    TutorialManager::AddTaskValue(ETutorialTaskCondition::CustomerPlay, 1);
    CEventManager::QueueEvent(CEventPlayer_AddShopExp(RoundToInt(hours * kExperiencePerHour)));
}

Customer::Step Customer::StepStandingUp() {
    m_Timer += Time::Delta();
    Slide();
    if (m_Timer > m_TimerMax) MoveOnFromTable(kLeaveAfterGamePercent, 2);
    return Step::Stand;
}
