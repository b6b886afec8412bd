// Measures what has a budget: `bench` runs every group, `bench NAME...` those named. The status is 1 when something is
// over its budget. The budgets are for a Release build.

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/World.h"
#include "tools/bench/Bench.h"

#include <unistd.h>

#include <vector>

namespace {

struct Group {
    std::string_view name;
    void (*measure)(Bench&);
};

constexpr Group kGroups[] = {
    {"saves", MeasureSaves},
};

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    for (const std::string_view name : wanted) {
        if (std::ranges::count(kGroups, name, &Group::name) > 0) continue;
        Log::Error("There is no group of measurements named {}.", name);
        return 2;
    }

    const Files::Path folder = std::filesystem::temp_directory_path() / fmt::format("foil-and-till-bench-{}", getpid());
    Files::SetDataFolder(folder);
    Log::SetOutputEnabled(false);

    Bench bench;
    for (const Group& group : kGroups) {
        if (wanted.empty() || Contains(wanted, group.name)) group.measure(bench);
        World::Clear();
    }
    std::filesystem::remove_all(folder);
    return bench.HasPassed() ? 0 : 1;
}
