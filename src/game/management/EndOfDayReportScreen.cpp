/*
 * Runs the report at the end of a day. Show fills the rows and saves; Update then counts the rows
 * one after another and turns presses and holds into skips. When the last row is done, a press
 * starts DelayGoNextDay, which archives the day, moves the clock on and applies the chosen game
 * event. m_IsLerpingNumber decides what a press means, and m_IsLoadingNextDay bars a second start
 * or a reopening meanwhile.
 */
#include "game/management/EndOfDayReportScreen.h"

#include "engine/platform/Locale.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "game/frame/CGameManager.h"
#include "game/frame/Events.h"
#include "game/frame/GameInstance.h"
#include "game/management/EndDayReportTextUI.h"
#include "game/management/LightManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/CSaveLoad.h"
#include "game/persistence/InventoryBase.h"
#include "game/player/InputManager.h"
#include "game/player/InteractionPlayerController.h"

namespace {

// Twenty rows at 0.3 seconds make about six seconds at most, less for rows that stay at zero.
constexpr float kRowCountTime = 0.3f;
constexpr size_t kArchivedDays = 30;

// The record is copied into the list before it is reset. The list grows at the end, so on the 31st
// entry the oldest, at the front, is dropped.
void ArchiveDay() {
    auto& past = CPlayerData::m_GameReportDataCollectPastList;
    past.push_back(CPlayerData::m_GameReportDataCollect);
    if (past.size() > kArchivedDays) past.erase(past.begin());
    CPlayerData::m_GameReportDataCollect.ResetData();
}

void HostGameEvent() {
    // The exchange empties the pending format, so a choice is applied once; None keeps the current
    // format.
    const auto pending = std::exchange(CPlayerData::m_PendingGameEventFormat, EGameEventFormat::None);
    if (pending != EGameEventFormat::None) CPlayerData::m_GameEventFormat = pending;
    CPlayerData::m_GameEventExpansionType = CPlayerData::m_PendingGameEventExpansionType;

    // The cost follows the format now in force, so it is charged on each new day, not just after a
    // change.
    const auto cost = float(InventoryBase::GetGameEventData(CPlayerData::m_GameEventFormat).hostEventCost);
    if (cost <= 0) return;
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin(cost));
    // Costs are booked as negative amounts, while the event above carries a positive one.
    CPlayerData::Book(&GameReportDataCollect::supplyCost, -cost);
}

bool ReadsPress(bool (*read)(EGameAction)) { return read(EGameAction::InteractLeft) || read(EGameAction::GoNextDay); }

}  // namespace

void EndOfDayReportScreen::OpenScreen() {
    EndOfDayReportScreen* screen = Find();
    if (!screen || screen->m_IsLoadingNextDay) return;
    // The same call toggles the report: a second one while it is shown closes it.
    if (screen->m_IsActive) return CloseScreen();
    screen->Show();
}

void EndOfDayReportScreen::Show() {
    // m_CurrentDay counts from zero, so 0 is shown as day 1.
    m_CurrentDayText->SetText(Tr("Day XXX", CPlayerData::m_CurrentDay + 1));
    SetAllLerpNumber(CPlayerData::m_GameReportDataCollect);
    m_CurrentReportTextIndex = 0;
    m_IsLerpingNumber = true;
    m_IsHoldingMouseDown = false;
    m_MouseDownTime = 0;

    InteractionPlayerController::Instance()->EnterUIMode();
    InteractionPlayerController::Instance()->EnterLockMoveMode();
    m_NextDayButton->SetActive(false);
    m_ScreenGrp->SetActive(true);
    m_LoadingScreenGrp->SetActive(false);
    m_IsActive = true;
    // The save is asked for before ArchiveDay runs, while the day's figures are still in the
    // current record.
    CGameManager::Instance()->SaveShop(CSaveLoad::kAutoSaveSlot);
    // The day's customers and goods leave pictures behind. Those still in view stay, so the report opens at once.
    Renderer::ReleaseIdleTextures();
}

void EndOfDayReportScreen::CloseScreen() {
    // Covers a missing instance as well as a closed screen, so the Find() calls below have
    // something to act on and the two exits match the enters in Show.
    if (!IsActive()) return;
    InteractionPlayerController::Instance()->ExitLockMoveMode();
    InteractionPlayerController::Instance()->ExitUIMode();
    Find()->m_ScreenGrp->SetActive(false);
    Find()->m_IsActive = false;
}

void EndOfDayReportScreen::SetAllLerpNumber(const GameReportDataCollect& record) {
    // Each line of money to the cent as shown, and each total the sum of its lines as shown.
    const auto cents = [](float amount) { return GameInstance::RoundToShownCent(amount); };
    const float itemEarning = cents(record.totalItemEarning), cardEarning = cents(record.totalCardEarning);
    const float tableEarning = cents(record.totalPlayTableEarning);
    // Rounding the lines first keeps the sum believable: 1.004 and 1.004 show as 1.00 each and
    // total 2.00, where the raw sum 2.008 would show 2.01.
    const float earnings = cents(itemEarning + cardEarning + tableEarning);
    const float supplyCost = cents(record.supplyCost), upgradeCost = cents(record.upgradeCost);
    const float employeeCost = cents(record.employeeCost), billCost = cents(record.billCost + record.rentCost);
    // Costs are already negative, so they are added: 100 earned and -30 for supplies leave 70.
    m_TotalProfit = cents(earnings + supplyCost + upgradeCost + employeeCost + billCost);

    const auto set = [this](Row row, auto value, Color positive, Color negative, Color zero) {
        m_EndDayReportTextUIList[row]->SetNumber(0, float(value), kRowCountTime, positive, negative, zero);
    };
    const auto setGain = [&](Row row, auto value) { set(row, value, m_GreenColor, m_RedColor, m_WhiteColor); };
    const auto setPlain = [&](Row row, auto value) { set(row, value, m_WhiteColor, m_WhiteColor, m_WhiteColor); };
    setGain(kVisitors, record.customerVisited);
    setGain(kCheckouts, record.checkoutCount);
    set(kDissatisfied, record.customerDisatisfied, m_RedColor, m_GreenColor, m_GreenColor);
    setGain(kItemBuyers, record.customerBoughtItem);
    setGain(kCardBuyers, record.customerBoughtCard);
    setGain(kPlayers, record.customerPlayed);
    setPlain(kExperience, record.storeExpGained);
    setGain(kItemsSold, record.itemAmountSold);
    setGain(kCardsSold, record.cardAmountSold);
    // A time row takes seconds, so 90 goes in as 5400.
    setGain(kPlayTime, record.totalPlayTableTime * 60);
    setPlain(kLevels, record.storeLevelGained);
    setGain(kItemEarnings, itemEarning);
    setGain(kCardEarnings, cardEarning);
    setGain(kTableEarnings, tableEarning);
    setGain(kTotalEarnings, earnings);
    setGain(kSupplyCost, supplyCost);
    setGain(kUpgradeCost, upgradeCost);
    setGain(kEmployeeCost, employeeCost);
    setGain(kBillCost, billCost);
    setGain(kProfit, m_TotalProfit);
}

void EndOfDayReportScreen::Update() {
    if (!m_IsActive) return;
    // Comes before the counting step: a press that ends a row here lets StepCounting move to the
    // next row in the same frame.
    StepHold();
    if (m_IsLerpingNumber) StepCounting();
}

// Fires on a repeat while held and once more on release. With frames of 0.02 seconds and a rate of
// 0.05, a hold fires on the third frame, at 0.06, and starts again from zero. A quick tap fires on
// its release. A release whose press came before the report opened finds the time at zero and does
// nothing.
void EndOfDayReportScreen::StepHold() {
    if (ReadsPress(InputManager::GetKeyDownAction)) m_IsHoldingMouseDown = true;
    if (m_IsHoldingMouseDown) m_MouseDownTime += Time::Delta();
    const bool isReleased = ReadsPress(InputManager::GetKeyUpAction);
    if (isReleased) m_IsHoldingMouseDown = false;
    if (isReleased ? m_MouseDownTime <= 0 : m_MouseDownTime < m_MouseHoldAutoFireRate) return;
    m_MouseDownTime = 0;
    OnPressGoNextButton();
}

void EndOfDayReportScreen::StepCounting() {
    if (m_CurrentReportTextIndex >= kRowCount) {
        m_IsLerpingNumber = false;
        // A press held through the last row must last a full interval more before it can start the
        // next day.
        m_MouseDownTime = 0;
        return m_NextDayButton->SetActive(true);
    }
    EndDayReportTextUI& row = *m_EndDayReportTextUIList[m_CurrentReportTextIndex];
    row.UpdateLerp();
    // The index moves here alone; EndLerpInstantly just marks the row as ended.
    if (row.IsLerpEnded()) ++m_CurrentReportTextIndex;
}

void EndOfDayReportScreen::OnPressGoNextButton() {
    if (!m_IsLerpingNumber) {
        // Once the count is over, a press has no effect until the day itself has ended.
        if (LightManager::GetHasDayEnded()) OnPressGoNextDay();
    } else if (m_CurrentReportTextIndex < kRowCount) {
        m_EndDayReportTextUIList[m_CurrentReportTextIndex]->EndLerpInstantly();
    }
}

void EndOfDayReportScreen::OnPressGoNextDay() {
    // Sets the flag and reads its old value in one step, so repeated presses start a single
    // routine.
    if (std::exchange(m_IsLoadingNextDay, true)) return;
    m_LoadingCurrentDayText->SetText(Tr("Day XXX", CPlayerData::m_CurrentDay + 1));
    m_LoadingNextDayText->SetText(Tr("Day XXX", CPlayerData::m_CurrentDay + 2));
    StartRoutine(DelayGoNextDay());
}

Routine EndOfDayReportScreen::DelayGoNextDay() {
    m_LoadingScreenGrp->SetActive(true);
    co_await Seconds(0.5f);
    CloseScreen();
    // Must come before GoNextDay, so that what the new day books lands in an empty record.
    ArchiveDay();
    LightManager::GoNextDay();
    co_await Seconds(2.5f);
    m_LoadingScreenGrp->SetActive(false);
    m_IsLoadingNextDay = false;
    // Runs after the archive, so the hosting cost belongs to the new day's report.
    HostGameEvent();
}
