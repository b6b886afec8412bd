/*
 * Lets the player type or step the planned format's fee and hands it to the price manager on
 * confirm. Committed text and button steps are rounded and then go through SetFee, which keeps
 * m_PriceSet and the labels in line. Keystrokes change only the typed preview. Nothing reaches the
 * price manager before OnPressConfirm.
 */
#include "game/cards/SetGameEventPriceScreen.h"

#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "game/cards/GameEventScreenBase.h"
#include "game/frame/GameInstance.h"
#include "game/frame/SoundManager.h"
#include "game/management/PriceChangeManager.h"

#include <limits>

namespace {

/// A negative amount counts as 0, and so does one with more of the currency's smallest units than can be counted.
float RoundedFee(float amount) {
    const float units = amount * GameInstance::GetCurrencyRoundDivideAmount();
    // The upper limit rounds to 2147483648 as a float, so the strict comparison keeps the unit
    // count within an int. NaN fails both tests and gives 0.
    const bool isCountable = units > 0 && units < float(std::numeric_limits<int>::max());
    return isCountable ? GameInstance::RoundToCurrencyUnit(amount) : 0;
}

float TypedFee(const std::string& text) { return RoundedFee(GameInstance::ReadTypedPrice(text)); }

}  // namespace

void SetGameEventPriceScreen::OnOpenScreen() {
    m_GameEventFormat = PlannedGameEventFormat();
    SetFee(PriceChangeManager::GetGameEventPrice(m_GameEventFormat));
    const float marketFee = PriceChangeManager::GetGameEventMarketPrice(m_GameEventFormat);
    m_MarketPriceText->SetText(GameInstance::GetPriceString(marketFee));
    UIScreenBase::OnOpenScreen();
}

void SetGameEventPriceScreen::OnInputTextSelected(const std::string&) { ShowTyping(true); }

void SetGameEventPriceScreen::OnInputChanged(const std::string& text) {
    m_SetPriceInputDisplay->SetText(GameInstance::GetPriceString(TypedFee(text)));
    ShowTyping(true);
}

void SetGameEventPriceScreen::OnInputTextUpdated(const std::string& text) { SetFee(TypedFee(text)); }

void SetGameEventPriceScreen::OnButtonPress(bool Increment) {
    // The handle holds one routine, so an earlier one is stopped before it is replaced; otherwise
    // both would step and the release would reach only the newer.
    m_Stepping.Stop();
    m_Stepping = StartRoutine(StepWhileHeld(Increment ? incrementValue : -incrementValue));
}

Routine SetGameEventPriceScreen::StepWhileHeld(float step) {
    for (;;) {
        // Stepping comes before the wait, so a short tap still counts. At a fee of 0, a step of
        // -0.01 is rounded back to 0.
        SetFee(RoundedFee(m_PriceSet + step));
        co_await Seconds(holdDuration);
    }
}

void SetGameEventPriceScreen::OnPressConfirm() {
    // Editing ends before m_PriceSet is read, because typed text reaches that field through
    // OnInputTextUpdated and not through OnInputChanged.
    m_SetPriceInput->EndEditing();
    PriceChangeManager::SetGameEventPrice(m_GameEventFormat, m_PriceSet);
    CloseScreen();
    SoundManager::GenericConfirm();
}

void SetGameEventPriceScreen::SetFee(float fee) {
    m_PriceSet = fee;
    // Set without notifying, so that this write does not come back as player input.
    m_SetPriceInput->SetTextWithoutNotify(GameInstance::GetTypedPriceString(fee));
    m_SetPrice->SetText(GameInstance::GetPriceString(fee));
    m_SetPriceInputDisplay->SetText(m_SetPrice->Text());
    ShowTyping(false);
}

void SetGameEventPriceScreen::ShowTyping(bool isTyping) {
    // The text is hidden through its alpha, which leaves the field itself active beneath
    // m_SetPrice.
    m_SetPriceInput->GetLabel().SetAlpha(isTyping ? 1 : 0);
    m_SetPriceInputDisplay->SetActive(isTyping);
    m_SetPrice->SetActive(!isTyping);
}
