#include "game/ads/promos/Utils.h"

#include "engine/core/Background.h"
#include "game/ads/Download.h"

#include <fmt/core.h>

#include <condition_variable>
#include <mutex>

namespace {

constexpr std::string_view kPictureName = "Image", kPictureEnd = ".png", kVideoStart = "tempVideo", kVideoEnd = ".mp4";

std::mutex storing;
std::condition_variable settled;
int storesUnderWay = 0;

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

/// A picture's temporary file too, which a run killed while writing it leaves.
bool IsPicture(std::string_view name) {
    const std::string temporaryEnd = Files::TemporaryFor("").string();
    if (name.ends_with(temporaryEnd)) name.remove_suffix(temporaryEnd.size());
    if (!name.ends_with(kPictureEnd)) return false;
    for (const InHouse kind : EnumValues<InHouse>()) {
        if (name.starts_with(fmt::format("{}{}", EnumName(kind), kPictureName))) return true;
    }
    return false;
}

bool IsDownload(const std::string& name) {
    return IsPicture(name) || (name.starts_with(kVideoStart) && name.ends_with(kVideoEnd));
}

}  // namespace

Files::Path Utils::GetSettingsFilePath(InHouse kind) {
    return Files::DataFolder() / fmt::format("{}_MoreApps.json", EnumName(kind));
}

Files::Path Utils::GetImagePath(InHouse kind, const std::string& id) {
    return Files::DataFolder() / fmt::format("{}{}{}{}", EnumName(kind), kPictureName, id, kPictureEnd);
}

Files::Path Utils::GetVideoPath(int position) {
    return Files::DataFolder() / fmt::format("{}{}{}", kVideoStart, position, kVideoEnd);
}

std::future<bool> Utils::Store(std::function<bool()> store) {
    // Counted from now, and until the store has ended rather than until the thread lets go of its work.
    return Background::Run([store = std::move(store), underWay = std::make_shared<StoreUnderWay>()]() mutable {
        const auto ending = std::move(underWay);
        return store();
    });
}

void Utils::RemoveDownloads() {
    std::unique_lock lock(storing);
    settled.wait(lock, [] { return storesUnderWay == 0; });
    lock.unlock();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Files::DataFolder(), error)) {
        if (IsDownload(entry.path().filename().string())) Files::Remove(entry.path());
    }
}

std::optional<Bitmap> Utils::LoadPNG(const Files::Path& path) {
    return Bitmap::Decode(Files::Read(path, AdLimits::kPicture.maxBytes).value_or(""), kLongestPictureSide);
}

Sprite Utils::SpriteFromTex2d(std::optional<Bitmap> picture) {
    return picture ? Sprite(Texture::FromBitmap(std::move(*picture))) : Sprite();
}
