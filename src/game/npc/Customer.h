#pragma once

#include "game/npc/Pedestrian.h"
#include "game/persistence/ContentEnums.h"
#include "game/persistence/StateEnums.h"

#include <string>
#include <vector>

class CardShelf;
class InteractableCard3d;
class InteractableCardCompartment;
class InteractableCashierCounter;
class InteractableCustomerCash;
class InteractablePlayTable;
class Item;
class Shelf;
class ShelfCompartment;
struct CardData;
struct CustomerSaveData;

/// One shopper, pooled by `CustomerManager`. The visit and its decisions are in Customer.cpp; each activity has a file
/// of its own: CustomerShopping, CustomerCheckout, CustomerCards, CustomerTable, CustomerSmell, CustomerSpeech and
/// CustomerSaving.
class Customer : public Pedestrian {
public:
    static constexpr int kFailuresToGiveUp = 5;
    /// Where speech and money appear, above the feet.
    static constexpr float kPopupHeight = 1.8f;

    // The visit.
    /// For `CustomerManager`, which counts the customer in and shows it.
    void ActivateCustomer(bool canSpawnSmelly);
    /// Back to the pool; whatever is in the bag leaves the stock.
    void DeactivateCustomer();
    void DetermineShopAction();
    void ThinkWantToBuyItem();
    void ThinkWantToBuyCard();
    void ThinkWantToPlayTable();
    void ThinkWantToPay();
    /// Waits outside a window, or pays first.
    void GoShopNotOpenState();
    void ExitShop();
    /// Pays instead when the bag is not paid for.
    Routine DelayExitShop(float delayTime);
    void SetState(ECustomerState state);

    // Goods.
    void AttemptFindShelf();
    void TakeItemFromShelf();
    Routine DecideIfFinishShopping();

    // Paying.
    void AttemptFindQueue();
    void OnCashierCounterQueueMoved(int index);
    /// Puts back what has slid off its spot on the counter.
    void CheckItemOutOfCashierBound();
    void OnItemScanned(Item* item);
    void OnCardScanned(InteractableCard3d* card);
    /// After the last scan, holds out cash or a card.
    void EvaluateFinishScanItem();
    /// The cash that is handed over for a total: a round sum, or now and then the exact one.
    static float GetRandomPayAmount(float limit);
    void OnCashTaken(bool isCard);
    void CounterGiveChangeCompleted(int coinAmount = 0);
    void OnPayingDone();

    // Single cards.
    void AttemptFindCardShelf();
    void TakeCardFromShelf();

    // Play tables.
    void AttemptFindPlayTable();
    /// True also when it sets off for another free seat of the table.
    bool SitDownAndStartPlay();
    void PlayTableGameStarted();
    /// The time is in seconds, and the fee is for 60 of them.
    void PlayTableGameEnded(float totalPlayTime, float playTableFee);
    void InstantSnapToPlayTable(InteractablePlayTable* playTable, int seatIndex, bool isGameStarted);
    bool IsSeated() const;

    // Smell.
    void SetSmelly();
    /// Heights are ignored. Everyone in range flinches.
    void DeodorantSprayCheck(Vec3 sprayPos, float range, int potency);
    /// True when the stench drives the customer off.
    bool StenchLeaveCheck();

    // Speech. Each tells whether a bubble was shown.
    bool PopupText(const std::vector<std::string>& textList, int appearChance);
    bool BuyItemSpeechPopup(int randomBuyItemChance, float currentPrice, const std::string& itemName);
    bool BuyCardSpeechPopup(int randomBuyItemChance, float cardPrice, bool hasEnoughMoney);
    void CustomerConfused() { SetAnimTrigger("ShakeHead"); }

    // Saving.
    CustomerSaveData GetCustomerSaveData() const;
    /// For a customer that has just been activated and shown.
    void LoadCustomerSaveData(const CustomerSaveData& data);

    bool HasNoItemOrCheckedOut() const { return !HasGoodsOrCards() || m_HasCheckedOut; }
    bool HasCheckedOut() const { return m_HasCheckedOut; }
    bool IsSmelly() const { return m_IsSmelly; }
    bool IsUnableToFindQueue() const { return m_UnableToFindQueue || m_FailFindShelfAttemptCount > 0; }
    const std::vector<Ref<Item>>& GetItemInBagList() const { return m_ItemInBagList; }
    const std::vector<Ref<InteractableCard3d>>& GetCardInBagList() const { return m_CardInBagList; }
    float GetCurrentPlayTableFee() const { return m_CurrentPlayTableFee; }
    void SetExtraSpeedMultiplier(float value) { m_ExtraSpeedMultiplier = value; }
    void ResetExtraSpeedMultiplier() { m_ExtraSpeedMultiplier = 1; }
    void AddPlayerOpenPackNearby() { ++m_PlayerOpenPackNearbyCount; }
    /// The outfit changes by itself, through `RandomCustomizer`.
    void RandomizeCharacterMesh() {}

    // Set by the template.
    Ref<Node> m_GameCardFanOut;
    Ref<Node> m_GameCardSingle;
    Ref<Node> m_SmellyFX;
    Ref<Node> m_CleanFX;
    Ref<Node> m_ShoppingBagTransform;
    Ref<InteractableCustomerCash> m_CustomerCash;
    PathEnd m_DefaultStartEndModifier = PathEnd::NearestWalkable;
    /// For walks to a queue spot, which must be reached exactly.
    PathEnd m_OriginalStartEndModifier = PathEnd::Exact;

    // For reading; the operations above keep them right.
    ECustomerState m_CurrentState = ECustomerState::Idle;
    std::vector<Ref<Item>> m_ItemInBagList;
    std::vector<Ref<InteractableCard3d>> m_CardInBagList;
    /// Empty means anything.
    std::vector<EItemType> m_TargetBuyItemList;
    Ref<InteractableCashierCounter> m_CurrentQueueCashierCounter;
    Ref<InteractablePlayTable> m_CurrentPlayTable;
    int m_CurrentPlayTableSeatIndex = -1;
    float m_CurrentPlayTableFee = 0;
    float m_MaxMoney = 0;
    float m_CurrentCostTotal = 0;
    float m_TotalScannedItemCost = 0;
    int m_ItemScannedCount = 0;
    int m_SmellyMeter = 0;
    int m_PlayerOpenPackNearbyCount = 0;
    bool m_IsSmelly = false;
    bool m_HasCheckedOut = false;
    bool m_HasPlayedGame = false;
    bool m_IsAtPayingPosition = false;
    /// Refused a table's fee, and will not play this visit.
    bool m_IsAngry = false;
    /// The last walk ended short of its target.
    bool m_IsShopBlocked = false;

protected:
    void Update() override;
    void OnPathComplete(const Path& path) override;
    void OnReachedPathEnd() override;
    void WaypointEndUpdate() override;
    bool IsExitingShop() const override { return m_CurrentState == ECustomerState::ExitingShop; }
    void OnEnteredShop() override;
    void OnLeftShop() override { StopSmelling(); }

private:
    enum class Step { Walk, Stand };
    using Search = void (Customer::*)();

    // One frame of each state.
    Step StepState();
    Step StepIdle();
    Step StepSearching(Search search);
    Step StepWalkToShelf();
    Step StepTaking(bool& hasTaken, void (Customer::*take)());
    Step StepReadyToPay();
    Step StepWalkToPlayTable();
    Step StepWaitingForSeat();
    Step StepPlaying();
    Step StepStandingUp();
    /// Runs the shared timer, and restarts it when it has passed `seconds`.
    bool HasWaited(float seconds);

    // The visit.
    void Pursue(ECustomerState intent, Search search);
    void SetOff(ECustomerState state, Node* target);
    /// For a customer who is still on the way in; true when it was turned away.
    bool TurnBackIfClosed();
    bool HasStoppedShort() const;
    void OnWayBlocked();
    void OnExitBlocked();
    void OnTargetGone(Search search);
    void OnNothingFound(std::string_view what);
    void ArriveAtWindow();
    void FailAndIdle();
    void PayOrLeave();
    void BookVisit() const;
    void ForgetTargets();

    // The bag.
    bool HasGoodsOrCards() const { return !m_ItemInBagList.empty() || !m_CardInBagList.empty(); }
    float GetBagVolume() const;
    void ShowBag(bool isShown);
    void Stow(Node& thing);
    void EmptyBag();
    void RestoreBag(const CustomerSaveData& data);
    void RestoreCard(const CardData& cardData, float price);

    // Shelves.
    void ArriveAtShelf();
    bool CanTakeFromShelf() const;
    int RollQuantity(EItemType itemType, int onShelf) const;
    /// Returns the volume taken.
    float TakeItems(int count);
    void ArriveAtCardShelf();
    bool CanTakeFromCardShelf() const;
    void BagCard(InteractableCard3d& card, float price);
    void RestartFinishDecision();

    // Paying.
    void WaitAtQueueHead();
    Routine DelayMoveUp(int index);
    Routine DelayLeaveQueue();
    void LeaveQueue();
    void StepUpToCounter();
    void LayGoodsOnCounter();
    void WatchCounter();
    void AddScannedPrice(float price);
    void HoldOutPayment(bool isHeldOut);
    void PackBag();
    int GetSaleExperience() const;

    // Play tables.
    bool HasUsableTable() const;
    bool WalkToSeat();
    void ArriveAtPlayTable();
    void StartWaitingForSeat();
    void RetrySeat();
    void ReleaseSeatBooking();
    void GiveUpTable();
    void TakeSeat();
    void StartSlide(Node& to);
    void Slide();
    void ShowGameCards(bool isShown);
    void PayTableFee(float totalPlayTime, float playTableFee);
    void MoveOnFromTable(int leavePercent, float idledSeconds);

    // Smell.
    void RollSmell();
    void StopSmelling();
    void RecoverFromSpray();

    // Speech.
    void AskForWantedItem();
    void ComplainOfEntrance();
    void ComplainOfExit();
    void ComplainOfFee();
    void ComplainOfStench();

    Ref<Shelf> m_CurrentShelf;
    Ref<ShelfCompartment> m_CurrentItemCompartment;
    Ref<CardShelf> m_CurrentCardShelf;
    Ref<InteractableCardCompartment> m_CurrentCardCompartment;
    RoutineHandle m_DecideFinishShopping;

    float m_ModifiedSpeed = 1;
    int m_FailFindShelfAttemptCount = 0;
    int m_FailFindItemAttemptCount = 0;
    bool m_HasTookItemFromShelf = false;
    bool m_HasTookCardFromShelf = false;
    /// The last search, for anything, failed.
    bool m_UnableToFindQueue = false;
    bool m_IsChattyCustomer = false;
    bool m_HasUpdatedCustomerCount = false;

    float m_Timer = 0;
    float m_TimerMax = 0;
    float m_SecondaryTimer = 0;
    float m_SecondaryTimerMax = 0;
    Vec3 m_LerpStartPos{0};
    Vec3 m_TargetLerpPos{0};

    float m_CounterQueueDistanceReducer = 0;
    bool m_IsCheckScanItemOutOfBound = false;
    float m_CheckScanItemOutOfBoundTimer = 0;

    bool m_IsBeingSprayed = false;
    float m_BeingSprayedResetTimer = 0;
    float m_BeingSprayedResetTimeMax = 0;
};
