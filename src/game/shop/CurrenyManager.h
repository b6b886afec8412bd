#pragma once

#include "engine/ui/UiFwd.h"
#include "game/frame/CSingleton.h"

#include <vector>

class InteractableCashierCounter;
class InteractableCounterMoneyChange;
class UI_CreditCardScreen;
struct CEventPlayer_OnMoneyCurrencyUpdated;

/// The two on-screen panels of the cash counter that the player mans: one gives change, and one keys a card amount.
/// They are for the touch screen, where the drawer's slots and the terminal's keys are small to hit; the pad counts out
/// change on its panel as on a menu, and keys the card on the terminal itself. A mouse player uses the drawer and the
/// terminal, and sees neither.
class CurrenyManager : public CSingleton<CurrenyManager> {
public:
    /// Does nothing while the panels serve another counter.
    void HidePanelsOf(const InteractableCashierCounter* counter);
    void BtnClickSound();

    void ShowChangePanel(InteractableCashierCounter* counter);
    /// Lays out one piece of that base value.
    void AddCurrency(float amount);
    void RemoveLastCurrency();
    void ResetAllGivenAmount();
    void GiveChange();
    void UpdateChangeGuideText();

    void ShowCreditcardPanel(InteractableCashierCounter* counter);
    void CreditCard_OnPressNumber(int number);
    void CreditCard_OnPressDecimalBtn();
    void CreditCard_OnPressBackBtn();
    void CreditCard_OnPressConfirmBtn();
    void CreditCard_ResetCounter();
    void IsDecimalPointClicked(bool isClicked);
    bool IsChangePanelOpen() const { return m_OpenPanel == Panel::Change; }
    bool IsCardPanelOpen() const { return m_OpenPanel == Panel::Card; }

    // Set by the scene.
    Ref<Node> CurrencyChangePanel;
    Ref<Node> CreditcardPanel;
    Ref<Label> m_TotalPriceText;
    Ref<Button> DecimalBtnImg;
    /// Of the card amount, until a number is keyed.
    Color StartColor;
    /// One for each slot of the drawer.
    std::vector<Ref<Label>> m_ChangeGuideTextList;

private:
    enum class Panel { None, Change, Card };

    void WhenEnabled() override;
    void Update() override { ShowWantedPanels(); }
    /// Open panels show as far as the device in use wants them, which may change during a payment.
    void ShowWantedPanels();
    void WhenDisabled() override;
    void OnMoneyCurrencyUpdated(const CEventPlayer_OnMoneyCurrencyUpdated&);

    std::vector<Ref<InteractableCounterMoneyChange>> LastClickedCurrencyData;
    Ref<InteractableCashierCounter> CurrentCashCounter;
    Ref<UI_CreditCardScreen> CreditCardScreen_Instance;
    Panel m_OpenPanel = Panel::None;
};
