/*
 * Passes presses on the cash counter's two on-screen panels to the counter that opened them:
 * change buttons work the drawer's slots, and keypad buttons go to the card screen. Opening a
 * panel stores the counter and the panel's kind, and ShowWantedPanels then decides every frame, by
 * the input device, whether it is seen. LastClickedCurrencyData holds the slots in the order they
 * were pressed, so that the last piece can be undone; it has to be emptied whenever the change
 * starts anew.
 */
#include "game/shop/CurrenyManager.h"

#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/frame/Events.h"
#include "game/frame/SoundManager.h"
#include "game/player/InputManager.h"
#include "game/shop/InteractableCashierCounter.h"
#include "game/shop/InteractableCounterMoneyChange.h"
#include "game/shop/UI_CreditCardScreen.h"

void CurrenyManager::WhenEnabled() { CEventManager::AddListener(this, &CurrenyManager::OnMoneyCurrencyUpdated); }

void CurrenyManager::WhenDisabled() { CEventManager::RemoveListener(this, &CurrenyManager::OnMoneyCurrencyUpdated); }

void CurrenyManager::OnMoneyCurrencyUpdated(const CEventPlayer_OnMoneyCurrencyUpdated&) {
    // The slots take their pieces back when the currency changes, so the recorded presses have
    // nothing left to undo.
    LastClickedCurrencyData.clear();
    UpdateChangeGuideText();
}

void CurrenyManager::HidePanelsOf(const InteractableCashierCounter* counter) {
    // Every finished sale comes through here, a worker's too, and must not close the panel of the
    // counter where the player is serving.
    if (CurrentCashCounter != counter) return;
    CurrentCashCounter = nullptr;
    m_OpenPanel = Panel::None;
    ShowWantedPanels();
}

void CurrenyManager::ShowWantedPanels() {
    // One made on demand, in a scene without the panels, has none to show.
    if (!CurrencyChangePanel || !CreditcardPanel) return;
    const EHands hands = InputManager::GetHands();
    CurrencyChangePanel->SetActive(IsChangePanelOpen() && hands != EHands::KeysAndMouse);
    CreditcardPanel->SetActive(IsCardPanelOpen() && hands == EHands::Touch);
}

void CurrenyManager::BtnClickSound() { SoundManager::PlayAudio("SFX_CheckoutCardPress", 0.2f); }

void CurrenyManager::ShowChangePanel(InteractableCashierCounter* counter) {
    CurrentCashCounter = counter;
    LastClickedCurrencyData.clear();
    UpdateChangeGuideText();
    m_OpenPanel = Panel::Change;
    ShowWantedPanels();
}

void CurrenyManager::UpdateChangeGuideText() {
    // The currency can change while no counter is served; ShowChangePanel sets the texts when the
    // next one opens.
    if (!CurrentCashCounter) return;
    for (size_t i = 0; i < m_ChangeGuideTextList.size(); ++i) {
        // Labels and slots are paired by index, so the counter needs a slot for each label, in the
        // same order.
        m_ChangeGuideTextList[i]->SetText(CurrentCashCounter->m_InteractableCounterMoneyChangeList[i]->GetValueText());
    }
}

void CurrenyManager::AddCurrency(float amount) {
    if (!CurrentCashCounter) return;
    if (InteractableCounterMoneyChange* slot = CurrentCashCounter->FindMoneySlot(amount)) {
        slot->OnMouseButtonUp();
        LastClickedCurrencyData.push_back(slot);
    }
    BtnClickSound();
}

void CurrenyManager::RemoveLastCurrency() {
    if (!LastClickedCurrencyData.empty()) {
        LastClickedCurrencyData.back()->OnRightMouseButtonUp();
        LastClickedCurrencyData.pop_back();
    }
    BtnClickSound();
}

// Needs a counter, as GiveChange does, so both belong to the open change panel.
void CurrenyManager::ResetAllGivenAmount() {
    for (InteractableCounterMoneyChange* slot : CurrentCashCounter->m_InteractableCounterMoneyChangeList) {
        slot->ResetAllGivenAmount();
    }
    LastClickedCurrencyData.clear();
    BtnClickSound();
}

void CurrenyManager::GiveChange() { CurrentCashCounter->OnPressSpaceBar(); }

void CurrenyManager::ShowCreditcardPanel(InteractableCashierCounter* counter) {
    // Set before the panel shows, because the keypad handlers use it without a check.
    CreditCardScreen_Instance = counter->m_UICreditCardScreen;
    CurrentCashCounter = counter;
    // A fade still running from an earlier payment would overwrite StartColor.
    Tween::KillAll(*m_TotalPriceText);
    m_TotalPriceText->SetColor(StartColor);
    m_OpenPanel = Panel::Card;
    ShowWantedPanels();
}

void CurrenyManager::CreditCard_OnPressNumber(int number) {
    Label* amount = m_TotalPriceText;
    // Pressing a number starts the fade to white from whatever colour the text has by then. Once
    // it is white, no further fade is started.
    if (amount->GetColor() != kWhite) {
        Tween::To(*amount, amount->GetColor(), kWhite, 0.25f, [amount](Color color) { amount->SetColor(color); });
    }
    CreditCardScreen_Instance->OnPressNumber(number);
}

void CurrenyManager::CreditCard_OnPressDecimalBtn() { CreditCardScreen_Instance->OnPressDecimalBtn(); }

void CurrenyManager::CreditCard_OnPressBackBtn() { CreditCardScreen_Instance->OnPressBackBtn(); }

void CurrenyManager::CreditCard_OnPressConfirmBtn() { CreditCardScreen_Instance->OnPressConfirmBtn(); }

void CurrenyManager::CreditCard_ResetCounter() {
    CreditCardScreen_Instance->ClearAllAmount();
    BtnClickSound();
}

void CurrenyManager::IsDecimalPointClicked(bool isClicked) {
    // Green shows that the decimal point has been keyed.
    DecimalBtnImg->SetInk(isClicked ? Color{0, 1, 0, 1} : kWhite);
}
