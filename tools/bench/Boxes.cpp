/*
 * Measures how frame time, memory and loading hold up when a shop is full of boxes, once through a
 * huge delivery in a running game and once through a save that lists far too many. The save is
 * written by a child process before the session starts, and both measurements then run one after
 * the other in this process. Frames gathers the samples and Report compares them with the budgets.
 */
#include "engine/core/FatalError.h"
#include "engine/core/Lists.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "game/frame/CGameManager.h"
#include "game/management/RestockManager.h"
#include "game/persistence/CGameData.h"
#include "game/persistence/CSaveLoad.h"
#include "game/persistence/InventoryBase.h"
#include "scenes/Scenes.h"
#include "tools/bench/Bench.h"
#include "tools/bench/Session.h"
#include "tools/make-save/LateShop.h"
#include "tools/make-save/SaveKit.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

/// The largest order that the delivery fee names, and a save that lists far more boxes than a shop can hold.
constexpr int kDeliveredBoxes = 600;
// The printed labels spell out 600 and 20,000 themselves, so they have to be changed together with
// these constants.
constexpr int kListedBoxes = 20000;
constexpr int kSlot = CSaveLoad::kAutoSaveSlot;
constexpr double kFrameBudgetMs = 4;
constexpr double kMemoryBudgetMb = 600;
constexpr double kLoadBudgetMs = 5000;
constexpr float kSecondsAfter = 30;

// Collects step times over one phase of a measurement, along with the highest memory reading seen
// in it.
struct Frames {
    std::vector<double> steps;
    double mostMemoryMb = 0;

    void Run(float seconds) {
        for (int frame = RoundToInt(seconds * session::kFramesASecond); frame > 0; --frame) Add(session::Step());
    }
    void Add(double stepMs) {
        steps.push_back(stepMs);
        // Memory is read once for each simulated second of frames, so a phase shorter than that
        // would report 0 MB.
        if (steps.size() % session::kFramesASecond == 0)
            mostMemoryMb = std::max(mostMemoryMb, Device::ResidentMemoryMb());
    }
};

// Only the 99th percentile and the memory can fail the run. The median and the longest frame are
// printed for information, so a single hitch does not decide the result.
void Report(Bench& bench, const std::string& when, const Frames& frames) {
    bench.Note("a frame without drawing " + when + ", median", Percentile(frames.steps, 0.5), "ms");
    bench.Report("a frame without drawing " + when + ", 99th percentile", Percentile(frames.steps, 0.99),
                 kFrameBudgetMs, "ms");
    bench.Note("a frame without drawing " + when + ", longest", Percentile(frames.steps, 1), "ms");
    bench.Report("memory " + when, frames.mostMemoryMb, kMemoryBudgetMb, "MB");
}

// Takes the first big-box line in the catalogue, whichever product that is, and throws if there is
// none.
const RestockData& BigBoxLine() {
    for (const RestockData& line : InventoryBase::Stock().m_RestockDataList) {
        if (line.isBigBox) return line;
    }
    throw FatalError("The catalogue has no big boxes.");
}

void MeasureDelivery(Bench& bench) {
    session::EnterShop(session::Shop::Late);
    session::WaitForCrowd();
    Frames before;
    // These frames give a baseline in the same crowded shop, so the cost of the boxes can be told
    // from that of the shop itself.
    before.Run(kSecondsAfter);
    bench.Note("a frame without drawing before it, 99th percentile", Percentile(before.steps, 0.99), "ms");
    // The late shop may already hold boxes, so the delivery is complete when the list has grown by
    // the number ordered, not when it reaches that number.
    const int boxesBefore = Count(RestockManager::GetItemPackagingBoxList());
    RestockManager::SpawnPackageBoxItemMultipleFrame(BigBoxLine(), kDeliveredBoxes);
    Frames during;
    while (Count(RestockManager::GetItemPackagingBoxList()) < boxesBefore + kDeliveredBoxes) {
        // The limit counts simulated frames, 120 seconds' worth, so a delivery that stalls ends
        // the run instead of looping for ever.
        if (during.steps.size() > size_t(120 * session::kFramesASecond)) throw FatalError("The boxes did not come.");
        during.Add(session::Step());
    }
    // Five more seconds still count as part of the delivery, which takes in the frames just after
    // the last box appears.
    during.Run(5);
    Report(bench, "during a delivery of 600 boxes", during);
    Frames after;
    after.Run(kSecondsAfter);
    Report(bench, "after it", after);
}

/// In a process of its own, since making a save spoils the process for a game.
bool WriteListedBoxes() {
    const std::string folder = Files::DataFolder().string();
    const pid_t child = fork();
    if (child == 0) {
        const bool isWritten = save::Write(
            [] {
                save::BuildLateShop();
                save::AddRepeatedDeliveries(kListedBoxes);
            },
            folder);
        // The child leaves without running static destructors or flushing the output buffers it
        // inherited from its parent, which would otherwise be printed twice.
        std::_Exit(isWritten ? 0 : 1);
    }
    int status = 0;
    // The status is 0 only if the child exited normally with code 0, so a crash counts as a
    // failure as well. If the fork failed, child is -1 and nothing is waited for.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

void MeasureListedBoxes(Bench& bench) {
    session::EnterTitle();
    // The time runs from the request until the shop scene has arrived, so it covers the whole
    // asynchronous load and not just the call that starts it.
    const double loadingMs = Milliseconds([] {
        CGameManager::Instance()->m_CurrentSaveLoadSlotSelectedIndex = kSlot;
        CGameManager::Instance()->LoadMainLevelAsync(kShopScene, kSlot);
        session::WaitForScene(kShopScene);
    });
    bench.Report("loading a save that lists 20,000 boxes", loadingMs, kLoadBudgetMs, "ms");
    // The number of boxes that the shop really holds is printed without a budget, next to the
    // 20,000 that the save lists.
    bench.Note("boxes in that shop", Count(RestockManager::GetItemPackagingBoxList()), "");
    Frames after;
    after.Run(kSecondsAfter);
    Report(bench, "in that shop", after);
}

}  // namespace

void MeasureBoxes(Bench& bench) {
    // Without the save there is nothing to load, so the failure is noted and the delivery is not
    // measured either.
    if (!WriteListedBoxes()) return bench.Fail("writing a save of 20,000 boxes");
    session::Start();
    MeasureDelivery(bench);
    MeasureListedBoxes(bench);
}
