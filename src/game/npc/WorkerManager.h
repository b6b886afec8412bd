#pragma once

#include "game/frame/CSingleton.h"
#include "game/npc/WorkerData.h"
#include "game/persistence/StateEnums.h"

#include <string>
#include <vector>

class InteractableTrashBin;
class Worker;
struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_OnDayEnded;
struct CEventPlayer_OnDayStarted;

/// Owns one worker for each record, and brings those who are hired to work. Who is hired is in `CPlayerData`.
class WorkerManager : public CSingleton<WorkerManager> {
public:
    static const WorkerData& GetWorkerData(int index) { return Find()->m_WorkerDataList.at(index); }
    static const std::vector<Ref<Worker>>& GetWorkerList() { return Find()->m_WorkerList; }
    static Node* GetWorkerRestPoint(int index) { return Find()->m_WorkerRestPointList.at(index); }
    static int GetActiveWorkerCount();
    /// Empty for a task that the player cannot assign.
    static std::string GetTaskName(EWorkerTask task);

    /// Does nothing once the day has ended.
    void ActivateWorker(int index, bool resetTask);
    void UpdateWorkerCount(int addAmount) { m_TotalCurrentWorkerCount += addAmount; }
    void GrowPool();

    void EvaluateSalaryCost();
    /// A day's wages of all who are hired, at work or not.
    static float GetTotalSalaryCost();

    /// Writes a record for each hired worker, in the order of the pool, which is all that ties the two together.
    void SaveWorkerData();

    // Set by the scene.
    std::vector<WorkerData> m_WorkerDataList;
    Template<Worker> m_MaleWorkerTemplate;
    Template<Worker> m_FemaleWorkerTemplate;
    /// Its children at the start are the pool.
    Ref<Node> m_WorkerParentGrp;
    /// For when no other bin is found.
    Ref<InteractableTrashBin> m_TrashBin;
    std::vector<Ref<Node>> m_WorkerRestPointList;
    /// Terms, by task.
    std::vector<std::string> m_TaskNameList;

    /// Those who have come and are not yet on their way out.
    int m_TotalCurrentWorkerCount = 0;
    float m_TotalSalaryCost = 0;

protected:
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;

private:
    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&);
    void OnDayStarted(const CEventPlayer_OnDayStarted&);
    void OnDayEnded(const CEventPlayer_OnDayEnded&);

    void AddToPool(Worker& worker);
    std::vector<Worker*> GetHiredWorkers() const;
    Routine DelayLoadWorkers();

    std::vector<Ref<Worker>> m_WorkerList;
    bool m_FinishLoading = false;
    bool m_IsDayEnded = false;
    int m_SpawnedWorkerCount = 0;
    RoutineHandle m_Restore;
};
