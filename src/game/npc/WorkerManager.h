#pragma once

#include "game/frame/CSingleton.h"

// PENDING(WorkerManager): the pool, hiring and the workers' records.
class WorkerManager : public CSingleton<WorkerManager> {
public:
    static float GetTotalSalaryCost() { return 0; }
    void SaveWorkerData() {}
};
