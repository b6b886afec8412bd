/*
 * Times work, prints each figure as an aligned row and remembers whether anything failed or went
 * over its budget. Time feeds Milliseconds into Percentile and passes the median to Report, which
 * does the comparison.
 */
#include "tools/bench/Bench.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr int kRuns = 7;

void PrintRow(const std::string& name, double value, const std::string& rest) {
    // Shows about three digits: 1.234 prints as 1.23, 12.34 as 12.3 and 123.4 as 123. Whole
    // numbers have no decimals.
    const int decimals = value == std::floor(value) || value >= 100 ? 0 : value >= 10 ? 1 : 2;
    fmt::print("{:<56} {:>7.{}f} {}\n", name, value, decimals, rest);
    std::fflush(stdout);
}

}  // namespace

void Bench::Time(const std::string& name, double budgetMs, const std::function<bool()>& work) {
    std::vector<double> runs;
    bool hasWorked = true;
    while (hasWorked && runs.size() < kRuns) runs.push_back(Milliseconds([&] { hasWorked = work(); }));
    hasWorked ? Report(name, Percentile(runs, 0.5), budgetMs, "ms") : Fail(name);
}

void Bench::Report(const std::string& name, double value, double budget, const std::string& unit) {
    const bool isWithin = value <= budget;
    // Only ever turns the flag off, so a later good result cannot hide an earlier bad one.
    m_HasPassed &= isWithin;
    PrintRow(name, value, fmt::format("{:<5} budget {}{}", unit, budget, isWithin ? "" : "  OVER BUDGET"));
}

void Bench::Note(const std::string& name, double value, const std::string& unit) { PrintRow(name, value, unit); }

void Bench::Fail(const std::string& name) {
    m_HasPassed = false;
    fmt::print("{:<56} FAILED\n", name);
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // The index is rounded down: for seven runs the median is the value at 0.5 * 6 = 3, and for
    // 200 values a share of 0.99 gives 197.
    return values.at(size_t(share * double(values.size() - 1)));
}
