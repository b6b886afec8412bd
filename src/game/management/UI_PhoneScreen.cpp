/*
 * Runs the phone's home menu, which shows the day, the time and a battery, and opens apps as child
 * screens. While an app is open the menu's buttons are off and the phone can't be closed;
 * `OnChildScreenClosed` lifts both. Opening and closing the menu go through `SetMenuShown`, which
 * switches the buttons, the control hints and the panel's fade together. The settings are not a
 * child screen and leave that lock alone.
 */
#include "game/management/UI_PhoneScreen.h"

#include "engine/platform/Locale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetGroup.h"
#include "game/frame/SoundManager.h"
#include "game/management/LightManager.h"
#include "game/management/PhoneManager.h"
#include "game/management/RentBillScreen.h"
#include "game/management/SettingScreen.h"
#include "game/persistence/CPlayerData.h"
#include "game/player/InputTooltipListDisplay.h"
#include "game/tutorial/ControllsHandler.h"
#include "game/tutorial/TutorialHandler.h"

namespace {

constexpr float kFadeSeconds = 0.25f;

void PlayTap() { SoundManager::PlayAudio("SFX_ButtonLightTap", 0.15f); }

}  // namespace

void UI_PhoneScreen::RunUpdate() {
    m_DayText->SetText(Tr("Day XXX", CPlayerData::m_CurrentDay + 1));
    // Without a clock in the scene, the time and the battery keep what they last showed; the day
    // needs none.
    const LightManager* clock = LightManager::Find();
    if (!clock) return;
    m_TimeText->SetText(clock->m_TimeString);
    // A clock value of 0.25 leaves the battery three quarters full.
    m_BatteryFill->SetFillAmount(1 - clock->GetPercentTillDayEnd());
}

void UI_PhoneScreen::OnOpenScreen() {
    UIScreenBase::OnOpenScreen();
    RunUpdate();
    SetMenuShown(true);
    if (const ControllsHandler* controls = ControllsHandler::Find()) controls->CloseButton->SetActive(true);
}

void UI_PhoneScreen::OnCloseScreen() {
    UIScreenBase::OnCloseScreen();
    SetMenuShown(false);
}

void UI_PhoneScreen::SetMenuShown(bool isShown) {
    SetPhoneButtonRaycastEnable(isShown);
    if (auto* hints = InputTooltipListDisplay::Find()) hints->ActivePlayerControls(!isShown);

    WidgetGroup* group = PhonePanel->Get<WidgetGroup>();
    group->interactable = group->blocksPointer = isShown;
    // Active during both fades, or a menu being opened would stay hidden; only a finished closing
    // fade turns it off.
    PhonePanel->SetActive(true);
    m_PanelFade.Kill();
    // Starts from the present opacity, so a menu that is reopened halfway through its closing fade
    // does not jump.
    m_PanelFade = Tween::To(*PhonePanel, group->opacity, isShown ? 1 : 0, kFadeSeconds, [group](float opacity) {
                      group->opacity = opacity;
                  }).OnComplete([this, isShown] { PhonePanel->SetActive(isShown); });
}

void UI_PhoneScreen::OnChildScreenClosed(UIScreenBase*) {
    PhoneManager::SetCanClosePhone(true);
    SetPhoneButtonRaycastEnable(true);
}

// The tap sounds even when the request is refused, which happens for a missing app or while
// another one is open.
void UI_PhoneScreen::OpenApp(UIScreenBase* app) {
    PlayTap();
    if (!app || m_CurrentChildScreen) return;
    OpenChildScreen(app);
    PhoneManager::SetCanClosePhone(false);
    SetPhoneButtonRaycastEnable(false);
}

void UI_PhoneScreen::OnPressBuyProductBtn() {
    OpenApp(PhoneManager::Instance()->m_RestockItemScreen);
    // The tutorial moves on only if this step is the one on display; otherwise the button just
    // opens the app.
    if (!TutorialHandler::IsShowingInScene(EGuidedStep::StockApp)) return;
    TutorialHandler::Find()->MarkStepCompleted();
    StartRoutine(ActivateTutorial());
}

Routine UI_PhoneScreen::ActivateTutorial() {
    co_await NextFrame();
    // Looked up again after the wait, since the tutorial may have gone in the meantime.
    TutorialHandler* guide = TutorialHandler::Find();
    if (!guide) co_return;
    guide->SetHighlighterPrefebSize(0.85f);
    guide->ProceedToNextStep(true, "UI_PhoneScreen");
}

void UI_PhoneScreen::OnPressBuyFurnitureBtn() { OpenApp(PhoneManager::Instance()->m_FurnitureShopUIScreen); }
void UI_PhoneScreen::OnPressExpandShopBtn() { OpenApp(PhoneManager::Instance()->m_ExpandShopUIScreen); }
void UI_PhoneScreen::OnPressManageEventBtn() { OpenApp(PhoneManager::Instance()->m_SetGameEventUIScreen); }
void UI_PhoneScreen::OnPressHireWorkerBtn() { OpenApp(PhoneManager::Instance()->m_HireWorkerScreen); }
void UI_PhoneScreen::OnPressCheckPriceScreenBtn() { OpenApp(PhoneManager::Instance()->m_CheckPriceScreen); }
void UI_PhoneScreen::OnPressRentBillBtn() { OpenApp(PhoneManager::Instance()->m_RentBillScreen); }

void UI_PhoneScreen::OnPressSettingBtn() {
    PlayTap();
    SettingScreen::OpenScreen(false);
}

void UI_PhoneScreen::OnPressExitPhoneMode() { PhoneManager::ExitPhoneMode(); }

void UI_PhoneScreen::SetPhoneButtonRaycastEnable(bool isEnable) {
    for (Button* button : m_PhoneButtonList) button->SetInteractable(isEnable);
}

void UI_PhoneScreen::SetBillNotificationVisible(bool isVisible) { m_RentBillNotification->SetActive(isVisible); }
