/*
 * Shows a worker's details during a talk and passes the player's choices on to that worker.
 * OpenScreen() stores the worker and fills in the texts, after which assigning a task, firing or
 * cancelling ends in EndTalk(), which frees worker and player and closes the screen. Whether the
 * screen is open is read from m_ScreenGrp.
 */
#include "game/npc/WorkerInteractUIScreen.h"

#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/frame/SoundManager.h"
#include "game/npc/Worker.h"
#include "game/npc/WorkerManager.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/ControllerScreenUIExtension.h"

void WorkerInteractUIScreen::OpenScreen(Worker* worker) { Instance()->Show(*worker); }

void WorkerInteractUIScreen::Show(Worker& worker) {
    m_Worker = worker;
    const WorkerData& data = worker.GetWorkerData();
    // A worker on its way home shows the task last assigned to it, since going home is not the
    // player's choice.
    const bool isGoingHome = worker.m_WorkerTask == EWorkerTask::GoBackHome;
    m_NameText->SetText(data.GetName());
    m_CurrentTaskText->SetText(WorkerManager::GetTaskName(isGoingHome ? worker.m_LastWorkerTask : worker.m_WorkerTask));
    m_CheckoutSpeedText->SetText(data.GetCheckoutSpeedText());
    m_RestockSpeedText->SetText(data.GetRestockSpeedText());
    m_SalaryCostText->SetText(data.GetSalaryCostText());
    // Set without a notification, so that opening the screen does not run the toggle's handler and
    // play its tap sound.
    m_FillWithoutLabelToggle->SetOnWithoutNotify(worker.m_IsFillShelfWithoutLabel);
    m_ScreenGrp->SetActive(true);
    SoundManager::GenericMenuOpen();
    ControllerScreenUIExtManager::OnOpenScreen(m_ControllerScreenUIExtension);
}

void WorkerInteractUIScreen::Update() {
    if (m_ScreenGrp->IsActive() && Input::KeyUp(KeyCode::Escape)) OnPressCancel();
}

void WorkerInteractUIScreen::CloseScreen() {
    m_ScreenGrp->SetActive(false);
    SoundManager::GenericMenuClose();
    ControllerScreenUIExtManager::OnCloseScreen(m_ControllerScreenUIExtension);
}

void WorkerInteractUIScreen::OnPressAssignTask(int taskIndex) {
    m_Worker->SetTask(EWorkerTask(taskIndex));
    // This is the task that the worker takes up again when it is activated without a reset.
    m_Worker->SetLastTask(EWorkerTask(taskIndex));
    SoundManager::GenericConfirm();
    EndTalk();
}

void WorkerInteractUIScreen::OnPressFire() {
    m_Worker->FireWorker();
    SoundManager::GenericConfirm();
    EndTalk();
}

void WorkerInteractUIScreen::OnPressCancel() {
    SoundManager::GenericCancel();
    EndTalk();
}

void WorkerInteractUIScreen::OnToggleFillWithoutLabel(bool isOn) {
    m_Worker->SetRestockShelfWithNoLabel(isOn);
    SoundManager::GenericLightTap();
}

// CloseScreen() alone only hides the popup; the worker would stay paused and the player in talk
// mode without the call before it.
void WorkerInteractUIScreen::EndTalk() {
    m_Worker->OnPressStopInteract();
    CloseScreen();
}
