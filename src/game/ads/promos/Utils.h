#pragma once

#include "engine/platform/Files.h"
#include "engine/render/Sprite.h"
#include "game/ads/promos/InHouse.h"

#include <string_view>

/// The promotions' files in the data folder. An id comes from a descriptor, which has checked it.
class Utils {
public:
    static constexpr int kLongestPictureSide = 2048;

    static Files::Path GetSettingsFilePath(InHouse kind);
    static bool ConfigFileExists(InHouse kind) { return Files::Exists(GetSettingsFilePath(kind)); }
    static Files::Path GetImagePath(InHouse kind, const std::string& id);
    static Files::Path GetVideoPath(int position);

    /// A promo picture or video, or a picture's temporary file, which a run killed while writing it leaves; not a
    /// descriptor. `PromoDownloads` removes them.
    static bool IsDownload(std::string_view fileName);

    /// Nothing for a file that is missing, damaged or too large. Safe on any thread.
    static std::optional<Bitmap> LoadPNG(const Files::Path& path);
    static Sprite SpriteFromTex2d(std::optional<Bitmap> picture);
    static Sprite GetSprite(const Files::Path& path) { return SpriteFromTex2d(LoadPNG(path)); }
    static Sprite GetPromoSprite(InHouse kind, const std::string& id) { return GetSprite(GetImagePath(kind, id)); }
};
