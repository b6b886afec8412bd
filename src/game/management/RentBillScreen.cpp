/*
 * Runs up three bills day by day, shows what is owed and takes payment, singly or all at once. A
 * new day first collects bills past their grace, then adds the day's amounts from rooms, lighting,
 * counters and wages. Amounts and days passed live in `CPlayerData`; the rows only display them
 * and pass their button back to the screen. Changes end in `OnBillsChanged`, which brings rows,
 * total and the phone's notification up to date. Rows must be linked to the screen before they are
 * evaluated.
 */
#include "game/management/RentBillScreen.h"

#include <algorithm>

#include "engine/platform/Locale.h"
#include "engine/ui/Label.h"
#include "game/frame/Events.h"
#include "game/frame/GameInstance.h"
#include "game/frame/SoundManager.h"
#include "game/management/LightManager.h"
#include "game/management/PhoneManager.h"
#include "game/management/Purchase.h"
#include "game/npc/WorkerManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/shop/ShelfManager.h"

namespace {

constexpr EBillType kBills[] = {EBillType::Rent, EBillType::Electric, EBillType::Employee};
constexpr int kWarningDays = 3;
constexpr int kDaysOfGrace = 5;

// With 3 unlocked rooms the shop costs 250 a day. An unlocked warehouse with 1 extra room adds
// 300, making 550; while it is locked, its rooms cost nothing.
float DailyRent() {
    const float shop = 100 + 50 * float(CPlayerData::m_UnlockRoomCount);
    const float warehouse = 200 + 100 * float(CPlayerData::m_UnlockWarehouseRoomCount);
    return CPlayerData::m_IsWarehouseRoomUnlocked ? shop + warehouse : shop;
}

// Lighting costs a base amount plus a quarter of it per section, and each counter adds 4. A
// light-on time of 7200 with 2 counters, 2 rooms and an unlocked warehouse without extra rooms
// gives 120 + 8 + 120 = 248.
float DailyElectricity() {
    const float litMinutes = LightManager::GetShopLightOnTime() / 60;
    const int sections = CPlayerData::m_UnlockRoomCount + CPlayerData::m_UnlockWarehouseRoomCount +
                         (CPlayerData::m_IsWarehouseRoomUnlocked ? 2 : 0);
    return litMinutes + 4 * float(ShelfManager::GetCashierCounterCount()) + litMinutes * 0.25f * float(sections);
}

// To the cent as shown, also for a bill that an older game ran up in fractions of a cent.
float Owed(EBillType billType) {
    return GameInstance::RoundToShownCent(std::max(CPlayerData::GetBill(billType).amountToPay, 0.0f));
}

float TotalOwed() {
    // Adds the rounded bills, so the total matches the amounts shown in the rows. The outer
    // rounding removes the float error of the sum.
    return GameInstance::RoundToShownCent(Owed(EBillType::Rent) + Owed(EBillType::Electric) +
                                          Owed(EBillType::Employee));
}

/// A day's amount of a bill, to the cent as shown.
void AddToBill(EBillType billType, float amount) {
    CPlayerData::UpdateBill(billType, 1, GameInstance::RoundToShownCent(amount));
}

Purchase::ReportCounter CounterOf(EBillType billType) {
    switch (billType) {
        case EBillType::Rent: return &GameReportDataCollect::rentCost;
        case EBillType::Electric: return &GameReportDataCollect::billCost;
        default: return &GameReportDataCollect::employeeCost;
    }
}

void BookAsPaid(EBillType billType) {
    // Booked before the bill is cleared, because `Owed` reads the amount that `SetBill` resets to
    // 0.
    CPlayerData::Book(CounterOf(billType), -Owed(billType));
    CPlayerData::SetBill(billType, 0, 0);
}

// With the sound for either answer.
bool AcceptPayment(float amount) {
    const bool canPay = Purchase::CheckMoney(amount);
    canPay ? Purchase::PlaySound() : SoundManager::GenericCancel();
    return canPay;
}

std::string DueText(int daysLeft) {
    // Days left below 0 are days late: -1 gives the singular text with 1, -3 the plural with 3.
    if (daysLeft < 0) return Tr(daysLeft == -1 ? "Late By XXX Day" : "Late By XXX Days", -daysLeft);
    if (daysLeft == 0) return Tr("Today");
    return fmt::format("{} {}", daysLeft, Tr(daysLeft == 1 ? "Day" : "Days"));
}

}  // namespace

void RentBillPanelUI::Init(RentBillScreen* screen, EBillType billType) {
    m_RentBillScreen = screen;
    m_BillType = billType;
}

void RentBillPanelUI::EvaluateUI() {
    const RentBillScreen& screen = *m_RentBillScreen;
    const BillData bill = CPlayerData::GetBill(m_BillType);
    const bool isPaid = bill.amountToPay <= 0;
    // A paid bill counts as having its full term left, which keeps the late label hidden.
    const int daysLeft = screen.GetDueDayMax() - (isPaid ? 0 : bill.billDayPassed);

    m_PayBtn->SetActive(!isPaid);
    m_LockBtnGrp->SetActive(isPaid);
    m_TickIcon->SetActive(isPaid);
    m_LatePaymentText->SetActive(daysLeft < 0);
    m_AmountDueText->SetText(isPaid ? "" : GameInstance::GetPriceString(Owed(m_BillType)));
    m_DayDueText->SetText(isPaid ? "" : DueText(daysLeft));
    // With a term of 8 days, 5 days passed leave 3 and the normal colour, 6 leave 2 and the
    // warning colour, and 9 leave -1 and the late colour.
    const Color onTime = daysLeft < kWarningDays ? screen.m_WarningDayColor : screen.m_NormalDayColor;
    m_DayDueText->SetColor(daysLeft < 0 ? screen.m_LateDayColor : onTime);
}

void RentBillPanelUI::OnPressButton() { m_RentBillScreen->PayBill(m_BillType, false); }

void RentBillScreen::LinkRows() {
    m_RentBillUI->Init(this, EBillType::Rent);
    m_ElectricBillUI->Init(this, EBillType::Electric);
    m_SalaryBillUI->Init(this, EBillType::Employee);
}

void RentBillScreen::OnGameFinishLoaded() {
    LinkRows();
    EvaluateBillNotification();
}

void RentBillScreen::OnOpenScreen() {
    UIScreenBase::OnOpenScreen();
    EvaluateUI();
}

void RentBillScreen::EvaluateNewDayBill() {
    LinkRows();  // the day's start may be announced ahead of the loaded data
    // Comes before the new amounts, so a forced collection takes only what earlier days ran up,
    // and today's share starts a fresh bill.
    CollectOverdueBills();
    AddToBill(EBillType::Rent, DailyRent());
    AddToBill(EBillType::Electric, DailyElectricity());
    AddToBill(EBillType::Employee, WorkerManager::GetTotalSalaryCost());
    // Reset only after the electricity has been worked out from it; otherwise the day's lighting
    // would cost nothing.
    LightManager::ResetShopLightOnTime();
    OnBillsChanged();
}

void RentBillScreen::CollectOverdueBills() {
    bool hasCollected = false;
    for (const EBillType billType : kBills) {
        // With the default term of 8 and 5 days of grace, a bill is collected once 14 days have
        // passed.
        if (CPlayerData::GetBill(billType).billDayPassed <= m_DueDayMax + kDaysOfGrace) continue;
        PayBill(billType, true);
        hasCollected = true;
    }
    // One sound for all collected bills, since forced payments bypass the sound in
    // `AcceptPayment`.
    if (hasCollected) Purchase::PlaySound();
}

void RentBillScreen::PayBill(EBillType billType, bool forcePay) {
    const float amount = Owed(billType);
    // `forcePay` skips the money check together with its refusal text and sound, so a forced
    // payment can exceed the player's money.
    if (amount <= 0 || (!forcePay && !AcceptPayment(amount))) return;
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin(amount));
    BookAsPaid(billType);
    OnBillsChanged();
}

void RentBillScreen::OnPressPayAllBill() {
    const float total = TotalOwed();
    if (total <= 0 || !AcceptPayment(total)) return;
    // The money leaves as one sum, while the loop books each bill under its own cost counter.
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin(total));
    for (const EBillType billType : kBills) BookAsPaid(billType);
    OnBillsChanged();
}

void RentBillScreen::OnBillsChanged() {
    EvaluateUI();
    EvaluateBillNotification();
}

void RentBillScreen::EvaluateUI() {
    for (RentBillPanelUI* row : {m_RentBillUI, m_ElectricBillUI, m_SalaryBillUI}) row->EvaluateUI();
    const float total = TotalOwed();
    m_PayAllBtn->SetActive(total > 0);
    m_PayAllLockBtn->SetActive(total <= 0);
    m_TotalAmountDueText->SetText(GameInstance::GetPriceString(total));
}

void RentBillScreen::EvaluateBillNotification() {
    const bool isAnyNear = std::ranges::any_of(kBills, [this](EBillType billType) {
        // True from 6 days passed with the default term, the same point at which a row leaves its
        // normal colour.
        return CPlayerData::GetBill(billType).billDayPassed > m_DueDayMax - kWarningDays;
    });
    PhoneManager::Instance()->SetBillNotificationVisible(isAnyNear);
}
