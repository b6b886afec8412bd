/*
 * Builds the data-folder names of descriptors, pictures and videos, and turns picture files into
 * sprites. The path getters and `IsDownload` share the same name parts, so that whatever is stored
 * under those names is found again for removal. A change to a picture or video name has to hold on
 * both sides.
 */
#include "game/ads/promos/Utils.h"

#include "game/ads/Download.h"

#include <fmt/core.h>

namespace {

constexpr std::string_view kPictureName = "Image", kPictureEnd = ".png", kVideoStart = "tempVideo", kVideoEnd = ".mp4";

/// A picture's temporary file too.
bool IsPicture(std::string_view name) {
    // The temporary name of an empty path is the bare ending, so a picture's name plus that ending
    // is judged as the picture's name.
    const std::string temporaryEnd = Files::TemporaryFor("").string();
    if (name.ends_with(temporaryEnd)) name.remove_suffix(temporaryEnd.size());
    if (!name.ends_with(kPictureEnd)) return false;
    for (const InHouse kind : EnumValues<InHouse>()) {
        if (name.starts_with(fmt::format("{}{}", EnumName(kind), kPictureName))) return true;
    }
    return false;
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

bool Utils::IsDownload(std::string_view fileName) {
    return IsPicture(fileName) || (fileName.starts_with(kVideoStart) && fileName.ends_with(kVideoEnd));
}

std::optional<Bitmap> Utils::LoadPNG(const Files::Path& path) {
    // A file that cannot be read becomes empty data, which decodes to nothing.
    return Bitmap::Decode(Files::Read(path, AdLimits::kPicture.maxBytes).value_or(""), kLongestPictureSide);
}

Sprite Utils::SpriteFromTex2d(std::optional<Bitmap> picture) {
    return picture ? Sprite(Texture::FromBitmap(std::move(*picture))) : Sprite();
}
