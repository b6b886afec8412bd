/*
 * Pauses the game by slowing time and muting sound, and leads from there to the settings, the save
 * slots, the title or the desktop. ShowPaused records the camera and crosshair states that
 * CloseScreen later puts back. Both ways out try an auto-save first; if it fails, the chosen exit
 * is kept in m_Exit while a question is open, and Leave carries it out.
 */
#include "game/management/PauseScreen.h"

#include "engine/platform/Application.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ads/AdsManager.h"
#include "game/ads/phone/StoreLinks.h"
#include "game/frame/CGameManager.h"
#include "game/frame/DoLoading.h"
#include "game/frame/LoadingScreen.h"
#include "game/frame/SaveLoadGameSlotSelectScreen.h"
#include "game/frame/SoundManager.h"
#include "game/management/SettingScreen.h"
#include "game/persistence/CSaveLoad.h"
#include "game/player/CameraController.h"
#include "game/player/CenterDot.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/InteractionPlayerController.h"

namespace {

// Loading waits in game time, which a pause would stretch to minutes.
bool IsLoading() { return LoadingScreen::IsBusy() || (DoLoading::Instance && DoLoading::Instance->IsShown()); }

// Undoes the slowed time and the muting of ShowPaused, both for going back to the game and for
// leaving it.
void ResumeTimeAndSound() {
    Time::SetScale(1);
    SoundManager::UnMuteAllSound();
}

}  // namespace

// Works as a toggle, and does nothing during loading. The ad is requested on opening by this path,
// not when MayCloseWindow brings up the menu.
void PauseScreen::OpenScreen() {
    if (!Find() || IsLoading()) return;
    if (IsShown()) return CloseScreen();
    Find()->ShowPaused();
    AdsManager::Interstitial_Ad();
}

void PauseScreen::ShowPaused() {
    PauseScreen& self = *this;
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    // Both states are read before ShowCursor and the menu can change them. For the same reason
    // this must not run again while the menu is shown, or the paused state would be recorded as
    // the player's own.
    self.m_IsCameraEnabled = player.m_CameraController->IsEnabled();
    self.m_IsCrosshairVisible = CenterDot::Find() && CenterDot::Find()->m_DotImage->IsActive();
    player.ShowCursor();

    self.m_VersionText->SetText("v" + Device::AppVersion());
    self.m_ScreenGrp->SetActive(true);
    SoundManager::MuteAllSound();
    ControllerScreenUIExtManager::OnOpenScreen(self.m_ControllerScreenUIExtension);
    Device::ReleaseUnusedMemory();
    Time::SetScale(kPausedTimeScale);
}

bool PauseScreen::MayCloseWindow() {
    PauseScreen* self = Find();
    // With the question already open, a second attempt to close the window counts as the answer to
    // leave.
    if (!self || IsLoading() || self->m_UnsavedQuestion->IsActive()) return true;
    if (CGameManager::Instance()->SaveShop(CSaveLoad::kAutoSaveSlot)) return true;
    // The menu comes up beneath the question, so that OnPressStay returns to a paused game and not
    // to a running one.
    if (!IsShown()) self->ShowPaused();
    self->AskBeforeLeaving(Exit::Quit);
    return false;
}

// Each call takes off one layer, and the pause ends when nothing lies on top of the menu.
// Dismissing the question this way counts as staying.
void PauseScreen::CloseScreen() {
    if (SaveLoadGameSlotSelectScreen::IsShown()) return SaveLoadGameSlotSelectScreen::CloseScreen();
    if (SettingScreen::IsShown()) return SettingScreen::CloseScreen();
    PauseScreen& self = *Instance();
    if (self.m_UnsavedQuestion->IsActive()) return self.OnPressStay();
    InteractionPlayerController& player = *InteractionPlayerController::Instance();
    ResumeTimeAndSound();
    self.m_ScreenGrp->SetActive(false);
    CenterDot::SetVisibility(self.m_IsCrosshairVisible);
    player.m_CameraController->SetEnabled(self.m_IsCameraEnabled);
    SoundManager::GenericLightTap();
    ControllerScreenUIExtManager::OnCloseScreen(self.m_ControllerScreenUIExtension);
    player.ResetMousePress();
}

void PauseScreen::OnPressSetting() {
    SoundManager::GenericLightTap();
    SettingScreen::OpenScreen(false);
}

void PauseScreen::OpenLoadGameSlotScreen() {
    SoundManager::GenericLightTap();
    SaveLoadGameSlotSelectScreen::OpenScreen(false);
}

void PauseScreen::OpenSaveGameSlotScreen() {
    SoundManager::GenericLightTap();
    SaveLoadGameSlotSelectScreen::OpenScreen(true);
}

void PauseScreen::OnPressBackMenu() { SaveAndLeave(Exit::Title); }

// The game manager also saves when it hears of the quit, but by then a failure could not be told.
void PauseScreen::OnPressQuit() { SaveAndLeave(Exit::Quit); }

void PauseScreen::SaveAndLeave(Exit exit) {
    if (CGameManager::Instance()->SaveShop(CSaveLoad::kAutoSaveSlot)) {
        // Leave reads m_Exit, so it must be set first.
        m_Exit = exit;
        return Leave();
    }
    AskBeforeLeaving(exit);
}

void PauseScreen::AskBeforeLeaving(Exit exit) {
    m_Exit = exit;
    SoundManager::GenericCancel();
    m_UnsavedQuestion->SetActive(true);
    ControllerScreenUIExtManager::OnOpenScreen(m_UnsavedQuestionUIExtension);
}

// Normal time has to return before the title scene loads, because loading waits in game time: at a
// hundredth of the speed, half a second would last 50.
void PauseScreen::Leave() {
    ResumeTimeAndSound();
    SoundManager::GenericLightTap();
    if (m_Exit == Exit::Quit) return Application::Quit();
    DoLoading::Instance->BeforeGameplayLoadScene(kTitleScene);
}

void PauseScreen::CloseUnsavedQuestion() {
    m_UnsavedQuestion->SetActive(false);
    ControllerScreenUIExtManager::OnCloseScreen(m_UnsavedQuestionUIExtension);
}

void PauseScreen::OnPressStay() {
    CloseUnsavedQuestion();
    SoundManager::GenericMenuClose();
}

// Closing the question first also takes its controller extension off again before the scene
// changes.
void PauseScreen::OnPressLeaveUnsaved() {
    CloseUnsavedQuestion();
    Leave();
}

void PauseScreen::OnPressLink(const char* addressKey) {
    // Compares the text; comparing the two pointers would compare addresses. The store page comes
    // from StoreLinks, while other keys are looked up in the deployment's texts.
    const bool isStore = std::string_view(addressKey) == kWishlistLink;
    Device::OpenAddress(isStore ? StoreLinks::OwnPage() : Deployment::Text(addressKey));
}
