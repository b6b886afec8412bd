/*
 * Reports the workers and the cleansers as JSON, one object for each in the manager's list. The
 * values come from the live objects, except that `hired` is looked up in the player data. Without
 * the manager the answer is an empty list.
 */
#include "tools/drive/StaffState.h"

#include "game/npc/Worker.h"
#include "game/npc/WorkerManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/shop/InteractableAutoCleanser.h"
#include "game/shop/InteractablePackagingBox_Item.h"
#include "game/shop/Item.h"
#include "game/shop/ShelfManager.h"
#include "tools/drive/Lookup.h"

Json WorkersState() {
    Json all = Json::array();
    if (!WorkerManager::Find()) return all;
    for (const Worker* worker : WorkerManager::GetWorkerList()) {
        const WorkerData& data = worker->GetWorkerData();
        // Workers who are not hired are listed as well. `hired` goes by the worker's index and
        // `active` by the object itself, so neither is worked out from the other. `waiting` is
        // true only if the mark's parents are active too.
        all.push_back({{"id", worker->GetNode().Id()},
                       {"name", data.name},
                       {"level", data.shopLevelRequired},
                       {"fee", data.hiringCost},
                       {"wage", data.costPerDay},
                       {"hired", CPlayerData::GetIsWorkerHired(worker->m_WorkerIndex)},
                       {"active", worker->IsActive()},
                       {"task", EnumName(worker->m_WorkerTask)},
                       {"state", EnumName(worker->m_CurrentState)},
                       {"position", ToJson(worker->GetNode().Position())},
                       {"carrying", bool(worker->m_CurrentHoldItemBox)},
                       {"waiting", worker->m_ExclaimationMesh->IsActiveInHierarchy()},
                       {"fillsUnlabelled", worker->m_IsFillShelfWithoutLabel}});
    }
    return all;
}

Json CleansersState() {
    Json all = Json::array();
    if (!ShelfManager::Find()) return all;
    for (const InteractableAutoCleanser* cleanser : ShelfManager::GetAutoCleanserList()) {
        Json cans = Json::array();
        // What is left is rounded to hundredths: 0.4567 becomes 46 and then 0.46.
        for (const Item* can : cleanser->GetStoredItemList())
            cans.push_back(Round(can->GetContentFill() * 100.0) / 100);
        all.push_back({{"id", cleanser->GetNode().Id()},
                       {"type", EnumName(cleanser->m_ObjectType)},
                       {"position", ToJson(cleanser->GetNode().Position())},
                       {"on", cleanser->IsTurnedOn()},
                       {"needsRefill", cleanser->IsNeedRefill()},
                       {"cans", cans}});
    }
    return all;
}
