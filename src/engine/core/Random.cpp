/*
 * Draws numbers by stepping a 64-bit state and mixing a copy of it, so one seed and one order of
 * calls give one sequence.
 */
#include "engine/core/Random.h"

uint64_t RandomSource::Next() {
    uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomSource::Int(int low, int high) {
    if (high <= low) return low;
    // The span is taken in 64 bits because high - low can overflow an int.
    return int(low + int64_t(Next() % uint64_t(int64_t(high) - low)));
}

float RandomSource::Float(float a, float b) {
    constexpr uint64_t kSteps = (1 << 24) - 1;
    return float(a + (double(b) - a) * (double(Next() & kSteps) / kSteps));
}

RandomSource& Random::Source() {
    static RandomSource source;
    return source;
}
