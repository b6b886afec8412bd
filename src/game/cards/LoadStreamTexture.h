#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiFwd.h"
#include "game/frame/CSingleton.h"
#include "game/persistence/CardEnums.h"

/// Card art that does not ship with the game: fetched by name, once, and kept in memory and in the data folder.
class LoadStreamTexture : public CSingleton<LoadStreamTexture> {
public:
    /// Empty while the picture is on its way; `CEventPlayer_LoadStreamTextureCompleted` tells how that ended.
    static Sprite GetImage(const std::string& fileName);
    /// Nothing for a file that is missing or damaged.
    static std::optional<Bitmap> LoadPNG(const std::string& fileName);
    static void WriteImageOnDisk(const Bitmap& picture, const std::string& fileName);
    /// Ends with the completion event, whether or not a picture came.
    Routine LoadTextureFromWeb(std::string fileName);

    /// Fetches the art that these sets lack, one picture at a time, so that no card has to wait for it.
    void StartPreload(std::vector<ECardExpansionType> expansions);
    void OnPreloadFinish();
    bool IsPreloading() const { return m_IsPreloading; }

    /// Optional; shows the picture that was served or fetched last.
    Ref<Image> m_Image;
    Sprite m_LoadingSprite;
    /// Ends in "/streamTexture/". While it is empty, every fetch fails without a request.
    std::string m_ImageURL;

private:
    void WhenCreated() override { KeepAsOnlyInstance(); }
    void Update() override;

    void PreloadNext();
    const Sprite& Show(const Sprite& picture);
    const Sprite& Remember(const std::string& fileName, Bitmap picture);

    std::map<std::string, Sprite> m_LoadedSpriteDict;
    std::set<std::string> m_CurrentLoadingFileNameList;

    bool m_IsPreloading = false;
    bool m_IsWaitingPreloadCallback = false;
    size_t m_CurrentPreloadExpansionIndex = 0;
    size_t m_CurrentPreloadIndex = 0;
    std::vector<ECardExpansionType> m_ExpasionTypeToPreLoadList;
};
