/*
 * Times the saving and loading of a running late shop, and the start of the program up to its
 * first frame. The save is written before the loads that read it, and the slot's main file is then
 * removed so that the last load has to do without it.
 */
#include "engine/platform/Files.h"
#include "game/frame/CGameManager.h"
#include "game/persistence/CSaveLoad.h"
#include "tools/bench/Bench.h"
#include "tools/bench/Session.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double kSaveBudgetMs = 250;
constexpr int kSlot = CSaveLoad::kAutoSaveSlot;

// Applying the data is part of the time, and is tried only when reading has succeeded.
bool Load() { return CSaveLoad::Load(kSlot) && CSaveLoad::m_SavedGame->ApplyToPlayerData(); }

// A new process, so that loading the program and its libraries counts.
bool RunToFirstFrame() {
    // Named strings, as the arguments must be writable and outlive the spawn.
    std::string program = "/proc/self/exe", option = kFirstFrameOption, folder = Files::DataFolder();
    char* const arguments[] = {program.data(), option.data(), folder.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    // Waiting for the child makes the time run until it exits. A failed spawn, an error status or
    // death by a signal all give false.
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

void MeasureSaves(Bench& bench) {
    session::Start();
    session::EnterShop(session::Shop::Late);
    session::WaitForCrowd();
    bench.Time("save", kSaveBudgetMs, [] { return CGameManager::Instance()->SaveShop(kSlot); });
    session::EnterTitle();
    bench.Time("load", kSaveBudgetMs, Load);
    std::filesystem::remove(CSaveLoad::SlotPath(kSlot));
    bench.Time("load from the JSON copy", kSaveBudgetMs, Load);
}

void MeasureStartUp(Bench& bench) {
    bench.Time("start to first frame", 1000, RunToFirstFrame);

    // Every step from the title until the shop can be played, so its furniture and goods count too.
    session::Start();
    // EnterShop would wait for the title itself, and that wait would then count as building.
    session::WaitForScene(kTitleScene);
    const double building = Milliseconds([] { session::EnterShop(session::Shop::Late); });
    bench.Report("building the late shop's scene", building, 2000, "ms");
}
