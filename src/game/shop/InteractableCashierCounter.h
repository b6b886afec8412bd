#pragma once

#include "game/player/InteractableObject.h"

class Worker;

// PENDING(InteractableCashierCounter): the queue, manning, scanning and payment.
class InteractableCashierCounter : public InteractableObject {
public:
    bool m_IsMannedByNPC = false;
    bool m_IsMannedByPlayer = false;
    int m_CustomerQueueCount = 0;
    Ref<Worker> m_CurrentWorker;

    int GetCurrentQueingCustomerCount() const { return m_CustomerQueueCount; }
    void OnDestroyed() override;

protected:
    void WhenCreated() override;
};
