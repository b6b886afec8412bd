#pragma once

#include "game/frame/CSingleton.h"

class ControllerScreenUIExtension;
class SaveLoadSlotPanelUI;
struct LoadSavedSlotData;

// The list of save slots, for saving or for loading. While the saving panel shows, every action is refused.
class SaveLoadGameSlotSelectScreen : public CSingleton<SaveLoadGameSlotSelectScreen> {
public:
    static void OpenScreen(bool isSaveState);
    // Closes only the question, if one is being asked.
    static void CloseScreen();
    static bool IsShown() { return Find() && Find()->m_ScreenGrp->IsActive(); }

    void OnPressLoadGame(int slotIndex);
    void OnPressSaveGame(int slotIndex);
    void OnPressConfirmOverwriteSave();
    void CloseConfirmOverwriteSaveScreen();
    void OnPressConfirmLoadGameOverwriteAutoSave();
    void CloseConfirmOverwriteLoadGameAutoSaveScreen();

    Ref<ControllerScreenUIExtension> m_ControllerScreenUIExtension;
    Ref<ControllerScreenUIExtension> m_ControllerScreenUIExtension_OverwriteSaveFileScreen;
    Ref<ControllerScreenUIExtension> m_ControllerScreenUIExtension_OverwriteLoadGameAutoSaveFileScreen;
    Ref<Node> m_ScreenGrp;
    Ref<Node> m_OverwriteSaveFileScreenGrp;
    Ref<Node> m_OverwriteLoadGameAutoSaveFileScreenGrp;
    Ref<Node> m_LoadGameText;
    Ref<Node> m_SaveGameText;
    Ref<Node> m_SavingGameScreen;
    // Inside the saving panel: what it says when the save went through, and when it did not.
    Ref<Node> m_SavingText;
    Ref<Node> m_NotSavedText;
    // By slot.
    std::vector<Ref<SaveLoadSlotPanelUI>> m_SaveLoadSlotPanelUIList;

private:
    void Update() override;
    void ReadSlots();
    const LoadSavedSlotData& Summary(int slotIndex) const;
    bool IsBusy() const { return m_IsSavingGame || m_IsOpeningLevel; }
    void LoadChosenSlot();
    void SaveChosenSlot();
    Routine DelaySavingGame(bool isSaved);

    bool m_IsOpeningLevel = false;
    bool m_IsSavingGame = false;
    int m_CurrentSaveSlotIndex = 0;
};
