/*
 * Runs a worker from arrival to departure: a task says what the worker is there to do, and a state
 * says which step of it is under way. SetTask only makes the worker idle with the wait already
 * served, so Update soon calls DetermineShopAction, which clears up the old job and starts the new
 * one. Walks end in OnReachedPathEnd, which picks the arrival step by state. The last task is kept
 * apart from the current one, so going home does not erase the job to resume.
 */
#include "game/npc/Worker.h"

#include "engine/scene/Time.h"
#include "game/management/LightManager.h"
#include "game/npc/CustomerManager.h"
#include "game/npc/WorkerCollider.h"
#include "game/npc/WorkerManager.h"
#include "game/persistence/CPlayerData.h"

using enum EWorkerState;
using enum EWorkerTask;

namespace {

constexpr float kIdleSeconds = 2;
constexpr float kSecondThoughtSeconds = 1;
constexpr float kScanTimeFactor = 1.33f;
constexpr float kBoxAboveWrists = 0.04f;
constexpr float kParkedBeyond = 5000;

}  // namespace

// Coming and going.

void Worker::ActivateWorker(bool resetTask) {
    m_IsActive = true;
    m_WorkerCollider->GetNode().SetActive(true);
    m_ExclaimationMesh->SetActive(false);
    EvaluateWorkerAttribute();
    PlaceAt(*CustomerManager::GetRandomExitPoint());

    if (resetTask) m_LastWorkerTask = Rest;
    m_WorkerTask = m_LastWorkerTask;
    // The flag is true when no exclamation mark is due at the rest point. Only a worker who starts
    // out resting shows it on first arrival.
    m_FirstTimeReachRestPosition = m_WorkerTask != Rest;
    DecideNextFrame();
}

void Worker::DeactivateWorker() {
    // ExitShop has usually counted the worker out already, and m_HasUpdatedCustomerCount prevents
    // a second count. It is cleared only further down, ready for the next activation.
    if (m_IsActive) CountOut();
    DropCarriedBox();
    GiveUpCounter();
    DropPath();
    m_CurrentItemBox = nullptr;
    m_TargetTransform = nullptr;
    SetOutOfScreen();
    GetNode().SetActive(false);

    m_IsActive = false;
    m_IsInsideShop = false;
    m_HasUpdatedCustomerCount = false;
    m_FirstTimeReachRestPosition = false;
    SetState(Idle);
    if (!CPlayerData::GetIsWorkerHired(m_WorkerIndex)) m_WorkerTask = m_LastWorkerTask = Rest;
}

const WorkerData& Worker::GetWorkerData() const { return WorkerManager::GetWorkerData(m_WorkerIndex); }

// A checkoutSpeed of 2 gives 2.66 seconds for each scan and 2 for giving change. A
// walkSpeedMultiplier of 0.2 means walking at 1.2 times the base speed.
void Worker::EvaluateWorkerAttribute() {
    const WorkerData& data = GetWorkerData();
    m_ScanItemTime = data.checkoutSpeed * kScanTimeFactor;
    m_GiveChangeTime = data.checkoutSpeed;
    m_RestockTime = data.restockSpeed;
    m_ExtraSpeedMultiplier = data.walkSpeedMultiplier + 1;
    m_InstantStopRestockWhenDayEnd = m_InstantStopCounterWhenDayEnd = data.goBackOnTime;
}

void Worker::SetExtraSpeedMultiplier(float value) {
    m_OriginalSpeedMultiplier = std::exchange(m_ExtraSpeedMultiplier, value);
}

// The hired flag is cleared first, and DeactivateWorker later reads it to reset both tasks to
// Rest. The direct call to DetermineShopAction sends the worker off at once instead of on a later
// frame.
void Worker::FireWorker() {
    CPlayerData::SetIsWorkerHired(m_WorkerIndex, false);
    SetLastTask(Rest);
    SetTask(Fired);
    DetermineShopAction();
}

void Worker::ForceGoHome() {
    SetTask(GoBackHome);
    DetermineShopAction();
}

void Worker::OnDayEnded() {
    if (!m_IsActive) return;
    // Someone at a counter may stay for the last customers. Others get the new task only if they
    // go back on time, and otherwise carry on with what they are doing.
    if (m_WorkerTask == ManCounter) {
        if (!StaysForLastCustomers()) ForceGoHome();
    } else if (m_WorkerTask != Fired && m_InstantStopRestockWhenDayEnd) {
        SetTask(GoBackHome);
    }
}

void Worker::ExitShop() {
    SetOff(ExitingShop, CustomerManager::GetRandomExitPoint());
    m_WorkerCollider->GetNode().SetActive(false);
    m_ExclaimationMesh->SetActive(false);
    CountOut();
}

Routine Worker::DelayExitShop(float delayTime) {
    co_await Seconds(delayTime);
    ExitShop();
}

void Worker::CountOut() {
    if (!std::exchange(m_HasUpdatedCustomerCount, true)) WorkerManager::Instance()->UpdateWorkerCount(-1);
}

// Deciding.

void Worker::SetTask(EWorkerTask task) {
    if (task == m_WorkerTask) return;
    m_WorkerTask = task;
    m_HaveValidItemToRestock = false;
    DecideNextFrame();
    if (task == Rest) return;
    m_FirstTimeReachRestPosition = true;
    m_IsExclaimationVisibleState = false;
    m_ExclaimationMesh->SetActive(false);
}

void Worker::DecideNextFrame() {
    SetState(Idle);
    // HasWaited needs more than kIdleSeconds, so the next frame that takes any time passes the
    // test.
    m_Timer = kIdleSeconds;
}

void Worker::DetermineShopAction() {
    // A walk to the rest point keeps its path, because GoRestPoint returns at once in this state
    // and would not ask for a new one.
    if (m_CurrentState != WalkingToRestOutside) {
        DropPath();
        m_ReachedEndOfPath = false;
    }
    m_CurrentItemBox = nullptr;
    GiveUpCounter();
    // A carried box is kept for restocking, where it may still be used; every other task puts it
    // down.
    if (m_WorkerTask != RestockShelf) DropCarriedBox();
    CarryOutTask();
}

void Worker::CarryOutTask() {
    switch (m_WorkerTask) {
        case ManCounter: return AttemptFindCashierCounter();
        case RestockShelf: return PlanRestocking();
        case GoBackHome:
        case Fired: return ExitShop();
        case Rest:
            if (LightManager::GetHasDayEnded()) return ExitShop();
            m_CanFindStoredItem = false;
            return GoRestPoint();
    }
}

void Worker::GoRestPoint() {
    if (m_CurrentState == WalkingToRestOutside) return;
    if (!LightManager::GetHasDayEnded()) {
        return SetOff(WalkingToRestOutside, WorkerManager::GetWorkerRestPoint(m_WorkerIndex));
    }
    // SetTask may set the state to Idle, so it has to come before ExitShop, which sets the state
    // for the walk out.
    SetTask(GoBackHome);
    ExitShop();
}

void Worker::ArriveAtRestPoint() {
    SetState(Idle);
    if (m_WorkerTask != Rest || std::exchange(m_FirstTimeReachRestPosition, true)) return;
    m_ExclaimationMesh->SetActive(true);
}

// Every frame.

void Worker::Update() {
    if (!m_IsActive) return;
    TurnAndStride();
    const Vec3 betweenWrists = (m_WristBoneL->Position() + m_WristBoneR->Position()) / 2.0f;
    m_HoldBoxLoc->SetPosition(betweenWrists + m_HoldBoxLoc->Up() * kBoxAboveWrists);
    // A pause stops the state's timers and the walking, but turning and the placing of held boxes
    // go on.
    if (!m_IsPausingAction && StepState()) FollowPath(m_Speed);
}

/// False for a state in which the worker stands still.
bool Worker::StepState() {
    switch (m_CurrentState) {
        case Idle:
            if (HasWaited(kIdleSeconds)) DetermineShopAction();
            return false;
        case ReadyToTrashBox: StepTrashingBox(); return false;
        case WalkingToRestOutside:
            // On the way to rest, a worker with something to restock decides again about once a
            // second, and keeps walking if the decision is still to rest.
            if (m_HaveValidItemToRestock && HasWaited(kSecondThoughtSeconds)) DetermineShopAction();
            return true;
        case ManningCounter: StepManningCounter(); return true;
        case SearchingForBox:
        case SearchingForBoxToStore: StepWalkingToBox(); return true;
        case RestockingShelf: StepRestockingShelf(); return true;
        case StoreBoxOnWarehouseShelf: StepStoringBox(); return true;
        default: return true;
    }
}

void Worker::OnReachedPathEnd() {
    const bool isAtBox = m_CurrentState == SearchingForBox || m_CurrentState == SearchingForBoxToStore;
    // Arriving at a box returns before the next line, so the worker does not take on the rotation
    // of the target.
    if (isAtBox) return ArriveAtBox();
    if (m_TargetTransform) m_TargetLerpRotation = m_TargetTransform->Rotation();
    switch (m_CurrentState) {
        case Idle:
        case WalkingToRestOutside: return ArriveAtRestPoint();
        case WalkingToCounter: return ArriveAtCounter();
        case WalkToShelf: return ArriveAtShelf();
        case WalkToWarehouseShelf: return ArriveAtRack();
        case TrashingBox: return ArriveAtBin();
        case ExitingShop: return DeactivateWorker();
        default: return;
    }
}

/// Runs the state's timer, and starts it anew when it has passed that mark.
bool Worker::HasWaited(float seconds) {
    m_Timer += Time::Delta();
    if (m_Timer <= seconds) return false;
    m_Timer = 0;
    return true;
}

// Dropping the path first cancels any outstanding request and clears the old waypoints, whose end
// would otherwise be taken for an arrival in the new state.
void Worker::SetOff(EWorkerState state, Node* target) {
    DropPath();
    SetState(state);
    WalkTo(target);
}

bool Worker::IsNearTarget(float reach) const {
    return m_TargetTransform && Distance(GetNode().Position(), m_TargetTransform->Position()) <= reach;
}

// Saving.

WorkerSaveData Worker::GetWorkerSaveData() const {
    WorkerSaveData data;
    data.workerTask = m_LastWorkerTask;
    data.currentState = IsExitingShop() ? ExitingShop : Idle;
    data.pos.SetData(GetNode().Position());
    data.rot.SetData(GetNode().Rotation());
    data.isFillShelfWithoutLabel = m_IsFillShelfWithoutLabel;
    return data;
}

// Only the two kinds of work are taken over; any other saved task becomes Rest. The position is
// applied only to an active worker, so ActivateWorker has to come first.
void Worker::LoadWorkerSaveData(const WorkerSaveData& data) {
    const bool isWork = data.workerTask == ManCounter || data.workerTask == RestockShelf;
    m_WorkerTask = m_LastWorkerTask = isWork ? data.workerTask : Rest;
    m_IsFillShelfWithoutLabel = data.isFillShelfWithoutLabel;
    m_Timer = 0;
    SetState(Idle);
    // Someone who was saved while parked stays at the exit point where it has just come in.
    const Vec3 position = data.pos.Data();
    // SetOutOfScreen parks at 10000 on each axis, about 17320 from the origin and well past the
    // limit of 5000.
    if (m_IsActive && Length(position) < kParkedBeyond) PlaceAt(position, glm::normalize(data.rot.Data()));
}
