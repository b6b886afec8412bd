/*
 * Holds a store open with a promise, starts the removal of downloads on another thread and checks
 * that it ends only after the store, taking the late file with it.
 */
#include "game/ads/promos/Utils.h"

#include "tests/support/SceneTest.h"

#include <chrono>

namespace {

using PromoFiles = SceneTest;

TEST_F(PromoFiles, GoOnceTheStoresUnderWayHaveEnded) {
    const Files::Path folder = Files::DataFolder();
    // What a killed run left, and what is no download.
    for (const char* name : {"TopBannerImageold.png", "LevelAdImageold.png.tmp", "tempVideo3.mp4", "Icon_MoreApps.json",
                             "Slot0.json", "BaseImage12.png"}) {
        ASSERT_TRUE(Files::Write(folder / name, "bytes"));
    }
    std::promise<void> release;
    std::future<bool> stored =
        Utils::Store([late = Utils::GetImagePath(InHouse::Icon, "late"), gate = release.get_future().share()] {
            gate.wait();
            return Files::Write(late, "bytes");
        });
    // Without the async policy the call could be deferred, and the wait below would then report
    // that instead of a timeout.
    std::future<void> removal = std::async(std::launch::async, Utils::RemoveDownloads);
    // The removal must still be busy after 100 ms, since the store cannot end before the release.
    EXPECT_EQ(removal.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    release.set_value();
    removal.get();
    EXPECT_TRUE(stored.get());

    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) left.insert(entry.path().filename());
    left.erase("preferences.json");
    // The late file is missing here although its store succeeded, so the removal ran after it.
    EXPECT_EQ(left, (std::set<std::string>{"Icon_MoreApps.json", "Slot0.json", "BaseImage12.png"}));
}

}  // namespace
