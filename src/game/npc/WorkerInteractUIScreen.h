/*
 * Declares the popup through which the player gives orders to one worker at a time; the handlers
 * act on the worker stored when the screen was opened, so opening has to come first.
 */
#pragma once

#include "engine/ui/UiFwd.h"
#include "game/frame/CSingleton.h"

class ControllerScreenUIExtension;
class Worker;

/// The popup of a talk with a worker. Each of its buttons ends the talk.
class WorkerInteractUIScreen : public CSingleton<WorkerInteractUIScreen> {
public:
    static void OpenScreen(Worker* worker);
    void CloseScreen();

    // The index is cast straight to EWorkerTask, so it must be one of its values.
    void OnPressAssignTask(int taskIndex);
    void OnPressFire();
    void OnPressCancel();
    void OnToggleFillWithoutLabel(bool isOn);

    Ref<ControllerScreenUIExtension> m_ControllerScreenUIExtension;
    Ref<Node> m_ScreenGrp;
    Ref<Label> m_NameText;
    Ref<Label> m_CurrentTaskText;
    Ref<Label> m_CheckoutSpeedText;
    Ref<Label> m_RestockSpeedText;
    Ref<Label> m_SalaryCostText;
    Ref<Toggle> m_FillWithoutLabelToggle;

private:
    void Update() override;
    void Show(Worker& worker);
    void EndTalk();

    Ref<Worker> m_Worker;
};
