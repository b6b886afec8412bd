/*
 * Checks that removing the downloads waits for a store in progress and then deletes that store's
 * file as well. A promise holds the store open while the removal runs on a second thread, and the
 * folder is compared before and after the release.
 */
#include "game/ads/promos/PromoDownloads.h"

#include "engine/core/Background.h"
#include "game/ads/promos/Utils.h"
#include "tests/support/SceneTest.h"

#include <thread>

namespace {

using PromoFiles = SceneTest;

std::set<std::string> FilesIn(const Files::Path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    // The preferences file is not part of what these comparisons are about.
    names.erase("preferences.json");
    return names;
}

TEST_F(PromoFiles, GoOnceTheStoresUnderWayHaveEnded) {
    const Files::Path folder = Files::DataFolder();
    // What a killed run left, and what is no download.
    for (const char* name : {"TopBannerImageold.png", "LevelAdImageold.png.tmp", "tempVideo3.mp4", "Icon_MoreApps.json",
                             "Slot0.json", "BaseImage12.png"}) {
        ASSERT_TRUE(Files::Write(folder / name, "bytes"));
    }
    const std::set<std::string> before = FilesIn(folder);
    std::promise<void> release;
    // The path is worked out here, before the store runs. The gate is a shared future because the
    // closure can then be copied.
    std::future<bool> stored =
        PromoDownloads::Store([late = Utils::GetImagePath(InHouse::Icon, "late"), gate = release.get_future().share()] {
            gate.wait();
            return Files::Write(late, "bytes");
        });
    std::future<void> removal = std::async(std::launch::async, PromoDownloads::RemoveAll);
    // Until the removal waits for the store, or has gone on without it.
    while (!PromoDownloads::IsRemovalWaiting() && !Background::IsDone(removal)) std::this_thread::yield();
    // This must not become an ASSERT: leaving early would destroy the removal's future, which
    // blocks until the removal ends, while the store still waits for the release.
    EXPECT_FALSE(Background::IsDone(removal));
    EXPECT_EQ(FilesIn(folder), before);

    release.set_value();
    removal.get();
    EXPECT_TRUE(stored.get());
    // The late file was written, as the store reports, and is gone again with the three old
    // downloads.
    EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"Icon_MoreApps.json", "Slot0.json", "BaseImage12.png"}));
}

}  // namespace
