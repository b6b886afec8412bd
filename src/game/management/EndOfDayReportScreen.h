#pragma once

#include "engine/ui/UiFwd.h"
#include "game/frame/CSingleton.h"

#include <vector>

class EndDayReportTextUI;
struct GameReportDataCollect;

/// Counts up the day's figures, saves the game, and leads to the next day.
class EndOfDayReportScreen : public CSingleton<EndOfDayReportScreen> {
public:
    /// The order of `m_EndDayReportTextUIList`.
    enum Row {
        kVisitors,
        kCheckouts,
        kDissatisfied,
        kItemBuyers,
        kCardBuyers,
        kPlayers,
        kExperience,
        kItemsSold,
        kCardsSold,
        kPlayTime,
        kLevels,
        kItemEarnings,
        kCardEarnings,
        kTableEarnings,
        kTotalEarnings,
        kSupplyCost,
        kUpgradeCost,
        kEmployeeCost,
        kBillCost,
        kProfit,
        kRowCount,
    };

    /// Closes it if it is already shown.
    static void OpenScreen();
    static void CloseScreen();
    static bool IsActive() { return Find() && Find()->m_IsActive; }

    /// Skips the row that is counting; after the last one, starts the next day.
    void OnPressGoNextButton();
    void OnPressGoNextDay();
    void SetAllLerpNumber(const GameReportDataCollect& record);

    // Set by the scene.
    Ref<Node> m_ScreenGrp;
    Ref<Node> m_LoadingScreenGrp;
    Ref<Node> m_NextDayButton;
    std::vector<Ref<EndDayReportTextUI>> m_EndDayReportTextUIList;
    Ref<Label> m_CurrentDayText;
    Ref<Label> m_LoadingCurrentDayText;
    Ref<Label> m_LoadingNextDayText;
    Color m_GreenColor;
    Color m_RedColor;
    Color m_WhiteColor;
    float m_MouseHoldAutoFireRate = 0.05f;

    float m_TotalProfit = 0;

private:
    void Update() override;
    void Show();
    void StepHold();
    void StepCounting();
    Routine DelayGoNextDay();

    int m_CurrentReportTextIndex = 0;
    bool m_IsActive = false;
    bool m_IsLoadingNextDay = false;
    bool m_IsLerpingNumber = false;
    bool m_IsHoldingMouseDown = false;
    float m_MouseDownTime = 0;
};
