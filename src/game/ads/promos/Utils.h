#pragma once

#include "engine/platform/Files.h"
#include "engine/render/Sprite.h"
#include "game/ads/promos/InHouse.h"

#include <functional>
#include <future>

/// The promotions' files in the data folder. An id comes from a descriptor, which has checked it.
class Utils {
public:
    static constexpr int kLongestPictureSide = 2048;

    static Files::Path GetSettingsFilePath(InHouse kind);
    static bool ConfigFileExists(InHouse kind) { return Files::Exists(GetSettingsFilePath(kind)); }
    static Files::Path GetImagePath(InHouse kind, const std::string& id);
    static Files::Path GetVideoPath(int position);

    /// Pictures and videos are kept for one run. Each is written by `store` on a thread of its own, and the result
    /// tells whether it was; `RemoveDownloads` waits for those under way.
    static std::future<bool> Store(std::function<bool()> store);
    /// Removes every promo picture and video from the data folder, those that a killed run left too, once the stores
    /// under way have ended. The descriptors stay.
    static void RemoveDownloads();

    /// Nothing for a file that is missing, damaged or too large. Safe on any thread.
    static std::optional<Bitmap> LoadPNG(const Files::Path& path);
    static Sprite SpriteFromTex2d(std::optional<Bitmap> picture);
    static Sprite GetSprite(const Files::Path& path) { return SpriteFromTex2d(LoadPNG(path)); }
    static Sprite GetPromoSprite(InHouse kind, const std::string& id) { return GetSprite(GetImagePath(kind, id)); }
};
