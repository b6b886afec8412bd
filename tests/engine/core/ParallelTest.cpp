#include "engine/core/Parallel.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <vector>

namespace {

// Each part once, also those of a loop that a part runs, and also in a process made by fork after a loop ran.
TEST(Parallel, EveryPartRunsOnceAlsoWithinAnotherLoopAndAfterAFork) {
    constexpr int kParts = 40, kInner = 10;
    std::vector<std::atomic<int>> runs(kParts * kInner);
    Parallel::Run(kParts, [&](int part) { Parallel::Run(kInner, [&](int inner) { ++runs[part * kInner + inner]; }); });
    for (const std::atomic<int>& count : runs) EXPECT_EQ(count, 1);

    const pid_t child = fork();
    if (child == 0) {
        std::atomic<int> sum = 0;
        Parallel::Run(kParts, [&](int part) { sum += part; });
        std::_Exit(sum == kParts * (kParts - 1) / 2 ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
