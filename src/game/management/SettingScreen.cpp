/*
 * Runs the settings pop-up as one shared instance: opening it remembers the currency, shows the
 * first tab and registers with the controller screen manager; closing it unregisters, saves, and
 * reports a changed currency. Two states hold the player back. A rebind in progress blocks closing
 * and page changes, and unsaved bind changes turn closing or a tab press into a question. Its two
 * answers save or undo the binds, and only then can the player move on.
 */
#include "game/management/SettingScreen.h"

#include "engine/core/Lists.h"
#include "engine/input/Input.h"
#include "game/frame/CGameManager.h"
#include "game/frame/Events.h"
#include "game/frame/SoundManager.h"
#include "game/persistence/CSettingData.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/ControllerScreenUIExtension.h"
#include "game/player/InputManager.h"
#include "game/player/KeybindSetting.h"
#include "game/settings/Languages.h"

void SettingScreen::OpenScreen(bool isTitleScreen) {
    if (IsShown()) return CloseScreen();
    SettingScreen& self = *Instance();
    self.m_IsTitleScreen = isTitleScreen;
    self.m_IsChangingKeybind = false;
    self.m_CurrentCurrencyType = CGameManager::Instance()->m_CurrencyType;
    self.ShowTab(kGame);
    self.m_ScreenGrp->SetActive(true);
    ControllerScreenUIExtManager::OnOpenScreen(self.m_ControllerScreenUIExtension);
    SoundManager::GenericMenuOpen();
}

void SettingScreen::CloseScreen() {
    if (IsChangingKeybind() || CheckKeybindChangesConfirmScreenPopup()) return;
    SettingScreen& self = *Instance();
    self.m_ScreenGrp->SetActive(false);
    ControllerScreenUIExtManager::OnCloseScreen(self.m_ControllerScreenUIExtension);
    CSettingData::instance.SaveSettingData();
    SoundManager::GenericMenuClose();

    const EMoneyCurrencyType currency = CGameManager::Instance()->m_CurrencyType;
    // Swaps in the current currency and compares it with the one from opening, so trying several
    // in one visit queues at most one event, and going back to the first queues none.
    if (std::exchange(self.m_CurrentCurrencyType, currency) != currency) {
        CEventManager::QueueEvent(CEventPlayer_OnMoneyCurrencyUpdated());
    }
}

bool SettingScreen::CheckKeybindChangesConfirmScreenPopup() {
    if (!InputManager::HasKeybindChanges()) return false;
    Instance()->m_KeybindChangesConfirmScreen->SetActive(true);
    ControllerScreenUIExtManager::OnOpenScreen(Instance()->m_KeybindChangesConfirmScreenUIExtension);
    return true;
}

void SettingScreen::ManualUpdate() {
    if (!IsShown() || IsChangingKeybind()) return;
    if (Input::KeyUp(KeyCode::Escape) || InputManager::GetKeyUpAction(EGameAction::CloseLaptop)) CloseScreen();
}

// Drives the check itself only on the title screen; doing so in the shop as well would run it
// twice a frame.
void SettingScreen::Update() {
    if (m_IsTitleScreen) ManualUpdate();
}

void SettingScreen::ShowTab(Tab tab) {
    m_GameSettingScreen->SetActive(tab == kGame);
    m_DisplaySettingScreen->SetActive(tab == kDisplay);
    m_LanguageScreen->SetActive(tab == kLanguage);
    m_KeybindScreen->SetActive(tab == kKeybinds);
    // The highlights must be listed in the order of `Tab`: `kLanguage` is 2, so it lights the
    // third.
    for (int i = 0; i < Count(m_SubSettingBtnHighlight); ++i) m_SubSettingBtnHighlight[i]->SetActive(i == tab);
    m_ControllerScreenUIExtension->m_IndexYWhenLoopXEnd = tab;
}

void SettingScreen::OnPressTab(Tab tab) {
    if (m_IsChangingKeybind || CheckKeybindChangesConfirmScreenPopup()) return;
    SoundManager::GenericConfirm();
    ShowTab(tab);
}

// Skips the question about unsaved binds that `OnPressTab` asks, and leaves the click sound to
// `OnPressKeybindPage`, which gets the page for the device in use.
void SettingScreen::OnPressKeybindSetting() {
    if (m_IsChangingKeybind) return;
    ShowTab(kKeybinds);
    OnPressKeybindPage(InputManager::GetHands() == EHands::Pad);
}

void SettingScreen::OnPressKeybindPage(bool isGamepad) {
    if (m_IsChangingKeybind) return;
    SoundManager::GenericConfirm();
    for (Node* node : {m_KeybindKeyboardScreen, m_KeybindKeyboardHighlight}) node->SetActive(!isGamepad);
    for (Node* node : {m_KeybindControllerScreen, m_KeybindControllerHighlight}) node->SetActive(isGamepad);
    EvaluateKeybindSettingUI();
}

void SettingScreen::EvaluateKeybindSettingUI() {
    for (KeybindSetting* row : m_KeybindSettingList) row->UpdateInputUI();
}

void SettingScreen::OnPressSaveKeybind() {
    if (m_IsChangingKeybind) return;
    SoundManager::GenericConfirm();
    CSettingData::instance.SaveSettingData();
    CEventManager::QueueEvent(CEventPlayer_OnKeybindChanged());
}

void SettingScreen::OnPressUndoKeybind() {
    if (m_IsChangingKeybind) return;
    SoundManager::GenericConfirm();
    InputManager::UndoKeybind();
    EvaluateKeybindSettingUI();
}

// Stores the defaults at once through `OnPressSaveKeybind`, which also tells the listeners, so the
// player need not press save.
void SettingScreen::OnPressResetKeybind() {
    if (m_IsChangingKeybind) return;
    InputManager::ResetToDefaultKeybind();
    OnPressSaveKeybind();
    EvaluateKeybindSettingUI();
}

// Must run before the save or the undo: both return early while `m_IsChangingKeybind` is set, and
// this clears it.
void SettingScreen::CloseKeybindQuestion() {
    m_KeybindChangesConfirmScreen->SetActive(false);
    m_IsChangingKeybind = false;
    ControllerScreenUIExtManager::OnCloseScreen(m_KeybindChangesConfirmScreenUIExtension);
}

// Only the question closes. The settings stay open, and the tab press or close that raised it has
// to be repeated.
void SettingScreen::OnPressConfirmKeybindChange() {
    CloseKeybindQuestion();
    OnPressSaveKeybind();
}

void SettingScreen::OnPressCancelKeybindChange() {
    CloseKeybindQuestion();
    OnPressUndoKeybind();
}

void SettingScreen::OnPressLanguageSelect(const std::string& language) {
    SoundManager::GenericConfirm();
    Languages::Select(language);
    CEventManager::QueueEvent(CEventPlayer_OnLanguageChanged());
}
