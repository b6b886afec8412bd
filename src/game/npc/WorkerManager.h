#pragma once

#include "game/frame/CSingleton.h"

// PENDING(WorkerManager): the pool, hiring and the workers' records.
class WorkerManager : public CSingleton<WorkerManager> {
public:
    void SaveWorkerData() {}
};
