/*
 * Times game steps without drawing in a crowded late shop, with full and with half-full shelves,
 * and compares the two medians to show what the goods cost.
 */
#include "tools/bench/Bench.h"
#include "tools/bench/Session.h"

namespace {

using session::Shop;

constexpr int kRounds = 3;
constexpr int kFramesARound = 60 * session::kFramesASecond;

void RunCrowdedMinute(Shop shop, std::vector<double>& steps) {
    // Loaded anew for each round, so every minute begins from the save.
    session::EnterShop(shop);
    session::WaitForCrowd();
    // Adds 3600 steps a round, 10800 in all for each shop.
    for (int frame = 0; frame < kFramesARound; ++frame) steps.push_back(session::Step());
}

}  // namespace

void MeasureSteps(Bench& bench) {
    session::Start();
    // In turns, so that whatever else the machine does falls on both.
    std::vector<double> full, halfFull;
    for (int round = 0; round < kRounds; ++round) {
        RunCrowdedMinute(Shop::Late, full);
        RunCrowdedMinute(Shop::HalfFullLate, halfFull);
    }
    bench.Report("a frame without drawing, median", Percentile(full, 0.5), 0.8, "ms");
    bench.Report("a frame without drawing, 99th percentile", Percentile(full, 0.99), 4, "ms");
    bench.Note("a frame without drawing, longest", Percentile(full, 1), "ms");
    // Medians of 0.6 and 0.5 ms would give 1.2, within the 1.3.
    bench.Report("that frame against half-full shelves", Percentile(full, 0.5) / Percentile(halfFull, 0.5), 1.3, "x");
}
