#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiFwd.h"
#include "game/frame/UIScreenBase.h"
#include "game/persistence/StateEnums.h"

class RentBillScreen;

/// The row of one bill.
class RentBillPanelUI : public Component {
public:
    void Init(RentBillScreen* screen, EBillType billType);
    void EvaluateUI();
    void OnPressButton();

    Ref<Label> m_DayDueText;
    Ref<Label> m_AmountDueText;
    Ref<Label> m_LatePaymentText;
    Ref<Node> m_PayBtn;
    Ref<Node> m_LockBtnGrp;
    Ref<Node> m_TickIcon;

private:
    Ref<RentBillScreen> m_RentBillScreen;
    EBillType m_BillType = EBillType::None;
};

/// Rent, electricity and wages: it adds each day's amounts, also while it is closed, and takes payment.
class RentBillScreen : public UIScreenBase {
public:
    void OnGameFinishLoaded();
    /// Collects what is long overdue, whatever the money, then adds the day.
    void EvaluateNewDayBill();

    void PayBill(EBillType billType, bool forcePay);
    void OnPressPayRentBill(bool forcePay) { PayBill(EBillType::Rent, forcePay); }
    void OnPressPayElectricBill(bool forcePay) { PayBill(EBillType::Electric, forcePay); }
    void OnPressPaySalaryBill(bool forcePay) { PayBill(EBillType::Employee, forcePay); }
    void OnPressPayAllBill();

    void EvaluateUI();
    void EvaluateBillNotification();
    int GetDueDayMax() const { return m_DueDayMax; }

    Ref<RentBillPanelUI> m_RentBillUI;
    Ref<RentBillPanelUI> m_ElectricBillUI;
    Ref<RentBillPanelUI> m_SalaryBillUI;
    Ref<Label> m_TotalAmountDueText;
    Ref<Node> m_PayAllBtn;
    Ref<Node> m_PayAllLockBtn;
    Color m_LateDayColor;
    Color m_WarningDayColor;
    Color m_NormalDayColor;
    int m_DueDayMax = 8;

protected:
    void OnOpenScreen() override;

private:
    void LinkRows();
    void CollectOverdueBills();
    void OnBillsChanged();
};
