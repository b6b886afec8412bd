#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "game/frame/CSingleton.h"

/// Card art that does not ship with the game: fetched by name, once, and kept in memory and in the data folder.
class LoadStreamTexture : public CSingleton<LoadStreamTexture> {
public:
    /// Empty while the picture is on its way; `CEventPlayer_LoadStreamTextureCompleted` tells how that ended.
    static Sprite GetImage(const std::string& fileName);
    /// Nothing for a file that is missing or damaged.
    static std::optional<Bitmap> LoadPNG(const std::string& fileName);
    static void WriteImageOnDisk(const Bitmap& picture, const std::string& fileName);

    Sprite m_LoadingSprite;
    /// Ends in "/streamTexture/". While it is empty, every fetch fails without a request.
    std::string m_ImageURL;

private:
    void WhenCreated() override { KeepAsOnlyInstance(); }

    Routine LoadTextureFromWeb(std::string fileName);
    const Sprite& Remember(const std::string& fileName, Bitmap picture);

    std::map<std::string, Sprite> m_LoadedSpriteDict;
    std::set<std::string> m_CurrentLoadingFileNameList;
};
