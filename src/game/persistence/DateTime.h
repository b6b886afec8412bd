#pragma once

#include <cstdint>

// A moment in UTC as the save files count it: ticks of 100 ns since the start of the year 1.
struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    std::int64_t ticks = 0;

    static DateTime UtcNow();
    double ToUnixSeconds() const { return static_cast<double>(ticks - kUnixEpochTicks) / kTicksPerSecond; }
    bool operator==(const DateTime&) const = default;
};
