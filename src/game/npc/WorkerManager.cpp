/*
 * Runs the staff as a pool in which a worker's index is also its place among the records and hired
 * flags. Loading gives the hired workers their saved tasks, the start of a day clears everyone
 * away and brings in the hired, and its end tells the hired to finish. Wages and save records are
 * both drawn from the same list of hired workers.
 */
#include "game/npc/WorkerManager.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/platform/Locale.h"
#include "game/frame/Events.h"
#include "game/management/LightManager.h"
#include "game/npc/Worker.h"
#include "game/persistence/CPlayerData.h"

void WorkerManager::WhenEnabled() {
    CEventManager::AddListener(this, &WorkerManager::OnGameDataFinishLoaded);
    CEventManager::AddListener(this, &WorkerManager::OnDayStarted);
    CEventManager::AddListener(this, &WorkerManager::OnDayEnded);
}

void WorkerManager::WhenDisabled() {
    CEventManager::RemoveListener(this, &WorkerManager::OnGameDataFinishLoaded);
    CEventManager::RemoveListener(this, &WorkerManager::OnDayStarted);
    CEventManager::RemoveListener(this, &WorkerManager::OnDayEnded);
}

// The pool.

void WorkerManager::WhenStarted() {
    for (const Node* child : m_WorkerParentGrp->Children()) AddToPool(*child->Get<Worker>());
}

void WorkerManager::AddToPool(Worker& worker) {
    // Taken before the worker is appended, so it equals its position in the list: the first gets
    // 0.
    worker.m_WorkerIndex = Count(m_WorkerList);
    worker.GetNode().SetActive(false);
    worker.SetOutOfScreen();
    m_WorkerList.push_back(worker);
}

void WorkerManager::GrowPool() {
    // Only a draw of 0 picks the female template, so male workers come up more often.
    const bool isMale = Random::Int(0, 3) != 0;
    Worker& worker = Spawn(isMale ? m_MaleWorkerTemplate : m_FemaleWorkerTemplate, m_WorkerParentGrp);
    worker.GetNode().SetName(fmt::format("{}Worker{}", isMale ? "" : "Female", m_SpawnedWorkerCount++));
    AddToPool(worker);
}

std::vector<Worker*> WorkerManager::GetHiredWorkers() const {
    std::vector<Worker*> hired;
    // Stops at the shorter list, so a worker without a record, or a record without a worker, is
    // left out.
    for (int i = 0; i < std::min(Count(m_WorkerList), Count(m_WorkerDataList)); ++i) {
        if (CPlayerData::GetIsWorkerHired(i)) hired.push_back(m_WorkerList[i]);
    }
    return hired;
}

int WorkerManager::GetActiveWorkerCount() {
    return int(std::ranges::count_if(GetWorkerList(), [](const Worker* worker) { return worker->IsActive(); }));
}

std::string WorkerManager::GetTaskName(EWorkerTask task) {
    const std::vector<std::string>& terms = Find()->m_TaskNameList;
    return IsIndexOf(terms, int(task)) ? Tr(terms[int(task)]) : "";
}

// The working day.

void WorkerManager::ActivateWorker(int index, bool resetTask) {
    if (m_IsDayEnded) return;
    Worker& worker = *m_WorkerList.at(index);
    // Someone who was just fired may still be walking out.
    if (worker.IsActive()) worker.DeactivateWorker();
    UpdateWorkerCount(1);
    // The worker is set up before its node becomes active.
    worker.ActivateWorker(resetTask);
    worker.GetNode().SetActive(true);
    EvaluateSalaryCost();
}

void WorkerManager::OnDayStarted(const CEventPlayer_OnDayStarted&) {
    // Cleared first, because ActivateWorker() returns at once while it is set.
    m_IsDayEnded = false;
    // The whole pool is cleared, not just the hired, so someone fired yesterday who is still
    // walking out goes too.
    for (Worker* worker : m_WorkerList) worker->DeactivateWorker();
    for (const Worker* worker : GetHiredWorkers()) ActivateWorker(worker->m_WorkerIndex, false);
}

void WorkerManager::OnDayEnded(const CEventPlayer_OnDayEnded&) {
    m_IsDayEnded = true;
    for (Worker* worker : GetHiredWorkers()) worker->OnDayEnded();
}

// Wages.

void WorkerManager::EvaluateSalaryCost() {
    m_TotalSalaryCost = 0;
    for (const Worker* worker : GetHiredWorkers()) m_TotalSalaryCost += worker->GetWorkerData().costPerDay;
}

float WorkerManager::GetTotalSalaryCost() {
    WorkerManager* self = Find();
    if (!self) return 0;
    self->EvaluateSalaryCost();
    return self->m_TotalSalaryCost;
}

// Saving.

void WorkerManager::SaveWorkerData() {
    // Until the workers have their tasks back, the loaded records are all there is of them.
    if (!m_FinishLoading || m_Restore.IsRunning()) return;
    CPlayerData::m_WorkerSaveDataList.clear();
    for (const Worker* worker : GetHiredWorkers()) {
        CPlayerData::m_WorkerSaveDataList.push_back(worker->GetWorkerSaveData());
    }
}

void WorkerManager::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
    // Only the first of these events starts the restoring; a repeat finds the flag already set.
    if (!std::exchange(m_FinishLoading, true)) m_Restore = StartRoutine(DelayLoadWorkers());
}

Routine WorkerManager::DelayLoadWorkers() {
    co_await Seconds(0.02f);
    const std::vector<Worker*> hired = GetHiredWorkers();
    const std::vector<WorkerSaveData>& records = CPlayerData::m_WorkerSaveDataList;
    // Records carry no link but their order. If workers 0, 2 and 5 are hired, records 0, 1 and 2
    // are theirs, so the hired flags must be the same as when the records were saved.
    for (int i = 0; i < std::min(Count(hired), Count(records)); ++i) {
        // Activation comes before the record is loaded, since a worker who is not at work takes
        // only part of it.
        if (!LightManager::GetHasDayEnded()) ActivateWorker(hired[i]->m_WorkerIndex, true);
        hired[i]->LoadWorkerSaveData(records[i]);
    }
}
