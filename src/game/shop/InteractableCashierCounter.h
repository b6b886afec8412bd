#pragma once

#include "engine/core/EnumNames.h"
#include "game/player/InteractableObject.h"

#include <functional>
#include <vector>

class ClipPlayer;
class Customer;
class InteractableCounterMoneyChange;
class UI_CashCounterScreen;
class UI_CreditCardScreen;
class Worker;
struct CardData;
struct CEventPlayer_OnDayStarted;
struct CEventPlayer_OnMoneyCurrencyUpdated;

NAMED_ENUM(ECashierCounterState, None = -1, Idle, ScanningItem, TakingCash, GivingChange);

/// The checkout. Customers queue at it and lay their goods on it; the player or a worker scans them and takes the
/// payment. Amounts are in the base currency. Each group below lives in the source file named beside it.
class InteractableCashierCounter : public InteractableObject {
public:
    // The furniture and the player's stay at it: InteractableCashierCounter.cpp.
    /// The player takes over.
    void OnMouseButtonUp() override;
    /// The player leaves; the checkout in progress waits for the next cashier.
    void OnPressEsc() override;
    void StartMoveObject() override;
    void OnStartMoveObject() override;
    void OnPlacedMovedObject() override;
    void BoxUpObject(bool holdBox) override;
    void OnDestroyed() override;
    void ForceResetCounter();

    void UpdateCashierCounterState(ECashierCounterState state);
    void UpdateCurrentCustomer(Customer* customer);
    void SetPlsaticBagVisibility(bool isShow);
    void ShowTableAd(bool isActive);
    void ActiveCounterScreens(bool isActive);
    bool IsGivingChange() const { return m_CashierCounterState == ECashierCounterState::GivingChange; }
    bool IsMannedByPlayer() const { return m_IsMannedByPlayer; }

    // The queue: CounterQueue.cpp.
    /// Books the next spot and returns its marker; null when there is no room.
    Node* GetQueuePosition();
    void AddCustomerToQueue(Customer* customer);
    void RemoveCustomerFromQueue(Customer* customer);
    /// Frees the first spot and moves everyone up.
    void RemoveCurrentCustomerFromQueue();
    bool IsCustomerNextInLine(const Customer* customer) const;
    bool IsCustomerAtPayingPosition(Vec3 position) const;
    int GetCurrentQueingCustomerCount() const { return int(m_ValidQueuePosList.size()); }
    int GetCustomerInQueueCount() const { return m_CustomerQueueCount; }

    // Scanning and payment: CounterPayment.cpp.
    void AddScannedItemCostTotal(float value, EItemType itemType);
    void AddScannedCardCostTotal(float value, const CardData& cardData);
    void SetCustomerPaidAmount(bool isUseCard, float customerPaidAmount);
    /// Opens the drawer, or brings up the card terminal.
    void StartGivingChange();
    void EvaluateCreditCard(float value);
    /// Completes the payment if it is right.
    void OnPressSpaceBar() override;

    void OnGiveChange(float value, bool isTakingBack);
    void CheckChangeReady();
    bool CanGiveChange(float value) const;
    Vec3 GetChangeMoneyPosYOffset(bool isCoin, int count) const;
    /// The drawer's slot whose pieces are worth exactly that, or null.
    InteractableCounterMoneyChange* FindMoneySlot(float value) const;

    // A worker as the cashier: CounterWorker.cpp.
    /// The worker sets out for the counter.
    void SetCurrentWorker(Worker* worker);
    /// The worker has arrived.
    void NPCStartManCounter(Worker* worker);
    void StopCurrentWorker();
    void PlayWorkerActionAnim();
    /// Lays out the largest piece that is still owed.
    void NPCEvaluateMoneyChange();
    bool NPCEvaluateMoneyChangeAction(float changeRequired, float amount);
    Worker* GetCurrentWorker() const { return m_CurrentWorker; }
    bool IsMannedByNPC() const { return m_IsMannedByNPC; }

    // Set by the template.
    /// Where a worker stands.
    Ref<Node> m_LockPlayerPos;
    /// The paying position.
    Ref<Node> m_QueueStartPos;
    Ref<Node> m_CustomerPlaceItemPos;
    Ref<Node> m_ScannedItemLerpPos;
    Ref<Node> m_PlaceMoneyLocation;
    Ref<Node> m_PlaceCoinLocation;
    Ref<Node> m_CounterScreenFollowLoc;
    Ref<Node> m_CreditCardScreenFollowLoc;
    Ref<Node> m_CreditCardMachineModel;
    Ref<Node> m_CreditCardMachineTargetPos;
    Ref<Node> m_CreditCardPlayerLookRot;
    Ref<Node> m_CreditCardModel;
    Ref<Node> m_ScanItemPlasticBag;
    Ref<Node> m_NavMeshCutWhenManned;
    Ref<ClipPlayer> m_OpenCloseDrawerAnim;
    Ref<Node> VirtualCamera;
    /// Optional; hidden when the player takes over.
    Ref<Node> hud;
    /// Optional.
    Ref<Node> TableAd;
    /// The markers; their number is the longest queue.
    std::vector<Ref<Node>> m_QueueTransformList;
    std::vector<Ref<InteractableCounterMoneyChange>> m_InteractableCounterMoneyChangeList;
    float m_NPCScanItemSpeed = 1.5f;

    // For reading; the operations above keep them right.
    ECashierCounterState m_CashierCounterState = ECashierCounterState::Idle;
    bool m_IsMannedByNPC = false;
    bool m_IsMannedByPlayer = false;
    /// The payment, by cash or card, has been taken and is not yet completed.
    bool m_IsStartGivingChange = false;
    bool m_IsUsingCard = false;
    bool m_IsChangeReady = false;
    bool m_TooMuchChangeGiven = false;
    int m_CustomerQueueCount = 0;
    float m_TotalScannedItemCost = 0;
    float m_CustomerPaidAmount = 0;
    float m_CurrentMoneyChangeValue = 0;
    /// The markers in use, from the paying position back.
    std::vector<Ref<Node>> m_ValidQueuePosList;
    std::vector<Ref<Customer>> m_CustomerListInQueue;
    Ref<Customer> m_CurrentCustomer;
    Ref<Worker> m_CurrentWorker;
    Ref<UI_CashCounterScreen> m_UICashCounterScreen;
    Ref<UI_CreditCardScreen> m_UICreditCardScreen;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Update() override;

private:
    void OnDayStarted(const CEventPlayer_OnDayStarted&) { ForceResetCounter(); }
    void OnMoneyCurrencyUpdated(const CEventPlayer_OnMoneyCurrencyUpdated&);
    void EvaluateTooltip();
    void CheckForCam();
    Routine RunFunctionForDuration(std::function<void()> function, float duration, float delay);

    Node* FindFreeMarker() const;
    void ClearQueue();

    bool IsPayingCash() const { return m_IsStartGivingChange && !m_IsUsingCard; }
    void PlayToPlayer(const char* sound, float volume) const;
    void AddToTotal(float value);
    void StartCardPayment();
    void StartCashPayment();
    void RaiseTerminal();
    void PutAwayPlayerControls();
    void RefusePayment() const;
    void BookTakings() const;
    void ClearPayment();
    void CreditPlayer();

    void StepWorker();
    void ScanNextArticle();
    void StepWorkerPayment();
    void TakeBackChange();

    int m_ChangeMoneyAddedCount = 0;
    int m_ChangeCoinAddedCount = 0;
    float m_NPCTimer = 0;
    EMoneyCurrencyType m_CurrentCurrencyType = EMoneyCurrencyType::None;
    bool m_IsTerminalRaised = false;
    Vec3 m_CreditCardMachineOriginalPos{0};
    Quat m_CreditCardMachineOriginalRot{1, 0, 0, 0};
    RoutineHandle m_CamCheckRoutine;
    bool isMoving = false;
};
