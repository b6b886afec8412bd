/*
 * Lists the save slots and carries a press on one of them through to a load or a save, asking
 * first in cases where another game is at stake. ReadSlots fills the rows, and the press handlers
 * decide from the summaries those rows keep. The chosen slot waits in m_CurrentSaveSlotIndex until
 * LoadChosenSlot or SaveChosenSlot uses it, possibly after a confirming press. Two flags hold off
 * further presses: m_IsSavingGame while the saving panel shows, and m_IsOpeningLevel from the
 * start of a load.
 */
#include "game/frame/SaveLoadGameSlotSelectScreen.h"

#include "engine/input/Input.h"
#include "game/frame/CGameManager.h"
#include "game/frame/SaveLoadSlotPanelUI.h"
#include "game/frame/SoundManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/CSaveLoad.h"
#include "game/player/ControllerScreenUIExtManager.h"

namespace {

constexpr float kSavingPanelSeconds = 2;

void Show(Node& screen, ControllerScreenUIExtension* navigation) {
    screen.SetActive(true);
    SoundManager::GenericMenuOpen();
    ControllerScreenUIExtManager::OnOpenScreen(navigation);
}

// Silent, unlike Show: a confirmed question already has the sound of its load or save, and the
// closing methods add their own.
void Hide(Node& screen, ControllerScreenUIExtension* navigation) {
    screen.SetActive(false);
    ControllerScreenUIExtManager::OnCloseScreen(navigation);
}

}  // namespace

void SaveLoadGameSlotSelectScreen::OpenScreen(bool isSaveState) {
    SaveLoadGameSlotSelectScreen& self = *Instance();
    if (self.m_IsSavingGame) return;
    self.m_LoadGameText->SetActive(!isSaveState);
    self.m_SaveGameText->SetActive(isSaveState);
    self.ReadSlots();
    for (SaveLoadSlotPanelUI* row : self.m_SaveLoadSlotPanelUIList) row->SetSaveOrLoadState(isSaveState);
    Show(*self.m_ScreenGrp, self.m_ControllerScreenUIExtension);
}

void SaveLoadGameSlotSelectScreen::CloseScreen() {
    SaveLoadGameSlotSelectScreen& self = *Instance();
    // During a load it stays, or the pad would reach the menu below.
    if (self.IsBusy()) return;
    // With a question open, leaving the list takes two calls: the first ends here, the second
    // reaches the list.
    if (self.m_OverwriteSaveFileScreenGrp->IsActive()) return self.CloseConfirmOverwriteSaveScreen();
    if (self.m_OverwriteLoadGameAutoSaveFileScreenGrp->IsActive()) {
        return self.CloseConfirmOverwriteLoadGameAutoSaveScreen();
    }
    Hide(*self.m_ScreenGrp, self.m_ControllerScreenUIExtension);
    SoundManager::GenericMenuClose();
}

// In the shop the pause menu passes the key on.
void SaveLoadGameSlotSelectScreen::Update() {
    // If the shop's key press were handled here too, one press would call CloseScreen twice and
    // close a question together with the list under it.
    if (IsShown() && Input::KeyDown(KeyCode::Escape) && !CGameManager::Instance()->m_IsGameLevel) CloseScreen();
}

// Never from memory: the auto-save is also written behind this screen's back.
void SaveLoadGameSlotSelectScreen::ReadSlots() {
    for (SaveLoadSlotPanelUI* row : m_SaveLoadSlotPanelUIList) {
        // The reads share the one m_SavedGameBackup, so a row has to take its summary before the
        // next slot is read. A failed read marks the row unreadable only if the slot has files.
        const bool isRead = CSaveLoad::LoadSavedSlotData(row->m_SlotIndex);
        row->LoadSlotData(CGameData::GetLoadSavedSlotData(CSaveLoad::m_SavedGameBackup),
                          !isRead && CSaveLoad::HasSaveFile(row->m_SlotIndex));
    }
}

const LoadSavedSlotData& SaveLoadGameSlotSelectScreen::Summary(int slotIndex) const {
    // The slot number is used as the position in the list, so the rows must be in slot order. An
    // index outside the list throws.
    return m_SaveLoadSlotPanelUIList.at(slotIndex)->Summary();
}

void SaveLoadGameSlotSelectScreen::OnPressLoadGame(int slotIndex) {
    if (IsBusy()) return;
    m_CurrentSaveSlotIndex = slotIndex;
    if (slotIndex == CSaveLoad::kAutoSaveSlot || !Summary(CSaveLoad::kAutoSaveSlot).hasSaveData) {
        return LoadChosenSlot();
    }
    Show(*m_OverwriteLoadGameAutoSaveFileScreenGrp, m_ControllerScreenUIExtension_OverwriteLoadGameAutoSaveFileScreen);
}

void SaveLoadGameSlotSelectScreen::OnPressConfirmLoadGameOverwriteAutoSave() {
    if (IsBusy()) return;
    LoadChosenSlot();
    Hide(*m_OverwriteLoadGameAutoSaveFileScreenGrp, m_ControllerScreenUIExtension_OverwriteLoadGameAutoSaveFileScreen);
}

void SaveLoadGameSlotSelectScreen::CloseConfirmOverwriteLoadGameAutoSaveScreen() {
    if (m_IsSavingGame) return;
    Hide(*m_OverwriteLoadGameAutoSaveFileScreenGrp, m_ControllerScreenUIExtension_OverwriteLoadGameAutoSaveFileScreen);
    SoundManager::GenericMenuClose();
}

void SaveLoadGameSlotSelectScreen::LoadChosenSlot() {
    SoundManager::GenericLightTap();
    // Nothing here lowers this flag again, so a second load, a save and CloseScreen are all
    // refused from now on.
    m_IsOpeningLevel = true;
    CGameManager& game = *CGameManager::Instance();
    // The slot and the manual mark reach the load through the game manager, so both are set before
    // it is started.
    game.m_CurrentSaveLoadSlotSelectedIndex = m_CurrentSaveSlotIndex;
    game.m_IsManualSaveLoad = true;
    game.LoadMainLevelAsync(kShopScene, 0);
}

// Not once a load has started either: saving would change which slot is loaded.
void SaveLoadGameSlotSelectScreen::OnPressSaveGame(int slotIndex) {
    if (IsBusy()) return;
    m_CurrentSaveSlotIndex = slotIndex;
    const LoadSavedSlotData& summary = Summary(slotIndex);
    // A slot whose name equals the current player's is overwritten without a question. While
    // playing "Ann", a slot named "Ann" is saved at once and one named "Bob" asks first.
    if (!summary.hasSaveData || summary.name == CPlayerData::m_PlayerName) return SaveChosenSlot();
    Show(*m_OverwriteSaveFileScreenGrp, m_ControllerScreenUIExtension_OverwriteSaveFileScreen);
}

void SaveLoadGameSlotSelectScreen::OnPressConfirmOverwriteSave() {
    if (IsBusy()) return;
    SaveChosenSlot();
    // Hidden directly, because CloseConfirmOverwriteSaveScreen refuses while m_IsSavingGame is set
    // and would add a closing sound.
    Hide(*m_OverwriteSaveFileScreenGrp, m_ControllerScreenUIExtension_OverwriteSaveFileScreen);
}

void SaveLoadGameSlotSelectScreen::CloseConfirmOverwriteSaveScreen() {
    if (m_IsSavingGame) return;
    Hide(*m_OverwriteSaveFileScreenGrp, m_ControllerScreenUIExtension_OverwriteSaveFileScreen);
    SoundManager::GenericMenuClose();
}

// The panel shows in any case, and says in words when the game was not saved, whether refused or failed.
void SaveLoadGameSlotSelectScreen::SaveChosenSlot() {
    // The outcome is known before the panel opens, so the wait in DelaySavingGame is reading time
    // and not time for the write.
    const bool isSaved = CGameManager::Instance()->SaveShop(m_CurrentSaveSlotIndex);
    isSaved ? SoundManager::GenericLightTap() : SoundManager::GenericCancel();
    StartRoutine(DelaySavingGame(isSaved));
}

Routine SaveLoadGameSlotSelectScreen::DelaySavingGame(bool isSaved) {
    m_IsSavingGame = true;
    m_SavingText->SetActive(isSaved);
    m_NotSavedText->SetActive(!isSaved);
    m_SavingGameScreen->SetActive(true);
    co_await RealSeconds(kSavingPanelSeconds);
    m_SavingGameScreen->SetActive(false);
    m_IsSavingGame = false;
    // Brings the rows up to date, so that the next press is judged by what the slot holds after
    // this save.
    ReadSlots();
}
