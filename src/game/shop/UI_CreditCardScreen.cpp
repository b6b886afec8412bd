/*
 * Builds a card payment from key presses and shows it on the terminal. The amount is a whole
 * number of hundredths, with a count of the decimals keyed and a flag for the point. Number, point
 * and back presses that are accepted change that state and then redraw through FinishKeyPress,
 * AssignValue and OnTextChanged. The mode flag gates the keys and decides whether CurrenyManager's
 * panel is updated too.
 */
#include "game/shop/UI_CreditCardScreen.h"

#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/WidgetGroup.h"
#include "game/frame/CGameManager.h"
#include "game/frame/GameInstance.h"
#include "game/frame/SoundManager.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/ControllerScreenUIExtension.h"
#include "game/shop/CurrenyManager.h"
#include "game/shop/InteractableCashierCounter.h"

namespace {

/// In the base currency; an amount above it takes no further digit before the point.
constexpr float kDigitLimit = 100000;

EMoneyCurrencyType Currency() { return CGameManager::Instance()->m_CurrencyType; }

const char* CurrencySymbol() {
    switch (Currency()) {
        case EMoneyCurrencyType::Euro: return "€";
        case EMoneyCurrencyType::GBP: return "£";
        case EMoneyCurrencyType::Yen:
        case EMoneyCurrencyType::CNY: return "¥";
        case EMoneyCurrencyType::MYR: return "RM";
        default: return "$";
    }
}

void PlayKeySound() { SoundManager::PlayAudio("SFX_CheckoutCardPress", 0.2f); }

void PressKeyOf(UI_CreditCardScreen& screen, KeyCode key) {
    // The subtraction relies on the ten key codes of a row being consecutive.
    if (key >= KeyCode::Digit0 && key <= KeyCode::Digit9) return screen.OnPressNumber(int(key) - int(KeyCode::Digit0));
    if (key >= KeyCode::Keypad0 && key <= KeyCode::Keypad9) {
        return screen.OnPressNumber(int(key) - int(KeyCode::Keypad0));
    }
    if (key == KeyCode::Period || key == KeyCode::KeypadPeriod) return screen.OnPressDecimalBtn();
    if (key == KeyCode::Backspace) screen.OnPressBackBtn();
}

}  // namespace

void UI_CreditCardScreen::Update() {
    if (!m_IsCreditCardMode || Ui::IsTyping()) return;
    for (const Keystroke& keystroke : Input::Keystrokes()) PressKeyOf(*this, keystroke.key);
}

void UI_CreditCardScreen::SetCashierCounter(InteractableCashierCounter* counter) { m_CashierCounter = counter; }

void UI_CreditCardScreen::LeaveCreditCardMode() {
    // Stops a running clear, whose back presses would change nothing once the mode is off.
    StopAllRoutines();
    // The exchange pairs one close with one open, so leaving twice, or before any entry, closes
    // nothing extra.
    if (std::exchange(m_IsCreditCardMode, false)) {
        ControllerScreenUIExtManager::OnCloseScreen(m_ControllerScreenUIExtension);
    }
    m_Keypad->blocksPointer = false;
}

void UI_CreditCardScreen::ResetCounter() {
    // Done while the mode may still be on, so that the panel hears that the point is gone; the
    // zero text below then reaches only the terminal.
    SetHasPressedDecimal(false);
    LeaveCreditCardMode();
    m_CurrentDecimalPoint = 0;
    m_Hundredths = 0;
    OnTextChanged(GameInstance::GetPriceString(0, false, false));
}

void UI_CreditCardScreen::EnableCreditCardMode(bool isPlayer) {
    LeaveCreditCardMode();
    if (!isPlayer) return;
    // Must be set before OnTextChanged, or the amount left from earlier would not reach the panel.
    m_IsCreditCardMode = true;
    m_Keypad->blocksPointer = true;
    ControllerScreenUIExtManager::OnOpenScreen(m_ControllerScreenUIExtension);
    OnTextChanged(m_TotalPrice);
    CurrenyManager::Instance()->ShowCreditcardPanel(m_CashierCounter);
    CurrenyManager::Instance()->IsDecimalPointClicked(m_HasPressedDecimal);
}

void UI_CreditCardScreen::OnPressNumber(int number) {
    if (!m_IsCreditCardMode) return;
    if (!m_HasPressedDecimal) {
        // Tests the amount before the new digit: at a rate of 1, 100000 still takes a 9 and
        // becomes 1000009, which takes no more.
        if (GetKeyedAmount() / GameInstance::GetCurrencyConversionRate() > kDigitLimit) return;
        // Shifts the whole part and leaves the hundredths at zero: 12 followed by 5 is 1200 * 10 +
        // 500 = 12500.
        m_Hundredths = m_Hundredths * 10 + number * 100;
    } else if (m_CurrentDecimalPoint < 2) {
        // The first decimal counts tenths and the second hundredths: 12, then 3 and 4, goes 1200,
        // 1230, 1234. A third changes nothing.
        m_Hundredths += ++m_CurrentDecimalPoint == 1 ? number * 10 : number;
    }
    FinishKeyPress();
}

void UI_CreditCardScreen::OnPressDecimalBtn() {
    // A second press takes the point back as long as no decimal follows it.
    if (!m_IsCreditCardMode || !GameInstance::GetCurrencyHasDecimal(Currency())) return;
    // Decimals that have been keyed keep their point.
    SetHasPressedDecimal(!m_HasPressedDecimal || m_CurrentDecimalPoint > 0);
    FinishKeyPress();
}

void UI_CreditCardScreen::OnPressBackBtn() {
    if (!m_IsCreditCardMode) return;
    constexpr const char* kTraces[] = {"Actual Value : 0", "Actual Value : 2", "Actual Value : 3"};
    Log::Info("{}", kTraces[m_CurrentDecimalPoint]);
    // True for 12.05, which loses its 5 and would read 12.0; the last line here rewrites that as
    // 12.
    const bool leavesWholeNumber = m_Hundredths % 100 > 0 && m_Hundredths % 100 < 10;
    if (m_CurrentDecimalPoint == 0) {
        // Drops the last whole digit: 12500 / 1000 * 100 = 1200.
        m_Hundredths = m_Hundredths / 1000 * 100;
    } else {
        // The count is compared before it falls: 1234 with two decimals becomes 1230, then 1200
        // with none.
        m_Hundredths -= m_Hundredths % (m_CurrentDecimalPoint-- == 2 ? 10 : 100);
    }
    SetHasPressedDecimal(m_CurrentDecimalPoint > 0);
    FinishKeyPress();
    if (leavesWholeNumber) OnTextChanged(std::to_string(m_Hundredths / 100));
}

void UI_CreditCardScreen::OnPressConfirmBtn() {
    if (!m_IsCreditCardMode) return;
    // The counter receives the amount in the base currency.
    m_CashierCounter->EvaluateCreditCard(GetKeyedAmount() / GameInstance::GetCurrencyConversionRate());
    PlayKeySound();
}

void UI_CreditCardScreen::ClearAllAmount() { StartRoutine(PressBackUntilClear()); }

Routine UI_CreditCardScreen::PressBackUntilClear() {
    // The flag matters as well as the amount: 0.05 is zero after one press but still has a decimal
    // to remove.
    while (m_Hundredths != 0 || m_HasPressedDecimal) {
        OnPressBackBtn();
        co_await NextFrame();
    }
}

void UI_CreditCardScreen::SetHasPressedDecimal(bool hasPressedDecimal) {
    if (std::exchange(m_HasPressedDecimal, hasPressedDecimal) == hasPressedDecimal) return;
    if (m_IsCreditCardMode) CurrenyManager::Instance()->IsDecimalPointClicked(hasPressedDecimal);
}

void UI_CreditCardScreen::FinishKeyPress() {
    AssignValue();
    PlayKeySound();
}

void UI_CreditCardScreen::AssignValue() {
    std::string text = std::to_string(m_Hundredths / 100);
    // Cuts the two-digit fraction to what has been keyed: 1205 gives "12." with no decimal, "12.0"
    // with one and "12.05" with two.
    if (m_HasPressedDecimal) text += fmt::format(".{:02}", m_Hundredths % 100).substr(0, 1 + m_CurrentDecimalPoint);
    OnTextChanged(std::move(text));
}

void UI_CreditCardScreen::OnTextChanged(std::string price) {
    // Stored without the symbol, so passing it in again on entering the mode does not double the
    // symbol.
    m_TotalPrice = std::move(price);
    const std::string text = CurrencySymbol() + m_TotalPrice;
    m_TotalPriceText->SetText(text);
    // The on-screen keypad belongs to the one terminal that the player is keying.
    if (m_IsCreditCardMode) CurrenyManager::Instance()->m_TotalPriceText->SetText(text);
}
