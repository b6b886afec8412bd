/*
 * Converts the system clock's time since the Unix epoch into save-file ticks counted from year 1.
 */
#include "game/persistence/DateTime.h"

#include <chrono>

DateTime DateTime::UtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return {kUnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}
