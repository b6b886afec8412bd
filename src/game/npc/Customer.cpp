/*
 * Runs one shopper's visit, from being placed at an exit point to going back into the pool. Each
 * frame Update lets StepState advance the current state, and follows the path unless that step
 * asks to stand. Timers that run out, and walks that end in OnReachedPathEnd, move the customer on
 * to its next state. DetermineShopAction is the hub where a new aim is chosen, and Pursue starts
 * the search for it. Failures add up in m_FailFindItemAttemptCount until LosesPatience sends the
 * customer to PayOrLeave, which brings the visit to its end.
 */
#include "game/npc/Customer.h"

#include "engine/nav/Seeker.h"
#include "engine/scene/Time.h"
#include "game/cards/InteractableCard3d.h"
#include "game/management/EndOfDayReportScreen.h"
#include "game/management/LightManager.h"
#include "game/npc/CustomerManager.h"
#include "game/npc/Dice.h"
#include "game/persistence/CPlayerData.h"
#include "game/shop/InteractableCustomerCash.h"
#include "game/shop/Item.h"
#include "game/shop/ShelfManager.h"
#include "game/tutorial/TutorialManager.h"

using enum ECustomerState;
using Report = GameReportDataCollect;

namespace {

constexpr float kIdleSeconds = 2;
// Longer than kIdleSeconds, so a timer set to this passes the first idle check and the customer
// decides without standing about.
constexpr float kDecideAtOnce = 10;
constexpr float kSearchRetrySeconds = 8;
constexpr float kTakeSeconds = 1;
constexpr float kArrivalReach = 0.5f;
constexpr int kChattyPercent = 10;
// Scores at or below this say yes, so in the two rolls below a bonus makes the customer less keen
// and a deduction keener.
constexpr int kTemptedUpToScore = 32;

// Never after one failure, and always after five.
bool LosesPatience(int failures) { return Random::Int(1, Customer::kFailuresToGiveUp) < failures; }

// With the evening and waiting deductions, a roll of 87 becomes 32 and still passes; with just the
// morning bonus, the roll must be 17 or less.
bool FeelsLikePlaying(bool isSomeoneWaiting) {
    int score = Random::Int(0, 100);
    if (LightManager::IsMorning()) score += 15;
    if (LightManager::IsEvening()) score -= 30;
    if (LightManager::IsNight()) score -= 40;
    if (isSomeoneWaiting) score -= 25;
    return score <= kTemptedUpToScore;
}

// A roll of 47 still passes in the afternoon, against 32 at other times.
bool FeelsLikeBuyingCards() {
    return Random::Int(0, 100) - (LightManager::IsAfternoon() ? 15 : 0) <= kTemptedUpToScore;
}

// Null entries in the bag count as zero.
template <class Goods>
float TotalPrice(const std::vector<Ref<Goods>>& bag) {
    float total = 0;
    for (const Goods* goods : bag) total += goods ? goods->m_CurrentPrice : 0;
    return total;
}

}  // namespace

// Relies on DeactivateCustomer for part of the reset: m_HasCheckedOut, m_HasPlayedGame, m_IsAngry,
// m_IsInsideShop and m_HasUpdatedCustomerCount are cleared there and not here.
void Customer::ActivateCustomer(bool canSpawnSmelly) {
    m_IsActive = true;
    m_ModifiedSpeed = m_Speed + Random::Float(0, 0.25f);
    m_IsChattyCustomer = RollPercent(kChattyPercent);
    m_HasTookItemFromShelf = m_HasTookCardFromShelf = m_IsAtPayingPosition = m_UnableToFindQueue = false;
    m_ItemScannedCount = m_PlayerOpenPackNearbyCount = m_FailFindShelfAttemptCount = m_FailFindItemAttemptCount = 0;
    m_TotalScannedItemCost = m_CurrentCostTotal = 0;

    m_TargetTransform = CustomerManager::GetRandomExitPoint();
    PlaceAt(*m_TargetTransform);
    m_MaxMoney = CustomerManager::Instance()->GetCustomerMaxMoney();
    SetState(Idle);
    m_Timer = kDecideAtOnce;

    ShowBag(false);
    ShowGameCards(false);
    SetAnimBool("HandingOverCash", false);
    m_CustomerCash->Init(this);
    m_CustomerCash->GetNode().SetActive(false);
    m_CleanFX->SetActive(false);
    StopSmelling();
    if (canSpawnSmelly) RollSmell();
    m_TargetBuyItemList = CustomerManager::RollWantedItems();
}

// The early return keeps a second call from lowering the customer count again. The count is
// lowered here if ExitShop has not done so, as when a customer is removed in mid-visit, so the
// flag must be cleared after that test.
void Customer::DeactivateCustomer() {
    if (!m_IsActive) return;
    EmptyBag();
    if (!m_HasUpdatedCustomerCount) CustomerManager::Instance()->UpdateCustomerCount(-1);
    ForgetTargets();
    StopSmelling();
    GetNode().SetActive(false);
    SetOutOfScreen();
    m_IsActive = m_IsInsideShop = m_HasPlayedGame = m_HasUpdatedCustomerCount = m_IsAngry = m_HasCheckedOut = false;
    m_IsBeingSprayed = false;
}

// Takes the lists out of the members first, so anything called from the loops already sees an
// empty bag. Items are subtracted from the stock total here, paid for or not.
void Customer::EmptyBag() {
    for (Item* item : std::exchange(m_ItemInBagList, {})) {
        if (!item) continue;
        CPlayerData::AddCurrentTotalItemCount(item->m_ItemType, -1);
        item->DisableItem();
    }
    for (InteractableCard3d* card : std::exchange(m_CardInBagList, {})) {
        if (card) card->OnDestroyed();
    }
}

void Customer::ForgetTargets() {
    DropPath();
    m_Seeker->m_PathEnd = m_DefaultStartEndModifier;
    m_TargetTransform = nullptr;
    m_IsShopBlocked = false;
    m_CurrentQueueCashierCounter = nullptr;
    m_CounterQueueDistanceReducer = 0;
    m_IsCheckScanItemOutOfBound = false;
    m_CurrentPlayTable = nullptr;
    m_CurrentPlayTableSeatIndex = -1;
}

// m_Timer is shared by the states and runs on from its old value, except in these three, where a
// left-over could cut the wait short.
void Customer::SetState(ECustomerState state) {
    m_CurrentState = state;
    if (state == TakingItemFromShelf || state == TakingItemFromCardShelf || state == QueueingPlayTable) m_Timer = 0;
}

void Customer::ShowBag(bool isShown) {
    m_ShoppingBagTransform->SetActive(isShown);
    SetAnimBool("HoldingBag", isShown);
}

// A frame.

void Customer::Update() {
    if (!m_IsActive) return;
    TurnAndStride();
    WatchCounter();
    RecoverFromSpray();
    if (StepState() == Step::Walk) FollowPath(m_ModifiedSpeed);
}

// States without a case, such as ExitingShop or QueuingToPay, just walk; what they do next comes
// from the path callbacks.
Customer::Step Customer::StepState() {
    switch (m_CurrentState) {
        case Idle: return StepIdle();
        case WantToBuyItem: return StepSearching(&Customer::AttemptFindShelf);
        case WantToBuyCard: return StepSearching(&Customer::AttemptFindCardShelf);
        case WantToPlayGame: return StepSearching(&Customer::AttemptFindPlayTable);
        case WantToPay: return StepSearching(&Customer::AttemptFindQueue);
        case WalkToShelf: return StepWalkToShelf();
        case TakingItemFromShelf: return StepTaking(m_HasTookItemFromShelf, &Customer::TakeItemFromShelf);
        case TakingItemFromCardShelf: return StepTaking(m_HasTookCardFromShelf, &Customer::TakeCardFromShelf);
        case ReadyToPay: return StepReadyToPay();
        case WalkToPlayTable: return StepWalkToPlayTable();
        case QueueingPlayTable: return StepWaitingForSeat();
        case PlayingAtTable: return StepPlaying();
        case EndingPlayTableGame: return StepStandingUp();
        default: return Step::Walk;
    }
}

// Passing the limit drops the overshoot, so repeated waits are slightly longer than `seconds`.
bool Customer::HasWaited(float seconds) {
    m_Timer += Time::Delta();
    if (m_Timer <= seconds) return false;
    m_Timer = 0;
    return true;
}

// With the shop closed, a customer who is still patient tries a window, and each vain visit there
// adds a failure until it pays or leaves.
Customer::Step Customer::StepIdle() {
    if (!HasWaited(kIdleSeconds)) return Step::Stand;
    if (CPlayerData::m_IsShopOpen) {
        DetermineShopAction();
    } else if (LosesPatience(m_FailFindItemAttemptCount)) {
        PayOrLeave();
    } else {
        GoShopNotOpenState();
    }
    return Step::Stand;
}

Customer::Step Customer::StepSearching(Search search) {
    // Searches again every eight seconds while the last search is marked as failed; the customer
    // strolls on in between.
    if (m_UnableToFindQueue && HasWaited(kSearchRetrySeconds)) (this->*search)();
    return Step::Walk;
}

Customer::Step Customer::StepTaking(bool& hasTaken, void (Customer::*take)()) {
    if (hasTaken) {
        SetState(Idle);
    } else if (HasWaited(kTakeSeconds)) {
        // Set before the call, since TakeCardFromShelf clears it again when nothing could be
        // taken. If the state is still the same in the next frame, the flag sends the customer
        // back to Idle.
        hasTaken = true;
        m_IsInsideShop = true;
        (this->*take)();
    }
    return Step::Walk;
}

// Decisions.

void Customer::DetermineShopAction() {
    // AttemptFindQueue may have left the exact path end in place, while the walks chosen below go
    // by the default one.
    m_Seeker->m_PathEnd = m_DefaultStartEndModifier;
    if (EndOfDayReportScreen::IsActive()) return ExitShop();
    if (StenchLeaveCheck()) return;

    const bool isSomeoneWaiting = ShelfManager::HasPlayTableWithPlayerWaiting();
    const bool hasTable = isSomeoneWaiting || ShelfManager::GetPlayTableToPlay(false);
    // Unpaid goods rule out a game but paid ones do not, so a customer who has checked out may
    // still sit down before going home.
    const bool mayPlay = !m_HasPlayedGame && !m_IsAngry && HasNoItemOrCheckedOut();
    if (hasTable && mayPlay && FeelsLikePlaying(isSomeoneWaiting)) return ThinkWantToPlayTable();
    // Must come before the shopping choices, or someone who has paid would start to fill the bag
    // again.
    if (m_HasCheckedOut) return ExitShop();
    if (ShelfManager::GetCardShelfToBuyCard() && FeelsLikeBuyingCards()) return ThinkWantToBuyCard();
    ThinkWantToBuyItem();
}

void Customer::ThinkWantToBuyItem() { Pursue(WantToBuyItem, &Customer::AttemptFindShelf); }
void Customer::ThinkWantToBuyCard() { Pursue(WantToBuyCard, &Customer::AttemptFindCardShelf); }
void Customer::ThinkWantToPlayTable() { Pursue(WantToPlayGame, &Customer::AttemptFindPlayTable); }

// Patience is tested before each search. A failed search can come straight back here through
// OnNothingFound and DetermineShopAction, and the growing failure count is what ends that
// recursion. The intent is set before the search, because a successful search replaces it through
// SetOff.
void Customer::Pursue(ECustomerState intent, Search search) {
    if (LosesPatience(m_FailFindItemAttemptCount)) return PayOrLeave();
    SetState(intent);
    (this->*search)();
}

// Goods stay in the bag after payment, so PayOrLeave can bring a paid customer here; the test
// keeps it from queueing twice.
void Customer::ThinkWantToPay() {
    if (m_HasCheckedOut) return ExitShop();
    SetState(WantToPay);
    AttemptFindQueue();
}

void Customer::PayOrLeave() { HasGoodsOrCards() ? ThinkWantToPay() : ExitShop(); }

void Customer::SetOff(ECustomerState state, Node* target) {
    WalkTo(target);
    m_UnableToFindQueue = false;
    SetState(state);
}

void Customer::FailAndIdle() {
    ++m_FailFindItemAttemptCount;
    SetState(Idle);
}

void Customer::GoShopNotOpenState() {
    if (!HasNoItemOrCheckedOut()) return ThinkWantToPay();
    SetOff(ShopNotOpen, CustomerManager::GetRandomShopWindowOutsidePoint());
}

bool Customer::TurnBackIfClosed() {
    if (m_IsInsideShop) return false;
    if (CPlayerData::m_IsShopOpen) {
        if (!LightManager::GetHasDayEnded()) return false;
        // The shop can still count as open after the day has ended. Five failures settle the next
        // patience test, so arriving at the window ends in leaving and not in a new search.
        m_FailFindItemAttemptCount = kFailuresToGiveUp;
    }
    GoShopNotOpenState();
    return true;
}

// Arrivals.

void Customer::OnPathComplete(const Path& path) {
    Pedestrian::OnPathComplete(path);
    // Inside the shop, a failed path is handled like an arrival, and HasStoppedShort then sorts
    // out whether the customer is near enough to its target.
    if (path.hasError) m_IsInsideShop ? OnReachedPathEnd() : GoShopNotOpenState();
}

void Customer::OnReachedPathEnd() {
    if (m_TargetTransform) m_TargetLerpRotation = m_TargetTransform->Rotation();
    // Tested before the states, so that a path ending at an obstacle does not count as an arrival.
    if (HasStoppedShort()) return IsExitingShop() && m_IsInsideShop ? OnExitBlocked() : OnWayBlocked();
    // OnWayBlocked keeps the old state while it walks to a detour point. Without this flag,
    // reaching that point would be taken for reaching the shelf or table; with it, the customer
    // idles and decides afresh.
    if (std::exchange(m_IsShopBlocked, false)) return SetState(Idle);

    switch (m_CurrentState) {
        case WantToBuyItem:
        case WantToBuyCard:
        case WantToPlayGame:
        case WantToPay:
            if (m_UnableToFindQueue) CustomerConfused();
            return;
        case WalkToShelf: return ArriveAtShelf();
        case WalkToCardShelf: return ArriveAtCardShelf();
        case WalkToPlayTable: return ArriveAtPlayTable();
        case QueueingPlayTable: return RetrySeat();
        case ShopNotOpen: return ArriveAtWindow();
        case ExitingShop: return DeactivateCustomer();
        default: return;
    }
}

bool Customer::HasStoppedShort() const {
    // Queueing has its own, finer reach test in WaypointEndUpdate, and a customer in WantToPay may
    // just be strolling between two searches.
    if (!m_TargetTransform || m_CurrentState == WantToPay || m_CurrentState == QueuingToPay) return false;
    return Distance(GetNode().Position(), m_TargetTransform->Position()) > kArrivalReach;
}

void Customer::OnWayBlocked() {
    Face(m_TargetTransform->Position());
    if (!m_IsInsideShop) ComplainOfEntrance();
    WalkTo(m_IsInsideShop ? CustomerManager::GetRandomShopLocationPoint()
                          : CustomerManager::GetRandomShopWindowOutsidePoint());
    m_IsShopBlocked = true;
    CustomerConfused();
    ++m_FailFindShelfAttemptCount;
    ++m_FailFindItemAttemptCount;
}

// Idle leads back to DetermineShopAction, from where ExitShop can draw another exit point;
// m_HasUpdatedCustomerCount keeps the visit from being booked again.
void Customer::OnExitBlocked() {
    Face(m_TargetTransform->Position());
    ComplainOfExit();
    WalkTo(CustomerManager::GetRandomShopLocationPoint());
    CustomerConfused();
    SetState(Idle);
}

void Customer::ArriveAtWindow() {
    if (CPlayerData::m_IsShopOpen) return DetermineShopAction();
    CustomerConfused();
    m_HasTookItemFromShelf = false;
    FailAndIdle();
}

// Patience is tested before this failure is counted, so with a count of 0 or 1 the search is
// repeated at once. Once patience is lost, the customer waits two seconds and then pays or leaves.
void Customer::OnTargetGone(Search search) {
    CustomerConfused();
    if (LosesPatience(m_FailFindShelfAttemptCount)) {
        StartRoutine(DelayExitShop(2));
    } else {
        (this->*search)();
    }
    ++m_FailFindShelfAttemptCount;
}

// What was chosen out in the street is chosen again, since the walk is long.
void Customer::OnEnteredShop() {
    CPlayerData::Book(&Report::customerVisited, 1);
    StenchLeaveCheck();
    if (m_CurrentState == WalkToPlayTable) {
        // The new search may pick another table, so the seat booked from the street is given up
        // first.
        ReleaseSeatBooking();
        AttemptFindPlayTable();
    }
    if (m_CurrentState == WalkToShelf) AttemptFindShelf();
}

// Leaving.

Routine Customer::DelayExitShop(float delayTime) {
    co_await Seconds(delayTime);
    PayOrLeave();
}

// Can run more than once, for example after a blocked exit, but the exchange lets the count and
// the report through once per visit. The bag is still full here, as BookVisit needs;
// DeactivateCustomer empties it later.
void Customer::ExitShop() {
    WalkTo(CustomerManager::GetRandomExitPoint());
    SetState(ExitingShop);
    if (std::exchange(m_HasUpdatedCustomerCount, true)) return;
    CustomerManager::Instance()->UpdateCustomerCount(-1);
    if (CPlayerData::m_IsShopOnceOpen) BookVisit();
}

// Without a checkout, the visit counts as a disappointment unless a game was played. After one,
// three goods at 2, 2 and 5 book 1 for customerBoughtItem, 3 for itemAmountSold and 9 for
// totalItemEarning.
void Customer::BookVisit() const {
    if (!m_HasCheckedOut) {
        if (!m_HasPlayedGame) CPlayerData::Book(&Report::customerDisatisfied, 1);
        return;
    }
    CPlayerData::Book(&Report::checkoutCount, 1);
    if (const int goods = int(m_ItemInBagList.size()); goods > 0) {
        CPlayerData::Book(&Report::customerBoughtItem, 1);
        CPlayerData::Book(&Report::itemAmountSold, goods);
        CPlayerData::Book(&Report::totalItemEarning, TotalPrice(m_ItemInBagList));
    }
    if (const int cards = int(m_CardInBagList.size()); cards > 0) {
        CPlayerData::Book(&Report::customerBoughtCard, 1);
        CPlayerData::Book(&Report::cardAmountSold, cards);
        CPlayerData::Book(&Report::totalCardEarning, TotalPrice(m_CardInBagList));
        TutorialManager::AddTaskValue(ETutorialTaskCondition::SellCard, float(cards));
    }
}
