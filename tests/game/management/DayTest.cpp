/*
 * Plays a shop day on the real clock, HUD and day report: time and light, saved light, money
 * popups and the closing figures. Static player data carries the state, so a case can build a new
 * clock over it to imitate a load. The clock moves only while the shop counts as opened, which
 * lets a case run to a given minute and hold it there.
 */
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/ui/Label.h"
#include "game/frame/Events.h"
#include "game/management/EndDayReportTextUI.h"
#include "game/management/EndOfDayReportScreen.h"
#include "game/management/GameUIScreen.h"
#include "game/management/LightManager.h"
#include "game/persistence/InventoryBase.h"
#include "scenes/screens/DayReport.h"
#include "scenes/screens/Hud.h"
#include "scenes/shop/DayClock.h"
#include "scenes/shop/Premises.h"
#include "tests/support/ShopFloorTest.h"

namespace {

using Report = EndOfDayReportScreen;

class DayTest : public ShopFloorTest {
protected:
    DayTest() {
        const BuildScope scope;
        Node& root = Node::Create("Screens");
        root.Add<CPlayerData>();
        scenes::BuildHud(root);
        scenes::BuildDayReport(root);
    }

    /// With a new clock, as after loading. A frame lasts a third of a game minute.
    void Load() {
        // The old clock has to be gone before the new one is built, because Clock() looks up
        // whichever LightManager is in the scene.
        if (m_Outdoors) {
            m_Outdoors->SetActive(false);
            m_Outdoors->Destroy();
        }
        Step();
        {
            const BuildScope scope;
            m_Outdoors = Node::Create("Outdoors");
            scenes::BuildDayClock(*m_Outdoors, scenes::BuildDaylight(*m_Outdoors));
        }
        Clock().m_TimerLerpSpeed = 20;
        // On this event the new clock takes over the saved time and light; the frames after it let
        // that happen.
        CEventManager::QueueEvent(CEventPlayer_GameDataFinishLoaded());
        Step(5);
    }

    // Lets the day run up to the given time and then holds it by clearing the flag. The limit of
    // 3000 frames is about 1000 game minutes, more than the 780 from eight in the morning to nine
    // at night. A time after nine is never reached, so such a call ends at the limit.
    static void RunUntil(int hour, int minute = 0) {
        CPlayerData::m_IsShopOnceOpen = true;
        for (int i = 0; i < 3000 && Clock().GetMinutesSinceMidnight() < hour * 60 + minute; ++i) Step();
        CPlayerData::m_IsShopOnceOpen = false;
        // One more frame, so that the display catches up with the clock.
        Step();
    }

    static LightManager& Clock() { return *LightManager::Find(); }
    static GameUIScreen& Hud() { return *GameUIScreen::Find(); }
    static std::string Figure(Report::Row row) { return Report::Find()->m_EndDayReportTextUIList[row]->m_Text->Text(); }

    Ref<Node> m_Outdoors;
};

TEST_F(DayTest, TheClockWaitsForTheOpeningAndStopsAtNine) {
    Load();
    // The time the light has been on is counted in real seconds, even while the clock waits at
    // eight.
    Clock().ToggleShopLight();
    StepSeconds(2);
    EXPECT_EQ(Hud().m_TimeText->Text(), "08:00AM");
    EXPECT_NEAR(LightManager::GetShopLightOnTime(), 2, 0.01f);

    // The rows run forward in time because the clock is not reset between them. The last asks for
    // 23:00 and gets 09:00PM, as the day ends there.
    const struct {
        int hour, minute;
        const char* time;
        const char* phase;
    } kTimes[] = {{11, 59, "11:59AM", "Morning"}, {12, 0, "12:00PM", "Afternoon"}, {13, 5, "01:05PM", "Afternoon"},
                  {16, 0, "04:00PM", "Evening"},  {18, 30, "06:30PM", "Night"},    {23, 0, "09:00PM", "Day End"}};
    for (const auto& [hour, minute, time, phase] : kTimes) {
        RunUntil(hour, minute);
        EXPECT_EQ(Hud().m_TimeText->Text(), time);
        EXPECT_STREQ(Clock().GetTimeOfDayString(), phase);
    }
    EXPECT_TRUE(Hud().m_PressEnterGoNextDayIndicator->IsActive());
    EXPECT_TRUE(Clock().m_NightlightGrp->IsActive());
    EXPECT_EQ(Environment::Current().sky.stars, 1);

    LightManager::GoNextDay();
    Step(5);
    EXPECT_TRUE(LightManager::IsMorning());
    EXPECT_FALSE(Hud().m_PressEnterGoNextDayIndicator->IsActive());
    // The light was switched on at the start of the case, and the new day must begin with it off.
    EXPECT_FALSE(Clock().m_ShoplightGrp->IsActive());
    EXPECT_EQ(Clock().m_SunlightList[0]->intensity, 1);
    EXPECT_EQ(Environment::Current().sky.stars, 0);
}

TEST_F(DayTest, ALoadedGameKeepsItsLight) {
    Load();
    for (const int hour : {17, 19, 21}) {
        RunUntil(hour);
        const float sun = Clock().m_SunlightList[0]->intensity;
        const Color ambient = Environment::Current().ambient;
        // Hidden by hand, so that after the load it can only be visible if the load itself has
        // shown it, which it must do at 21:00 alone.
        Hud().m_PressEnterGoNextDayIndicator->SetActive(false);
        const float skyBlend = Clock().m_SkyboxBlender->blendValue;
        const int sky = Clock().m_SkyboxBlender->TargetIndex();
        // This builds a new clock and sky, so whatever matches afterwards was restored from the
        // saved data.
        Load();
        EXPECT_EQ(Clock().GetMinutesSinceMidnight(), hour * 60);
        EXPECT_FLOAT_EQ(Clock().m_SunlightList[0]->intensity, sun);
        EXPECT_EQ(Environment::Current().ambient, ambient);
        EXPECT_EQ(Clock().m_SkyboxBlender->TargetIndex(), sky);
        EXPECT_NEAR(Clock().m_SkyboxBlender->blendValue, skyBlend, 0.05f);
        EXPECT_EQ(Hud().m_PressEnterGoNextDayIndicator->IsActive(), hour == 21);
    }
}

TEST_F(DayTest, ASavedSkyThatDoesNotExistIsClamped) {
    // Valid indices run from 0 to 2: -7 becomes 0, 2 stays, and a million becomes 2.
    for (const int sky : {-7, 2, 1000000}) {
        CPlayerData::m_LightTimeData = {.m_IsBlendingSkybox = true, .m_SkyboxIndex = sky, .m_TimeHour = 9};
        Load();
        // Runs on for ten game minutes, so the bad index is actually used for blending and then
        // written back.
        RunUntil(9, 10);
        EXPECT_EQ(CPlayerData::m_LightTimeData->m_SkyboxIndex, sky < 0 ? 0 : 2);
    }
}

TEST_F(DayTest, MoneyPopupsTakeTurnsWhileTheTotalIsUpToDate) {
    CEventManager::QueueEvent(CEventPlayer_SetCoin(0));
    CEventManager::QueueEvent(CEventPlayer_AddCoin(10));
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin(14));
    StepSeconds(0.5f);
    // The total already counts both changes, 0 + 10 - 14, while the first popup is still showing.
    EXPECT_EQ(Hud().m_CoinText->Text(), "-4.00");
    EXPECT_EQ(Hud().m_CoinText->GetColor(), Hud().m_ReduceMoneyColor);
    // The looks fall at 0.5, 1.5 and 2.5 seconds. The second popup is caught twice, and at 3.5
    // seconds it is gone.
    for (const char* popup : {"+10.00", "-14.00", "-14.00"}) {
        EXPECT_TRUE(Hud().m_AddMoneyText->IsActive());
        EXPECT_EQ(Hud().m_AddMoneyText->Text(), popup);
        StepSeconds(1);
    }
    EXPECT_FALSE(Hud().m_AddMoneyText->IsActive());
}

TEST_F(DayTest, TheReportAddsUpAndIsArchivedOnlyOnTheWayToTheNextDay) {
    Load();
    RunUntil(21);
    // Earnings in fractions of a cent, as each line shows them to the cent and the totals add up the lines.
    const GameReportDataCollect day{.totalPlayTableTime = 25 * 60 + 30,
                                    .totalItemEarning = 100.125f,
                                    .totalCardEarning = 20.125f,
                                    .totalPlayTableEarning = 3.125f,
                                    .supplyCost = -200,
                                    .upgradeCost = -40,
                                    .employeeCost = -5,
                                    .rentCost = -0.5f,
                                    .billCost = -0.25f};
    CPlayerData::m_GameReportDataCollect = day;
    auto& past = CPlayerData::m_GameReportDataCollectPastList;
    // The archive is filled with 30 empty days. It must still hold 30 after this day is added at
    // its end, so an old one has to make room.
    past.assign(30, {});
    // Opening the report again while it is open must not disturb the figures.
    for (int i = 0; i < 3; ++i) Report::OpenScreen();
    StepSeconds(7);
    EXPECT_EQ(Figure(Report::kPlayTime), "25h 30min");
    EXPECT_EQ(Figure(Report::kItemEarnings), "+100.12");
    // The lines show 100.12, 20.12 and 3.12, which add up to 123.36; the raw sum of 123.375 would
    // show as 123.38.
    EXPECT_EQ(Figure(Report::kTotalEarnings), "+123.36");
    // Rent and bills share this line: 0.50 and 0.25.
    EXPECT_EQ(Figure(Report::kBillCost), "-0.75");
    // The costs come to 200 + 40 + 5 + 0.75 = 245.75, and 123.36 less that is -122.39.
    EXPECT_EQ(Figure(Report::kProfit), "-122.39");

    const auto format = CPlayerData::m_PendingGameEventFormat = EGameEventFormat(1);
    const auto cost = float(InventoryBase::GetGameEventData(format).hostEventCost);
    // With a free event, the checks on cost and money below would pass even if nothing were
    // charged.
    ASSERT_GT(cost, 0);
    const float money = CPlayerData::m_CoinAmount;
    // The second press falls into the change of day and must neither skip another day nor charge
    // the event twice.
    for (int i = 0; i < 2; ++i) Report::Find()->OnPressGoNextButton();
    StepSeconds(3.2f);
    EXPECT_EQ(CPlayerData::m_CurrentDay, 1);
    EXPECT_EQ(past.size(), 30u);
    EXPECT_EQ(past.back(), day);
    EXPECT_EQ(CPlayerData::m_GameEventFormat, format);
    // The new day's figures start at zero, apart from the event, which is booked as a supply cost.
    EXPECT_EQ(CPlayerData::m_GameReportDataCollect, GameReportDataCollect{.supplyCost = -cost});
    EXPECT_EQ(CPlayerData::m_CoinAmount, money - cost);
}

}  // namespace
