#include "game/ads/promos/PromoDownloads.h"

#include "engine/core/Background.h"
#include "game/ads/promos/Utils.h"

#include <condition_variable>
#include <mutex>

namespace {

std::mutex storing;
std::condition_variable settled;
int storesUnderWay = 0;
int removalsWaiting = 0;

/// Ends a store however it ends.
struct StoreUnderWay {
    StoreUnderWay() {
        const std::lock_guard lock(storing);
        ++storesUnderWay;
    }
    StoreUnderWay(const StoreUnderWay&) = delete;
    ~StoreUnderWay() {
        const std::lock_guard lock(storing);
        if (--storesUnderWay == 0) settled.notify_all();
    }
};

}  // namespace

std::future<bool> PromoDownloads::Store(std::function<bool()> store) {
    // A store counts from this call, so that a removal that begins before its thread has started still waits for it,
    // and stops counting when `store` returns, however long the thread keeps hold of the work.
    return Background::Run([store = std::move(store), underWay = std::make_shared<StoreUnderWay>()]() mutable {
        const auto ending = std::move(underWay);
        return store();
    });
}

void PromoDownloads::RemoveAll() {
    std::unique_lock lock(storing);
    ++removalsWaiting;
    settled.wait(lock, [] { return storesUnderWay == 0; });
    --removalsWaiting;
    lock.unlock();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Files::DataFolder(), error)) {
        if (Utils::IsDownload(entry.path().filename().string())) Files::Remove(entry.path());
    }
}

bool PromoDownloads::IsRemovalWaiting() {
    const std::lock_guard lock(storing);
    return removalsWaiting > 0;
}

void PromoDownloads::WhenCreated() {
    if (Register()) RemoveAll();
}

void PromoDownloads::WhenQuitting() {
    if (Instance == this) RemoveAll();
}
