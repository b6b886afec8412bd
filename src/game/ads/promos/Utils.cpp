#include "game/ads/promos/Utils.h"

#include "game/ads/Download.h"

#include <fmt/core.h>

Files::Path Utils::GetSettingsFilePath(InHouse kind) {
    return Files::DataFolder() / fmt::format("{}_MoreApps.json", EnumName(kind));
}

Files::Path Utils::GetImagePath(InHouse kind, const std::string& id) {
    return Files::DataFolder() / fmt::format("{}Image{}.png", EnumName(kind), id);
}

Files::Path Utils::GetVideoPath(int position) { return Files::DataFolder() / fmt::format("tempVideo{}.mp4", position); }

std::optional<Bitmap> Utils::LoadPNG(const Files::Path& path) {
    return Bitmap::Decode(Files::Read(path, AdLimits::kPicture.maxBytes).value_or(""), kLongestPictureSide);
}

Sprite Utils::SpriteFromTex2d(std::optional<Bitmap> picture) {
    return picture ? Sprite(Texture::FromBitmap(std::move(*picture))) : Sprite();
}
