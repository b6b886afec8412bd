#include "tools/bench/Bench.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>

void Bench::Time(const std::string& name, double budgetMs, const std::function<bool()>& work) {
    using Clock = std::chrono::steady_clock;
    std::array<double, 7> runs;
    for (double& milliseconds : runs) {
        const Clock::time_point start = Clock::now();
        if (!work()) {
            m_HasPassed = false;
            return fmt::print("{:<48} FAILED\n", name);
        }
        milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    std::ranges::sort(runs);
    Report(name, runs[runs.size() / 2], budgetMs, "ms");
}

void Bench::Report(const std::string& name, double value, double budget, const std::string& unit) {
    const bool isWithin = value <= budget;
    m_HasPassed &= isWithin;
    fmt::print("{:<48} {:>8.1f} {} of {}{}\n", name, value, unit, budget, isWithin ? "" : "  OVER BUDGET");
}
