// A player's tour of the late shop, drawn frame by frame: the first seconds after loading, a walk, the album and its
// pages, a pack, the laptop and its apps, and the day report; twice, each in a process of its own: once as a new
// player, with no settings stored, and once with the lowest preset stored as chosen. On a software renderer a new
// player gets the lowest preset too.

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Walker.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/management/ConfirmGoNextDayScreen.h"
#include "game/management/EndOfDayReportScreen.h"
#include "game/management/LightManager.h"
#include "game/management/PhoneManager.h"
#include "game/management/UI_PhoneScreen.h"
#include "game/persistence/CPlayerData.h"
#include "game/player/CameraController.h"
#include "game/player/InteractionPlayerController.h"
#include "game/settings/SettingsRunner.h"
#include "game/shop/ItemSpawnManager.h"
#include "tools/bench/Bench.h"
#include "tools/bench/Session.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace {

constexpr double kLongestToMedian = 3;
constexpr double kMostMemoryMb = 400;
// The sun runs that much faster while the tour waits for the evening, drawing nothing.
constexpr float kFastClock = 60;

struct Frame {
    double ms;
    std::string part;
};

class Tour {
public:
    void Part(std::string name) { m_Part = std::move(name); }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            session::Step();
            m_Frames.push_back({session::Draw(), m_Part});
        }
    }

    void Wait(float seconds) { Frames(int(seconds * session::kFramesASecond)); }

    void Tap(KeyCode key) {
        InputFeed::Key(key, true);
        Frames(1);
        InputFeed::Key(key, false);
        Frames(1);
    }

    void Click(const Widget& widget) {
        InputFeed::MouseAt(widget.ScreenRect().Center());
        Frames(1);
        Tap(KeyCode::MouseLeft);
    }

    void Hold(KeyCode key, float seconds, Vec2 lookEachFrame = {}) {
        InputFeed::Key(key, true);
        for (int frame = 0; frame < int(seconds * session::kFramesASecond); ++frame) {
            InputFeed::MouseMotion(lookEachFrame);
            Frames(1);
        }
        InputFeed::Key(key, false);
        Frames(1);
    }

    void Report(Bench& bench, const std::string& name) const {
        std::vector<double> times;
        for (const Frame& frame : m_Frames) times.push_back(frame.ms);
        const double median = Percentile(times, 0.5);
        const Frame& longest = std::ranges::max(m_Frames, {}, &Frame::ms);
        const auto hitches = std::ranges::count_if(times, [&](double ms) { return ms > 2 * median; });
        bench.Note(name + ": median drawn frame", median, "ms");
        bench.Note(fmt::format("{}: longest drawn frame ({})", name, longest.part), longest.ms, "ms");
        bench.Report(name + ": longest frame to the median", longest.ms / median, kLongestToMedian, "x");
        bench.Note(fmt::format("{}: frames over twice the median, of {}", name, times.size()), double(hitches), "");
        std::vector<std::pair<std::string, double>> parts;
        for (const Frame& frame : m_Frames) {
            if (parts.empty() || parts.back().first != frame.part) parts.emplace_back(frame.part, 0);
            parts.back().second = std::max(parts.back().second, frame.ms);
        }
        std::string longestOfEach;
        for (const auto& [part, ms] : parts)
            longestOfEach += fmt::format("{}{} {:.0f}", longestOfEach.empty() ? "" : ", ", part, ms);
        fmt::print("  longest of each part (ms): {}\n", longestOfEach);
    }

    void Clear() { m_Frames.clear(); }

private:
    std::vector<Frame> m_Frames;
    std::string m_Part;
};

void SeeAlbum(Tour& tour) {
    tour.Part("the album");
    tour.Tap(KeyCode::C);
    tour.Wait(2);
    tour.Part("the album's pages");
    for (const KeyCode key : {KeyCode::D, KeyCode::D, KeyCode::D, KeyCode::E, KeyCode::D}) {
        tour.Tap(key);
        tour.Wait(1.2f);
    }
    tour.Tap(KeyCode::C);
    tour.Wait(1);
}

void TearPack(Tour& tour) {
    tour.Part("a pack");
    tour.Tap(KeyCode::R);
    tour.Wait(1);
    tour.Hold(KeyCode::MouseLeft, 6);
    tour.Hold(KeyCode::MouseLeft, 6);
    tour.Wait(1);
    tour.Tap(KeyCode::MouseLeft);
    tour.Wait(1.5f);
}

void UseLaptop(Tour& tour) {
    tour.Part("the laptop");
    tour.Tap(KeyCode::Tab);
    tour.Wait(2);
    // Order Stock, Furniture, Expand Shop, Events, Hire Staff and Market Prices.
    for (size_t app = 0; app < 6; ++app) {
        tour.Part("the laptop's apps");
        tour.Click(*PhoneManager::Find()->m_UI_PhoneScreen->m_PhoneButtonList.at(app));
        tour.Wait(1.2f);
        tour.Tap(KeyCode::Escape);
        tour.Wait(0.6f);
    }
    tour.Tap(KeyCode::Tab);
    tour.Wait(1.5f);
}

void EndDay(Tour& tour) {
    LightManager& light = *LightManager::Find();
    const float speed = std::exchange(light.m_TimerLerpSpeed, kFastClock);
    CPlayerData::m_IsShopOpen = CPlayerData::m_IsShopOnceOpen = true;
    session::SkipDrawing([] { session::WaitUntil(1000, [] { return LightManager::GetHasDayEnded(); }); });
    light.m_TimerLerpSpeed = speed;
    tour.Part("the evening");
    tour.Wait(1);
    tour.Part("the day report");
    tour.Tap(KeyCode::Return);
    tour.Wait(0.5f);
    // Those still in the queue are sent home, as a player would.
    ConfirmGoNextDayScreen& confirm = *InteractionPlayerController::Find()->m_ConfirmGoNextDayScreen;
    if (confirm.IsScreenOpen()) confirm.OnPressConfirmBtn();
    tour.Wait(3);
    tour.Part("the next day");
    EndOfDayReportScreen::Find()->OnPressGoNextDay();
    tour.Wait(3);
}

void Walk(Tour& tour) {
    tour.Part("walking the shop");
    tour.Hold(KeyCode::W, 2.5f, {4, 0});
    tour.Hold(KeyCode::A, 1.5f, {-6, 0});
    tour.Hold(KeyCode::W, 1.5f, {3, 0});
}

// Where the player stands and looks.
struct Spot {
    Vec3 position;
    float pitch = 0, yaw = 0;

    static Spot OfPlayer() {
        const CameraController& look = *CameraController::Find();
        return {InteractionPlayerController::Find()->m_WalkerCtrl->Position(), look.GetCurrentXAngle(),
                look.GetCurrentYAngle()};
    }
};

void Reopen(const Spot& spot) {
    CPlayerData::m_IsShopOpen = true;
    InteractionPlayerController::Find()->m_WalkerCtrl->SetPosition(spot.position);
    CameraController::Find()->SetRotationAngles(spot.pitch, spot.yaw);
}

bool TakeTour(const std::string& settings) {
    Bench bench;
    Tour tour;
    session::Start();
    session::DrawEveryFrame();
    session::EnterShop(session::Shop::LateWithPacks);
    const Spot start = Spot::OfPlayer();
    for (const std::string round : {"first tour", "second tour"}) {
        const std::string name = settings + ", " + round;
        // The first walk ended further into the shop, and the next day begins with the shop closed: the second tour
        // opens it, as a player would, and goes over the same ground again.
        if (round == "second tour") Reopen(start);
        tour.Part("the first seconds");
        tour.Wait(3);
        Walk(tour);
        // The album opens only with an empty hand: the save's pack, then one as if taken from a shelf.
        InteractionPlayerController& player = *InteractionPlayerController::Find();
        if (player.GetHoldItemCount() == 0) {
            player.AddHoldItemToFront(
                ItemSpawnManager::GetItem(player.m_HoldCardPackPosList.front(), EItemType::BasicCardPack));
        }
        TearPack(tour);
        SeeAlbum(tour);
        bench.Report(name + ": peak memory after the album and a pack", Device::PeakMemoryMb(), kMostMemoryMb, "MB");
        UseLaptop(tour);
        EndDay(tour);
        tour.Report(bench, name);
        bench.Note(name + ": peak memory after it", Device::PeakMemoryMb(), "MB");
        tour.Clear();
    }
    return bench.HasPassed() && Log::ErrorCount() == 0;
}

/// In a process and a data folder of its own, so that neither the settings nor the memory of one reach the other.
bool TakeTourApart(const std::string& settings, bool isLowest) {
    const Files::Path shared = Files::DataFolder(), own = shared.string() + "-" + (isLowest ? "lowest" : "new");
    std::filesystem::copy(shared, own, std::filesystem::copy_options::recursive);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        Files::SetDataFolder(own);
        Preferences::Load();
        if (!isLowest) Preferences::Remove(SettingsRunner::DefaultSaveKey);
        Preferences::Save();
        bool hasPassed = false;
        try {
            hasPassed = TakeTour(settings);
        } catch (const std::exception& error) {
            fmt::print("{}\n", error.what());
        }
        std::fflush(stdout);
        std::_Exit(hasPassed ? 0 : 1);
    }
    int status = 1;
    const bool hasPassed = child > 0 && waitpid(child, &status, 0) == child && status == 0;
    std::filesystem::remove_all(own);
    return hasPassed;
}

}  // namespace

void MeasureTour(Bench& bench) {
    for (const bool isLowest : {false, true}) {
        const std::string settings = isLowest ? "lowest preset" : "new player's settings";
        if (!TakeTourApart(settings, isLowest)) bench.Fail("the tour with the " + settings);
    }
}
