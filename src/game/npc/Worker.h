#pragma once

#include "game/npc/Pedestrian.h"
#include "game/persistence/ContentEnums.h"
#include "game/persistence/StateEnums.h"

#include <vector>

class InteractableCashierCounter;
class InteractablePackagingBox_Item;
class InteractableTrashBin;
class Shelf;
class ShelfCompartment;
class WarehouseShelf;
class WorkerCollider;
struct WorkerData;
struct WorkerSaveData;

/// A member of staff, who comes in every morning and carries out the task that the player gave it. Each group below
/// lives in the source file named beside it.
class Worker : public Pedestrian {
public:
    // The working day: Worker.cpp.
    /// Without `resetTask` it takes up its last assigned task.
    void ActivateWorker(bool resetTask);
    void DeactivateWorker();
    void EvaluateWorkerAttribute();
    const WorkerData& GetWorkerData() const;
    /// It acts on the task in the next frame.
    void SetTask(EWorkerTask task);
    void SetLastTask(EWorkerTask task) { m_LastWorkerTask = task; }
    void SetState(EWorkerState state) { m_CurrentState = state; }
    void SetRestockShelfWithNoLabel(bool isAllowed) { m_IsFillShelfWithoutLabel = isAllowed; }
    /// Lets go of what belongs to another task, and starts the next step of its own.
    void DetermineShopAction();
    void FireWorker();
    void ForceGoHome();
    void OnDayEnded();
    Routine DelayExitShop(float delayTime);
    void SetExtraSpeedMultiplier(float value);
    void ResetExtraSpeedMultiplier() { m_ExtraSpeedMultiplier = m_OriginalSpeedMultiplier; }
    void RandomizeCharacterMesh() {}

    WorkerSaveData GetWorkerSaveData() const;
    /// One who is not at work takes only the task and the label setting.
    void LoadWorkerSaveData(const WorkerSaveData& data);

    // At the cash counter, which does the serving at this worker's pace: WorkerCheckout.cpp.
    void CounterNextCustomer(int customerInQueueCount);
    void PlayWorkerActionAnim() { SetAnimTrigger("ScanItem"); }
    /// The counter has let go of this worker.
    void StopManningCounter();

    // Choosing what to fetch: WorkerPlanning.cpp.
    void AttemptFindBoxForRestock();
    void AttemptFindBoxToStore();
    bool CheckWorkerSameTarget(const Node* targetTransform) const;
    InteractablePackagingBox_Item* GetCurrentItemBox() const { return m_CurrentItemBox; }

    // Taking a box to a shelf, a rack or a bin: WorkerRestocking.cpp.
    void AttemptFindShelf();
    void AttemptFindWarehouseShelf();
    void AttemptFindTrashBin();

    // Talking to the player: WorkerConversation.cpp.
    void OnRaycasted() { HighlightObject(true); }
    void OnRaycastEnded() { HighlightObject(false); }
    void HighlightObject(bool isActive);
    void OnMousePress();
    void OnPressStopInteract();

    // Set by the template.
    Ref<Node> m_HighlightGameObj;
    Ref<WorkerCollider> m_WorkerCollider;
    Ref<Node> m_PlayerLookAtTarget;
    /// Kept between the wrists.
    Ref<Node> m_HoldBoxLoc;
    Ref<Node> m_WristBoneL;
    Ref<Node> m_WristBoneR;
    /// Shown while it waits for its first task.
    Ref<Node> m_ExclaimationMesh;

    /// Its place in the pool, the records, the hired flags and the rest points.
    int m_WorkerIndex = 0;

    // For reading; the operations above keep them right.
    EWorkerTask m_WorkerTask = EWorkerTask::Rest;
    /// What the player last assigned.
    EWorkerTask m_LastWorkerTask = EWorkerTask::Rest;
    EWorkerState m_CurrentState = EWorkerState::Idle;
    float m_RestockTime = 1.5f;
    float m_ScanItemTime = 1.5f;
    float m_GiveChangeTime = 1.5f;
    /// The player is talking to it.
    bool m_IsPausingAction = false;
    bool m_IsFillShelfWithoutLabel = true;
    Ref<InteractablePackagingBox_Item> m_CurrentHoldItemBox;

protected:
    void Update() override;
    void OnReachedPathEnd() override;
    bool IsExitingShop() const override { return m_CurrentState == EWorkerState::ExitingShop; }

private:
    using Box = InteractablePackagingBox_Item;
    using ItemTypes = std::vector<EItemType>;
    enum class BoxSize { Any, Small, Big };

    // Worker.cpp
    bool StepState();
    bool HasWaited(float seconds);
    void SetOff(EWorkerState state, Node* target);
    bool IsNearTarget(float reach) const;
    void DecideNextFrame();
    void CarryOutTask();
    void GoRestPoint();
    void ArriveAtRestPoint();
    void ExitShop();
    void CountOut();

    // WorkerCheckout.cpp
    void AttemptFindCashierCounter();
    void ArriveAtCounter();
    void StepManningCounter();
    bool HoldsCounter() const;
    void GiveUpCounter();
    bool StaysForLastCustomers() const;

    // WorkerPlanning.cpp
    void PlanRestocking();
    bool PlanFillingShelves(const ItemTypes& types);
    bool PlanStoring(const std::vector<Box*>& boxes);
    bool PlanStoring(const ItemTypes& types, bool isBigBox, bool onlyLabelled);
    bool HeadForWantedBox(bool includeStored, EWorkerState state);
    bool IsWanted(const Box& box) const;
    bool IsColleagueHeadingFor(const ShelfCompartment& compartment) const;
    std::vector<const Worker*> Colleagues() const;

    // WorkerRestocking.cpp
    void StepWalkingToBox();
    void ArriveAtBox();
    void ArriveAtShelf();
    void StepRestockingShelf();
    void ArriveAtRack();
    void StepStoringBox();
    void ArriveAtBin();
    void StepTrashingBox();
    bool HeadForOneOf(const std::vector<ShelfCompartment*>& compartments, EWorkerState state);
    void SetCarriedBox(Box* box);
    void DropCarriedBox();
    void FinishWithBox();

    Ref<InteractableCashierCounter> m_CurrentCashierCounter;
    Ref<Shelf> m_CurrentShelf;
    Ref<WarehouseShelf> m_CurrentWarehouseShelf;
    Ref<ShelfCompartment> m_CurrentItemCompartment;
    Ref<InteractableTrashBin> m_CurrentTrashBin;
    /// The box that it is walking to.
    Ref<Box> m_CurrentItemBox;
    /// None means any.
    EItemType m_TargetBoxItemType = EItemType::None;
    BoxSize m_TargetBoxSize = BoxSize::Any;
    /// The next search also looks at the racks.
    bool m_CanFindStoredItem = false;
    /// There may be work, so it keeps thinking on its way to the rest point.
    bool m_HaveValidItemToRestock = false;

    bool m_InstantStopRestockWhenDayEnd = false;
    bool m_InstantStopCounterWhenDayEnd = false;
    /// Counted out of the manager's total.
    bool m_HasUpdatedCustomerCount = false;
    bool m_FirstTimeReachRestPosition = false;
    bool m_IsExclaimationVisibleState = false;
    Quat m_RotationBeforeInteract{1, 0, 0, 0};
    float m_OriginalSpeedMultiplier = 1;
    float m_Timer = 0;
};
