// Measures what has a budget: `bench` runs every group, `bench NAME...` those named. The status is 1 when something is
// over its budget. The budgets are for a Release build.

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "tools/bench/Bench.h"
#include "tools/bench/Session.h"

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

struct Group {
    std::string_view name;
    void (*measure)(Bench&);
};

// Groups run in this order, whatever the order of the arguments.
constexpr Group kGroups[] = {
    {"steps", MeasureSteps},
    {"starting-shop", MeasureStartingShopDrawing},
    {"late-shop", MeasureLateShopDrawing},
    {"saves", MeasureSaves},
    {"start-up", MeasureStartUp},
    {"trips", MeasureTrips},
    {"days", MeasureDays},
    {"boxes", MeasureBoxes},
    {"tour", MeasureTour},
};

/// In a process of its own, so that no measurement finds the caches or the memory of another.
bool RunApart(const std::function<bool()>& work) {
    const pid_t child = fork();
    // Taken by the parent, and also when fork fails and gives -1. A child that crashes has a
    // status other than 0, so it counts as failed.
    if (child != 0) {
        int status = 0;
        return child > 0 && waitpid(child, &status, 0) == child && status == 0;
    }
    bool hasWorked = false;
    try {
        hasWorked = work();
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
    }
    // _Exit does not flush the streams, so the report would be lost without this.
    std::fflush(stdout);
    // Ends the child here, or it would go on with the parent's loop over the groups.
    std::_Exit(hasWorked ? 0 : 1);
}

bool Measure(const Group& group) {
    Bench bench;
    group.measure(bench);
    // An error in the log fails the group even when its figures are within budget.
    if (Log::ErrorCount() > 0) bench.Fail(fmt::format("{}: {} errors were logged", group.name, Log::ErrorCount()));
    return bench.HasPassed();
}

[[noreturn]] void DrawFirstFrame(std::string_view dataFolder) {
    Files::SetDataFolder(dataFolder);
    session::Start();
    session::DrawEveryFrame();
    // Comes to exactly one frame, which is stepped and drawn.
    session::Wait(1.f / session::kFramesASecond);
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    Log::SetOutputEnabled(false);
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    // Looked at before the names are checked, as the option is not a group. RunToFirstFrame starts
    // the program this way.
    if (wanted.size() == 2 && wanted[0] == kFirstFrameOption) DrawFirstFrame(wanted[1]);
    for (const std::string_view name : wanted) {
        if (std::ranges::count(kGroups, name, &Group::name) > 0) continue;
        fmt::print(stderr, "usage: bench [GROUP...]\ngroups:");
        for (const Group& group : kGroups) fmt::print(stderr, " {}", group.name);
        fmt::print(stderr, "\n");
        // A single unknown name ends the run before anything is measured.
        return 2;
    }

    // The process number keeps runs at the same time out of each other's folder.
    const Files::Path folder = std::filesystem::temp_directory_path() / fmt::format("foil-and-till-bench-{}", getpid());
    Files::SetDataFolder(folder);
    // Written in a child, since building the saves spoils a process for playing.
    const bool hasSaves = RunApart(session::WriteSaves);
    bool hasPassed = hasSaves;
    for (const Group& group : kGroups) {
        // Without the saves no group runs, and the status is 1.
        if (hasSaves && (wanted.empty() || Contains(wanted, group.name)))
            hasPassed &= RunApart([&] { return Measure(group); });
    }
    std::filesystem::remove_all(folder);
    return hasPassed ? 0 : 1;
}
