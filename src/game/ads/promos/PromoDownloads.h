#pragma once

#include "game/ads/FirstInstance.h"

#include <functional>
#include <future>

/// The promotions' pictures and videos live for one run: the first of these components clears them from the data
/// folder when it is created, those that a killed run left too, and again when the game ends. The descriptors stay.
class PromoDownloads : public FirstInstance<PromoDownloads> {
public:
    /// Runs `store`, which writes one picture or video, on a thread of its own; the result tells whether it wrote it.
    static std::future<bool> Store(std::function<bool()> store);
    /// Removes every promo picture and video from the data folder once the stores under way have ended.
    static void RemoveAll();
    /// True while a removal waits for stores to end.
    static bool IsRemovalWaiting();

private:
    void WhenCreated() override;
    void WhenQuitting() override;
};
