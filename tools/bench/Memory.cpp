/*
 * Checks that resident memory levels off when the game is played for long, once over trips between
 * title and shop and once over days in one shop. Both hand a single round of play to the same
 * measurement, which repeats it and compares two readings.
 */
#include "engine/platform/Device.h"
#include "game/management/EndOfDayReportScreen.h"
#include "game/management/LightManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/player/InteractionPlayerController.h"
#include "tools/bench/Bench.h"
#include "tools/bench/Session.h"

namespace {

constexpr int kTrips = 20;
constexpr int kDays = 30;
constexpr double kAllowedGrowthPercent = 10;

/// Does it that many times, and compares the memory after the last time with that after the second.
void MeasureGrowth(Bench& bench, const std::string& name, int count, const std::function<void()>& once) {
    // The first two rounds may fill caches, so growth is counted from there. The count must be at
    // least 2, or the base stays 0.
    double afterSecond = 0;
    for (int done = 1; done <= count; ++done) {
        once();
        if (done == 2) afterSecond = Device::ResidentMemoryMb();
    }
    const double atEnd = Device::ResidentMemoryMb();
    // Going from 400 to 430 MB is 7.5 percent, within the 10 allowed. Shrinking gives a negative
    // figure.
    bench.Report(fmt::format("memory over {} {} ({:.0f} to {:.0f} MB)", count, name, afterSecond, atEnd),
                 (atEnd / afterSecond - 1) * 100, kAllowedGrowthPercent, "%");
}

// Drawing every frame would take hours, and show nothing more.
void Glance() {
    // Six steps, then one drawn frame.
    session::Wait(0.1f);
    session::Draw();
}

void GlanceAtShop() {
    for (const plan::Spot& spot : {plan::kPlayerSpawn, {{0, 0, 1.5f}, 60}, {{18, 0, 1.5f}, 300}}) {
        session::StandAt(spot);
        Glance();
    }
}

void TripToShop() {
    session::EnterShop(session::Shop::Late);
    session::Wait(10);
    GlanceAtShop();
    session::EnterTitle();
    Glance();
}

void PlayDay() {
    // Set for each day, because the next day begins with the shop closed.
    CPlayerData::m_IsShopOpen = CPlayerData::m_IsShopOnceOpen = true;
    session::WaitUntil(1000, [] { return LightManager::GetHasDayEnded(); });
    GlanceAtShop();
    InteractionPlayerController::Find()->ShowGoNextDayScreen();
    session::Wait(1);
    EndOfDayReportScreen::Find()->OnPressGoNextDay();
    session::Wait(5);
}

}  // namespace

void MeasureTrips(Bench& bench) {
    session::Start();
    MeasureGrowth(bench, "trips to the shop", kTrips, TripToShop);
}

void MeasureDays(Bench& bench) {
    session::Start();
    // Entered once, outside the repeated part, so the days follow one another in the same scene.
    session::EnterShop(session::Shop::Late);
    MeasureGrowth(bench, "days of play", kDays, PlayDay);
}
