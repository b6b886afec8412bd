#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"

#include <cstdint>
#include <string>

class ControllerScreenUIExtension;
class FollowObject;
class InteractableCashierCounter;

/// The card terminal's display and keypad. The keys act only while the player is keying a payment.
class UI_CreditCardScreen : public Component {
public:
    void SetCashierCounter(InteractableCashierCounter* counter);
    void EnableCreditCardMode(bool isPlayer);
    /// The keys stop acting, but what has been keyed stays for the next cashier.
    void LeaveCreditCardMode();
    void ResetCounter();

    void OnPressNumber(int number);
    void OnPressDecimalBtn();
    void OnPressBackBtn();
    void OnPressConfirmBtn();
    /// Presses the back key once a frame until nothing is left.
    void ClearAllAmount();
    /// Shows the amount with as many decimals as have been keyed.
    void AssignValue();
    void OnTextChanged(std::string price);

    /// In the chosen currency.
    float GetKeyedAmount() const { return float(double(m_Hundredths) / 100); }
    /// Without the currency's symbol.
    const std::string& TotalPrice() const { return m_TotalPrice; }

    // Set by the template.
    Ref<ControllerScreenUIExtension> m_ControllerScreenUIExtension;
    Ref<FollowObject> m_FollowObject;
    Ref<Label> m_TotalPriceText;
    /// Takes the pointer only while the keys act.
    Ref<WidgetGroup> m_Keypad;

private:
    void WhenCreated() override { ResetCounter(); }
    /// The keyboard's number keys, point and Backspace press the keypad's own, in the order in which they came.
    void Update() override;
    void SetHasPressedDecimal(bool hasPressedDecimal);
    void FinishKeyPress();
    Routine PressBackUntilClear();

    Ref<InteractableCashierCounter> m_CashierCounter;
    /// Whole, so that the keyed digits are exactly the ones shown.
    int64_t m_Hundredths = 0;
    int m_CurrentDecimalPoint = 0;
    bool m_HasPressedDecimal = false;
    bool m_IsCreditCardMode = false;
    std::string m_TotalPrice;
};
