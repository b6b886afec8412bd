#pragma once

#include "engine/scene/Component.h"
#include "game/persistence/StateEnums.h"

/// One hired worker.
// PENDING(Worker): only what the cash counter uses, and none of it does anything yet. The counter's tests stand in a
// bare one.
class Worker : public Component {
public:
    void PlayWorkerActionAnim() {}
    void StopManningCounter() {}
    void CounterNextCustomer(int /*customerInQueueCount*/) {}

    EWorkerTask m_WorkerTask = EWorkerTask::Rest;
    bool m_IsPausingAction = false;
    /// Seconds for each action.
    float m_ScanItemTime = 1.33f;
    float m_GiveChangeTime = 1;
};
