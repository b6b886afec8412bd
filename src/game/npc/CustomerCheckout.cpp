/*
 * Takes a customer through the queue, the scanning and the payment. AttemptFindQueue joins a
 * counter's queue, WaypointEndUpdate notices when the paying spot is reached, and StepUpToCounter
 * lays out the bag. Scans then come in through OnItemScanned and OnCardScanned, and the last one
 * makes the customer hold out the payment; OnCashTaken and CounterGiveChangeCompleted lead on to
 * OnPayingDone. The scanning and paying calls need m_CurrentQueueCashierCounter to be set, and
 * LeaveQueue clears it.
 */
#include "engine/nav/Seeker.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "game/cards/Card3dUIGroup.h"
#include "game/cards/InteractableCard3d.h"
#include "game/frame/Events.h"
#include "game/frame/GameInstance.h"
#include "game/npc/Customer.h"
#include "game/npc/CustomerManager.h"
#include "game/npc/Dice.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"
#include "game/shop/InteractableCashierCounter.h"
#include "game/shop/InteractableCustomerCash.h"
#include "game/shop/InteractableScanItem.h"
#include "game/shop/Item.h"
#include "game/shop/ShelfManager.h"

#include <algorithm>

using enum ECustomerState;

namespace {

constexpr float kQueueSpotReach = 0.1f;
constexpr float kReachGrowth = 0.1f;
// At kReachGrowth per second, this is passed after about four seconds at the head of the queue.
constexpr float kMostExtraReach = 0.4f;
constexpr float kWatchSeconds = 3;
// From this total up the customer pays by card, and below kNeverByCardBelow in cash; in between, a
// roll of kByCardPercent decides.
constexpr float kAlwaysByCard = 500;
constexpr float kNeverByCardBelow = 5;
constexpr int kByCardPercent = 30;

/// How things are laid on the counter: rows of eight, and a new layer after sixteen.
struct Layout {
    float rowStep;
    float layerHeight;
};
constexpr Layout kGoodsLayout{0.025f, 0.2f};
constexpr Layout kCardLayout{0.035f, 0.3f};

// Offsets are in the frame of the spot and turned with it, so the rows follow the counter
// whichever way it faces. With kGoodsLayout, index 11 lies 0.1 to the side on layer 0, at -(11 %
// 8) * 0.025 = -0.075 along the row, and index 20 is on layer 1, 0.2 higher. Layers stop at 2, so
// from index 32 on the height stays the same.
void LayOut(Node& thing, const InteractableCashierCounter& counter, int index, const Layout& layout) {
    const Node& spot = *counter.m_CustomerPlaceItemPos;
    const Vec3 offset{index < 8 ? 0 : 0.1f, float(std::min(index / 16, 2)) * layout.layerHeight,
                      -float(index % 8) * layout.rowStep};
    const Vec3 tilt{Random::Int(-30, -5), Random::Int(-5, 5), Random::Int(-5, 5)};
    thing.SetParent(&counter.GetNode());
    thing.SetLocalScale(1);
    thing.SetPose(spot.Position() + spot.Rotation() * offset, spot.Rotation() * Euler(tilt));
    thing.SetActive(true);
}

void KeepOnSpot(Node& thing, const Node& spot) {
    // Undoing the spot's rotation gives distances along its own axes. A thing 0.25 off along z may
    // stay, while one 0.25 off along x is put back, as is anything below a height of 0.9.
    const Vec3 offset = glm::inverse(spot.Rotation()) * (thing.Position() - spot.Position());
    const bool hasStrayed = thing.Position().y < 0.9f || std::abs(offset.z) > 0.33f || std::abs(offset.x) > 0.2f;
    if (hasStrayed) thing.SetPosition(spot.Position());
    thing.SetActive(true);
}

// Loose means that physics moves the card and its collider is on; otherwise it is kinematic and
// goes along with its parent.
void SetCardLoose(InteractableCard3d& card, bool isLoose) {
    if (card.m_Card3dUI) card.m_Card3dUI->GetNode().SetActive(isLoose);
    card.m_Collider->SetEnabled(isLoose);
    card.m_Rigidbody->SetKinematic(!isLoose);
}

void SetItemLoose(Item& item, bool isLoose) {
    item.SetPhysicsEnabled(isLoose);
    item.m_InteractableScanItem->SetEnabled(isLoose);
}

// 12 in steps of 5 gives 15, and an exact multiple such as 15 stays as it is.
float RoundUpTo(float amount, float step) { return std::ceil(amount / step) * step; }

// Pulls notes out of the wallet until they cover the total.
float DrawNotes(float total) {
    // The two markers are negative, so they cannot be mistaken for a note. A value listed more
    // often is drawn more often: 5 stands here seven times, 100 twice.
    constexpr int kNextFive = -1, kExact = -2;
    constexpr int kNotes[] = {1, 5,  10,     20, 50, 100, 5,  10, 20, 5, 10, kNextFive, 5,  10, kNextFive,
                              5, 10, kExact, 1,  5,  1,   20, 50, 1,  1, 5,  10,        20, 50, 100};
    float pay = 0;
    // Each draw raises the sum, so the loop ends, and a total of zero draws nothing. The markers
    // replace the sum and do not add to it: for a total of 12, a 5 followed by kNextFive gives 15,
    // not 20.
    while (total > pay) {
        const int note = Random::Pick(kNotes);
        pay = note == kExact ? total : note == kNextFive ? RoundUpTo(total, 5) : pay + float(note);
    }
    return pay;
}

// Puts back the notes that nobody would hand over.
float Tidy(float pay, float total) {
    // For a total of 37 and a drawn 100, the surplus of 63 first brings the sum down to 50, and
    // the test for 50 and over then makes it 40.
    if (pay - total >= 50) pay = RoundUpTo(total, 50);
    if (pay <= total) return pay;
    // Tested from the largest down, so the first match sets the step: a drawn 22 for a total of 12
    // is rounded in tens and becomes 20.
    if (pay >= 100) return RoundUpTo(total, 50);
    if (pay >= 50) return RoundUpTo(total, 20);
    if (pay >= 20) return RoundUpTo(total, 10);
    if (pay >= 2) return RoundUpTo(total, 5);
    if (pay >= 1) return pay;
    constexpr float kSmallNotes[] = {10, 5, 1, 1, 1};
    return Random::Pick(kSmallNotes);
}

}  // namespace

// The queue.

void Customer::AttemptFindQueue() {
    // A queue spot needs the exact path end, a stroll the default one. When there is no spot, the
    // timer starts from zero, so that StepSearching tries again after a full eight seconds.
    m_CurrentQueueCashierCounter = ShelfManager::GetCashierCounter();
    Node* spot = m_CurrentQueueCashierCounter ? m_CurrentQueueCashierCounter->GetQueuePosition() : nullptr;
    m_Seeker->m_PathEnd = spot ? m_OriginalStartEndModifier : m_DefaultStartEndModifier;
    if (!spot) {
        WalkTo(CustomerManager::GetRandomShopLocationPoint());
        m_UnableToFindQueue = true;
        m_Timer = 0;
        return;
    }
    // Left set, it would turn the arrival into idling, and the spot would never be given up.
    m_IsShopBlocked = false;
    m_CurrentQueueCashierCounter->AddCustomerToQueue(this);
    SetOff(QueuingToPay, spot);
}

void Customer::WaypointEndUpdate() {
    if (m_CurrentState != QueuingToPay || m_IsAtPayingPosition || m_IsWaitingForPathCallback) return;
    if (!m_TargetTransform || !m_CurrentQueueCashierCounter) return SetState(Idle);

    const Vec3 spot = m_TargetTransform->Position();
    // After two seconds at the head of the queue the reach is 0.2 + 0.1 = 0.3. The counter tells
    // whether the spot is the paying one; further back the flag stays false and the customer
    // waits.
    if (Distance(GetNode().Position(), spot) < m_CounterQueueDistanceReducer + kQueueSpotReach) {
        m_IsAtPayingPosition = m_CurrentQueueCashierCounter->IsCustomerAtPayingPosition(spot);
    }
    if (m_IsAtPayingPosition) return StepUpToCounter();
    if (m_CurrentQueueCashierCounter->IsCustomerNextInLine(this)) WaitAtQueueHead();
}

// Someone who cannot quite get to the paying spot settles for less and less, and in the end queues afresh.
void Customer::WaitAtQueueHead() {
    m_CounterQueueDistanceReducer += Time::Delta() * kReachGrowth;
    if (m_CounterQueueDistanceReducer <= kMostExtraReach) return;
    m_CounterQueueDistanceReducer = 0;
    // Must come before ThinkWantToPay, which stores the newly chosen counter in the same pointer
    // that LeaveQueue clears.
    LeaveQueue();
    ThinkWantToPay();
}

void Customer::OnCashierCounterQueueMoved(int index) {
    if (m_IsActive) StartRoutine(DelayMoveUp(index));
}

Routine Customer::DelayMoveUp(int index) {
    // The delay grows with the index, so the line closes up from the front: index 3 waits 0.75 to
    // 1.2 seconds, index 0 not at all. The state is tested afterwards, as the customer may have
    // left the queue meanwhile.
    co_await Seconds(Random::Float(0.25f, 0.4f) * float(index));
    if (m_CurrentState == QueuingToPay) WalkTo(m_TargetTransform);
}

Routine Customer::DelayLeaveQueue() {
    co_await Seconds(Random::Float(0.25f, 1));
    LeaveQueue();
}

void Customer::LeaveQueue() {
    // The pointer is cleared before the counter is told, so a repeated call ends at the next line.
    InteractableCashierCounter* counter = std::exchange(m_CurrentQueueCashierCounter, nullptr);
    if (!counter) return;
    counter->RemoveCustomerFromQueue(this);
    counter->RemoveCurrentCustomerFromQueue();
}

// At the counter.

void Customer::StepUpToCounter() {
    InteractableCashierCounter& counter = *m_CurrentQueueCashierCounter;
    m_CounterQueueDistanceReducer = 0;
    Face(counter.GetNode().Position());
    SetState(ReadyToPay);
    ShowBag(false);
    counter.SetPlsaticBagVisibility(true);
    counter.UpdateCashierCounterState(ECashierCounterState::ScanningItem);
    counter.UpdateCurrentCustomer(this);
    LayGoodsOnCounter();
    m_IsCheckScanItemOutOfBound = true;
    // Starts one second short of the limit, so the first check comes after about a second and
    // later ones every three.
    m_CheckScanItemOutOfBoundTimer = kWatchSeconds - 1;
}

Customer::Step Customer::StepReadyToPay() {
    if (m_CurrentQueueCashierCounter) return m_IsAtPayingPosition ? Step::Stand : Step::Walk;

    // The counter is gone, and with it whatever lay on it.
    std::erase(m_ItemInBagList, nullptr);
    std::erase(m_CardInBagList, nullptr);
    m_IsAtPayingPosition = m_IsCheckScanItemOutOfBound = false;
    // Scanning starts over at the next counter, so count and sum go back to zero; otherwise what
    // was scanned before would be charged twice. PayOrLeave then queues with what is left of the
    // bag, or leaves if nothing is.
    m_ItemScannedCount = 0;
    m_TotalScannedItemCost = 0;
    HoldOutPayment(false);
    PayOrLeave();
    return Step::Stand;
}

// Any movement still under way is stopped before a thing is placed, or it could pull the thing off
// its spot. Cards count from zero again, with their own spacing.
void Customer::LayGoodsOnCounter() {
    const InteractableCashierCounter& counter = *m_CurrentQueueCashierCounter;
    for (int index = 0; Item * item : m_ItemInBagList) {
        item->StopMoving();
        LayOut(item->GetNode(), counter, index++, kGoodsLayout);
        item->SetMeshVisible(true);
        SetItemLoose(*item, true);
        item->m_InteractableScanItem->RegisterScanItem(this, counter.m_ScannedItemLerpPos);
    }
    for (int index = 0; InteractableCard3d * card : m_CardInBagList) {
        card->StopLerpToTransform();
        LayOut(card->GetNode(), counter, index++, kCardLayout);
        SetCardLoose(*card, true);
        card->RegisterScanCard(this, counter.m_ScannedItemLerpPos);
    }
}

void Customer::WatchCounter() {
    if (!m_IsCheckScanItemOutOfBound || !m_CurrentQueueCashierCounter) return;
    m_CheckScanItemOutOfBoundTimer += Time::Delta();
    if (m_CheckScanItemOutOfBoundTimer <= kWatchSeconds) return;
    m_CheckScanItemOutOfBoundTimer = 0;
    CheckItemOutOfCashierBound();
}

// Needs a counter, which WatchCounter has tested. Scanned things are passed over, since they
// belong at the counter's scanned position and not on this spot.
void Customer::CheckItemOutOfCashierBound() {
    const Node& spot = *m_CurrentQueueCashierCounter->m_CustomerPlaceItemPos;
    for (Item* item : m_ItemInBagList) {
        if (!item->m_InteractableScanItem->IsNotScanned()) continue;
        KeepOnSpot(item->GetNode(), spot);
        item->SetMeshVisible(true);
    }
    for (InteractableCard3d* card : m_CardInBagList) {
        if (!card->IsNotScanned()) continue;
        KeepOnSpot(card->GetNode(), spot);
        Card3dUIGroup* face = card->m_Card3dUI;
        if (!face) continue;
        face->GetNode().SetActive(true);
        face->m_IgnoreCulling = true;
        face->m_CardUIAnimGrp->SetActive(true);
    }
}

// Paying.

void Customer::OnItemScanned(Item* item) {
    const EItemType type = item->m_ItemType;
    // Goods without a price of their own are charged at the market price; OnCardScanned does the
    // same for cards.
    const float price = item->m_CurrentPrice > 0 ? item->m_CurrentPrice : CPlayerData::GetItemMarketPrice(type);
    m_CurrentQueueCashierCounter->AddScannedItemCostTotal(price, type);
    AddScannedPrice(price);
}

void Customer::OnCardScanned(InteractableCard3d* card) {
    const CardData& cardData = card->GetCardData();
    const float price = card->m_CurrentPrice > 0 ? card->m_CurrentPrice : CPlayerData::GetCardMarketPrice(cardData);
    m_CurrentQueueCashierCounter->AddScannedCardCostTotal(price, cardData);
    AddScannedPrice(price);
}

void Customer::AddScannedPrice(float price) {
    ++m_ItemScannedCount;
    // Rounding after each addition keeps small float errors from piling up in the sum to be paid.
    m_TotalScannedItemCost = GameInstance::RoundToCurrencyUnit(m_TotalScannedItemCost + price);
    EvaluateFinishScanItem();
}

void Customer::EvaluateFinishScanItem() {
    // With three goods and two cards, the first four scans return here and the fifth goes on to
    // the payment.
    if (m_ItemScannedCount < int(m_ItemInBagList.size() + m_CardInBagList.size())) return;
    const float total = m_TotalScannedItemCost;
    const bool isCard = (RollPercent(kByCardPercent) && total >= kNeverByCardBelow) || total >= kAlwaysByCard;
    m_CustomerCash->SetIsCard(isCard);
    HoldOutPayment(true);
    m_CurrentQueueCashierCounter->SetCustomerPaidAmount(isCard, GetRandomPayAmount(total));
    m_CurrentQueueCashierCounter->UpdateCashierCounterState(ECashierCounterState::TakingCash);
    m_IsCheckScanItemOutOfBound = false;
}

// The longer nobody pays exactly, the likelier the next customer does.
float Customer::GetRandomPayAmount(float limit) {
    CustomerManager& manager = *CustomerManager::Instance();
    float pay = DrawNotes(limit);
    if (RollPercent(manager.GetCustomerExactChangeChance())) pay = limit;

    // Compared in rounded hundredths, so float noise does not hide an exact payment. A sum that
    // was drawn exactly resets the chance just as a granted one does.
    if (Round(pay * 100) == Round(limit * 100)) {
        manager.ResetCustomerExactChangeChance();
    } else {
        manager.AddCustomerExactChangeChance();
        pay = Tidy(pay, limit);
    }
    // Rounding could take the sum below the total, so the total is the floor.
    return std::max(GameInstance::RoundMoney(pay), limit);
}

void Customer::HoldOutPayment(bool isHeldOut) {
    m_CustomerCash->GetNode().SetActive(isHeldOut);
    SetAnimBool("HandingOverCash", isHeldOut);
}

void Customer::OnCashTaken(bool /*isCard*/) {
    HoldOutPayment(false);
    m_CurrentQueueCashierCounter->StartGivingChange();
    m_CurrentQueueCashierCounter->UpdateCashierCounterState(ECashierCounterState::GivingChange);
}

void Customer::CounterGiveChangeCompleted(int /*coinAmount*/) { OnPayingDone(); }

void Customer::OnPayingDone() {
    DropPath();
    m_IsAtPayingPosition = false;
    // Set before DetermineShopAction below, which then treats the goods as paid: it can choose a
    // game or the way out, but no second checkout.
    m_HasCheckedOut = true;
    ShowBag(HasGoodsOrCards());

    InteractableCashierCounter& counter = *m_CurrentQueueCashierCounter;
    counter.SetPlsaticBagVisibility(false);
    counter.UpdateCashierCounterState(ECashierCounterState::Idle);
    counter.UpdateCurrentCustomer(nullptr);

    PackBag();
    // The place in the queue is held for another 0.25 to 1 second, while the customer already
    // turns to its next aim.
    StartRoutine(DelayLeaveQueue());
    DetermineShopAction();
    CEventManager::QueueEvent(CEventPlayer_AddShopExp(GetSaleExperience()));
}

// A scanned thing may still be gliding to its place, so that is stopped before it is hidden and
// moved into the bag.
void Customer::PackBag() {
    for (Item* item : m_ItemInBagList) {
        item->m_InteractableScanItem->StopLerpToTransform();
        SetItemLoose(*item, false);
        Stow(item->GetNode());
    }
    for (InteractableCard3d* card : m_CardInBagList) {
        card->StopLerpToTransform();
        SetCardLoose(*card, false);
        Stow(card->GetNode());
    }
}

// Parented to the bag, the hidden goods travel with the customer. They also stay in the bag lists,
// where BookVisit counts them and EmptyBag later disposes of them.
void Customer::Stow(Node& thing) {
    thing.SetActive(false);
    thing.SetParent(m_ShoppingBagTransform);
    thing.MatchPose(*m_ShoppingBagTransform);
}

// Two cards and three goods of levels 1, 4 and 4 give 20 + 12 + 9 / 2 = 36, as the integer
// division drops the half, plus the rounded volume of the bag.
int Customer::GetSaleExperience() const {
    int licenceLevels = 0;
    for (const Item* item : m_ItemInBagList)
        licenceLevels += InventoryBase::GetUnlockItemLevelRequired(item->m_ItemType);
    return 10 * int(m_CardInBagList.size()) + 4 * int(m_ItemInBagList.size()) + licenceLevels / 2 +
           RoundToInt(GetBagVolume());
}
