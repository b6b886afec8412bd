#pragma once

#include <cstdint>
#include <iterator>

/// A small generator that gives the same numbers on every system. Art and effects keep their own, so that drawing a
/// frame never changes the game.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) : m_State(seed) {}

    /// From `low` up to but not including `high`; `low` when the range is empty.
    int Int(int low, int high);
    /// Between the bounds, which may come in either order.
    float Float(float a = 0, float b = 1);

    /// The list must not be empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Int(0, int(std::size(list)))];
    }

private:
    uint64_t Next();

    uint64_t m_State;
};

/// The one source that the rules draw from.
namespace Random {

RandomSource& Source();
inline void Seed(uint64_t seed) { Source() = RandomSource(seed); }
inline int Int(int low, int high) { return Source().Int(low, high); }
inline float Float(float a = 0, float b = 1) { return Source().Float(a, b); }

template <class List>
auto& Pick(List& list) {
    return Source().Pick(list);
}

}  // namespace Random
