/*
 * Measures how long frames take to draw in the starting shop and in the late shop. Each run starts
 * a session, lets customers gather without drawing, and times the starting view under three looks.
 * It then goes round the tour twice and times the view with the most triangles in the same way.
 * The second tour's views are handed back, and the late shop's run searches them for its heaviest
 * drawing. The renderer and the settings are state that all the steps share, so settings are put
 * back after a comparison and frame counts are read straight after the draw they belong to.
 */
#include "engine/platform/Device.h"
#include "engine/render/Renderer.h"
#include "game/settings/GameSettings.h"
#include "game/settings/SettingsRunner.h"
#include "tools/bench/Bench.h"
#include "tools/bench/Session.h"

#include <span>

namespace {

using session::Shop;

// Places to look round from: the street, the corners and aisles of the shop, the warehouse.
const Vec3 kFirstRoomTour[] = {plan::kPlayerSpawn.position, {0, 0, -1}, {0, 0, 1.5f}, {-2.8f, 0, 5}, {2, 0, 10.4f}};
const Vec3 kLateShopTour[] = {plan::kPlayerSpawn.position,
                              {0, 0, 1.5f},
                              {-3.5f, 0, 0.5f},
                              {-3, 0, 10.6f},
                              {4.8f, 0, 4.8f},
                              {4.8f, 0, 14.6f},
                              {10, 0, 1},
                              {11.4f, 0, 8.5f},
                              {11.4f, 0, 14.6f},
                              {14, 0, 5.2f},
                              {18, 0, 1.5f},
                              {20.8f, 0, 8},
                              {23.4f, 0, 0.6f},
                              {23.4f, 0, 14.8f},
                              {12, 0, -7.5f},
                              {26, 0, -7.5f},
                              {-8, 0, 1},
                              {-14, 0, -7.5f}};

// Directions are 30 degrees apart, so the 5 places of the first tour give 60 views and the 18 of
// the late one give 216.
constexpr int kDirections = 12;
// The game decides what to show over several frames.
constexpr int kSettlingSteps = 6;

struct View {
    plan::Spot spot;
    FrameStats stats;
    // Covers the drawing alone, not the settling steps before it.
    double drawingMs;
};

// Steps without drawing, even after DrawEveryFrame, so the next Draw is the first to show the new
// spot.
void Settle(plan::Spot spot) {
    session::StandAt(spot);
    for (int step = 0; step < kSettlingSteps; ++step) session::Step();
}

std::vector<View> LookRound(std::span<const Vec3> places) {
    std::vector<View> views;
    for (const Vec3& place : places) {
        for (int direction = 0; direction < kDirections; ++direction) {
            // Direction 7 gives a yaw of 210. The last is 330, as 360 would repeat the first.
            const plan::Spot spot{place, 360.f * float(direction) / kDirections};
            Settle(spot);
            const double drawingMs = session::Draw();
            // LastFrame tells of the latest draw, so it has to be read before the next view is
            // drawn.
            views.push_back({spot, Renderer::LastFrame(), drawingMs});
        }
    }
    return views;
}

/// The looks to compare, each as a player would have it.
struct Look {
    std::string name;
    SettingsProfile profile;
};

std::vector<Look> Looks() {
    // The order matters: the first look is the one held to the budgets, sent again bare, and left
    // in force after the comparison.
    return {{"new player's settings", *SettingsRunner::Instance->defaultSettings},
            {"lowest preset", GameSettings::QualityPresets().front()},
            {"graphics card's settings", GameSettings::ShippedProfile()}};
}

struct Drawing {
    // One list for each look, in the order of Looks.
    std::vector<std::vector<double>> framesByLook;
    std::vector<double> bareFrames;  // the new player's frames, sent again as they were
};

/// In turns, so that whatever else the machine does falls on every look alike.
Drawing MeasureLooks(plan::Spot spot, const std::vector<Look>& looks) {
    constexpr int kRounds = 3;
    constexpr int kFramesALook = 40;
    Drawing drawing{std::vector<std::vector<double>>(looks.size())};
    // DrawAgain sends a kept frame, so keeping has to be on before the first draw of the rounds.
    Renderer::KeepFrames(true);
    for (int round = 0; round < kRounds; ++round) {
        for (size_t look = 0; look < looks.size(); ++look) {
            SettingsRunner::Instance->SetSettings(looks[look].profile);
            // Settling comes after the change of settings, so the game has run some steps with the
            // new look before a frame is timed.
            Settle(spot);
            for (int frame = 0; frame < kFramesALook; ++frame) {
                session::Step();
                drawing.framesByLook[look].push_back(session::Draw());
                // Drawn straight after its own full frame, so entry n here belongs to entry n of
                // the first look. Three rounds of 40 frames give 120 such pairs.
                if (look == 0) drawing.bareFrames.push_back(session::DrawAgain());
            }
        }
    }
    Renderer::KeepFrames(false);
    // The tours that follow are drawn with the new player's settings, whichever look came last.
    SettingsRunner::Instance->SetSettings(looks.front().profile);
    return drawing;
}

void ReportLooks(Bench& bench, const std::string& name, plan::Spot spot, double budgetMs, double bareBudget) {
    const std::vector<Look> looks = Looks();
    const Drawing drawing = MeasureLooks(spot, looks);
    const auto row = [&](size_t look) { return name + ", " + looks[look].name; };
    // Medians, so a few slow frames, such as the first after a change of settings, hardly count.
    bench.Report(row(0), Percentile(drawing.framesByLook.front(), 0.5), budgetMs, "ms");
    bench.Note(name + ", bare renderer", Percentile(drawing.bareFrames, 0.5), "ms");
    // Frame by frame, as the two are drawn moments apart.
    std::vector<double> ratios;
    // A frame of 12 ms whose bare copy took 8 ms gives 1.5. The median is taken of these ratios,
    // not of the two lists apart.
    for (size_t frame = 0; frame < drawing.bareFrames.size(); ++frame)
        ratios.push_back(drawing.framesByLook.front()[frame] / drawing.bareFrames[frame]);
    bench.Report(name + ", new player's against bare", Percentile(ratios, 0.5), bareBudget, "x");
    // The other looks are only noted, with no budget.
    for (size_t look = 1; look < looks.size(); ++look)
        bench.Note(row(look), Percentile(drawing.framesByLook[look], 0.5), "ms");
}

std::string Describe(const View& view) {
    return fmt::format("(x {}, z {}, yaw {})", view.spot.position.x, view.spot.position.z, view.spot.yaw);
}

/// Gives the views of the tour.
std::vector<View> MeasureDrawing(Bench& bench, Shop shop, std::span<const Vec3> tour, double budgetMs,
                                 double bareBudget) {
    const std::string name = shop == Shop::Late ? "late shop" : "starting shop";
    session::Start();
    // Throws when there is no renderer, so it comes before the long wait for the shop and its
    // crowd.
    session::DrawEveryFrame();
    session::EnterShop(shop);
    // The crowd may take up to 600 seconds of game time, or 36000 frames, which need no picture.
    session::SkipDrawing([] {
        session::WaitForCrowd();
        session::Wait(10);
    });

    ReportLooks(bench, name + ", starting view", plan::kPlayerSpawn, budgetMs, bareBudget);
    // The first tour makes the art that it comes across; the second finds it ready.
    const std::vector<View> firstViews = LookRound(tour), views = LookRound(tour);
    // Of views with equally many triangles the first is taken. The tour must not be empty, as max
    // needs an element.
    const View fullest = std::ranges::max(views, {}, [](const View& view) { return view.stats.triangles; });
    ReportLooks(bench, name + ", fullest view", fullest.spot, budgetMs, bareBudget);
    // Taken from the first tour, since the second no longer pays for making the art.
    bench.Note("longest frame on a first tour of it", std::ranges::max(firstViews, {}, &View::drawingMs).drawingMs,
               "ms");
    return views;
}

}  // namespace

void MeasureStartingShopDrawing(Bench& bench) { MeasureDrawing(bench, Shop::Starting, kFirstRoomTour, 33, 1.5); }

void MeasureLateShopDrawing(Bench& bench) {
    const std::vector<View> views = MeasureDrawing(bench, Shop::Late, kLateShopTour, 60, 1.3);
    // The view with the most draw calls need not be the one with the most triangles, so each is
    // searched for by itself.
    const View calls = std::ranges::max(views, {}, [](const View& view) { return view.stats.drawCalls; });
    const View triangles = std::ranges::max(views, {}, [](const View& view) { return view.stats.triangles; });
    bench.Report("most draw calls " + Describe(calls), calls.stats.drawCalls, 300, "");
    const View making = std::ranges::max(views, {}, [](const View& view) { return view.stats.pictureDrawCalls; });
    bench.Note("most calls making pictures " + Describe(making), making.stats.pictureDrawCalls, "");
    bench.Report("most triangles " + Describe(triangles), triangles.stats.triangles, 100000, "");
    // Read last, so that the peak takes in both tours and the comparisons of looks.
    bench.Report("peak memory", Device::PeakMemoryMb(), 500, "MB");
}
