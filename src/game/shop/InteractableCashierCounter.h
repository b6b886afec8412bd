#pragma once

#include "game/player/InteractableObject.h"

class Customer;
class Worker;
struct CardData;

enum class ECashierCounterState { None = -1, Idle, ScanningItem, TakingCash, GivingChange };

// PENDING(InteractableCashierCounter): the queue, manning, scanning and payment.
class InteractableCashierCounter : public InteractableObject {
public:
    bool m_IsMannedByNPC = false;
    bool m_IsMannedByPlayer = false;
    int m_CustomerQueueCount = 0;
    Ref<Worker> m_CurrentWorker;

    int GetCurrentQueingCustomerCount() const { return m_CustomerQueueCount; }
    void OnDestroyed() override;

    Ref<Node> m_CustomerPlaceItemPos;
    Ref<Node> m_ScannedItemLerpPos;
    Node* GetQueuePosition() { return nullptr; }
    void AddCustomerToQueue(Customer*) {}
    void RemoveCustomerFromQueue(Customer*) {}
    void RemoveCurrentCustomerFromQueue() {}
    bool IsCustomerNextInLine(const Customer*) const { return false; }
    bool IsCustomerAtPayingPosition(Vec3) const { return false; }
    void UpdateCashierCounterState(ECashierCounterState) {}
    void UpdateCurrentCustomer(Customer*) {}
    void SetPlsaticBagVisibility(bool) {}
    void AddScannedItemCostTotal(float, EItemType) {}
    void AddScannedCardCostTotal(float, const CardData&) {}
    void SetCustomerPaidAmount(bool, float) {}
    void StartGivingChange() {}

protected:
    void WhenCreated() override;
};
