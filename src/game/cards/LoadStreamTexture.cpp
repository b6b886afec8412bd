/*
 * Serves pictures by name from memory, then from the data folder, and otherwise starts a download
 * and returns an empty sprite. A finished download is stored in both places and announced by an
 * event, as is a failed one. Preloading walks through card sets in Update and uses the same path,
 * pausing while a download runs. The set of names being loaded ties the two together: it prevents
 * double downloads and tells the preload whether there is anything to wait for.
 */
#include "game/cards/LoadStreamTexture.h"

#include "engine/net/Http.h"
#include "engine/platform/Files.h"
#include "engine/ui/Image.h"
#include "game/frame/Events.h"
#include "game/persistence/InventoryBase.h"

namespace {

// 8 MiB, or 8,388,608 bytes, for one response.
constexpr size_t kMaxDownloadBytes = 8 << 20;
constexpr int kMaxSide = 2048;
// A small JPEG can make a far larger PNG.
constexpr size_t kMaxFileBytes = size_t(5) * kMaxSide * kMaxSide;

Files::Path CacheFile(const std::string& fileName) { return Files::DataFolder() / (fileName + ".png"); }

}  // namespace

Sprite LoadStreamTexture::GetImage(const std::string& fileName) {
    LoadStreamTexture* self = Find();
    if (!self) return {};
    if (self->m_LoadedSpriteDict.contains(fileName)) return self->Show(self->m_LoadedSpriteDict[fileName]);
    if (std::optional<Bitmap> picture = LoadPNG(fileName)) return self->Remember(fileName, std::move(*picture));
    // The insert succeeds only for a name that is not being fetched yet, so repeated requests
    // share one download.
    if (self->m_CurrentLoadingFileNameList.insert(fileName).second)
        self->StartRoutine(self->LoadTextureFromWeb(fileName));
    return {};
}

std::optional<Bitmap> LoadStreamTexture::LoadPNG(const std::string& fileName) {
    // The size limit is 5 * 2048 * 2048 = 20,971,520 bytes, five for each pixel of the largest
    // picture.
    const std::optional<std::string> bytes = Files::Read(CacheFile(fileName), kMaxFileBytes);
    return bytes ? Bitmap::Decode(*bytes, kMaxSide) : std::nullopt;
}

void LoadStreamTexture::WriteImageOnDisk(const Bitmap& picture, const std::string& fileName) {
    // A failed write is only logged: the picture still works from memory, but has to be fetched
    // again in a later run.
    if (!Files::WriteAtomically(CacheFile(fileName), picture.EncodePng()))
        Log::Warning("The card art {} could not be kept", fileName);
}

const Sprite& LoadStreamTexture::Show(const Sprite& picture) {
    if (m_Image) m_Image->SetSprite(picture);
    return picture;
}

const Sprite& LoadStreamTexture::Remember(const std::string& fileName, Bitmap picture) {
    // The reference stays valid as more pictures are added, because a std::map does not move its
    // elements.
    return m_LoadedSpriteDict[fileName] = Texture::FromBitmap(std::move(picture));
}

// The name is taken by value, since the routine outlives the call that started it.
Routine LoadStreamTexture::LoadTextureFromWeb(std::string fileName) {
    const std::string address = m_ImageURL.empty() ? "" : m_ImageURL + fileName + ".png";
    const HttpRequest request = Http::Get(address, {.maxBytes = kMaxDownloadBytes});
    // At least a frame, so that whoever asked is listening by then.
    do {
        co_await NextFrame();
    } while (!request.IsDone());

    const HttpResponse& response = request.Response();
    const std::optional<Bitmap> picture = response.IsOk() ? Bitmap::Decode(response.body, kMaxSide) : std::nullopt;
    if (picture) {
        WriteImageOnDisk(*picture, fileName);
        Show(Remember(fileName, *picture));
    } else {
        Log::Warning("Error: {}", response.IsOk() ? "the answer is not a usable picture" : response.error);
    }
    // Removed before the event goes out, so a listener can ask again after a failure and start a
    // new download.
    m_CurrentLoadingFileNameList.erase(fileName);
    // A failure counts as finished too, so the preload moves on instead of getting stuck on one
    // picture.
    if (m_IsWaitingPreloadCallback) OnPreloadFinish();
    CEventManager::QueueEvent(CEventPlayer_LoadStreamTextureCompleted(picture.has_value(), fileName));
}

void LoadStreamTexture::StartPreload(std::vector<ECardExpansionType> expansions) {
    m_ExpasionTypeToPreLoadList = std::move(expansions);
    m_CurrentPreloadExpansionIndex = m_CurrentPreloadIndex = 0;
    m_IsPreloading = true;
    m_IsWaitingPreloadCallback = false;
}

void LoadStreamTexture::OnPreloadFinish() {
    m_IsWaitingPreloadCallback = false;
    ++m_CurrentPreloadIndex;
}

void LoadStreamTexture::Update() {
    if (!m_IsPreloading || m_IsWaitingPreloadCallback) return;
    // Ends the preload once the index has passed the last set; an empty list ends it at the first
    // Update.
    m_IsPreloading = m_CurrentPreloadExpansionIndex < m_ExpasionTypeToPreLoadList.size();
    if (m_IsPreloading) PreloadNext();
}

void LoadStreamTexture::PreloadNext() {
    const ECardExpansionType expansion = m_ExpasionTypeToPreLoadList[m_CurrentPreloadExpansionIndex];
    const std::vector<EMonsterType>& monsters = InventoryBase::GetShownMonsterList(expansion);
    // Stepping to the next set takes an Update of its own, and a set without monsters is passed
    // over the same way.
    if (m_CurrentPreloadIndex >= monsters.size()) {
        ++m_CurrentPreloadExpansionIndex;
        m_CurrentPreloadIndex = 0;
        return;
    }
    // Asking for art that is missing starts its download.
    const bool hasArt = bool(InventoryBase::GetMonsterData(monsters[m_CurrentPreloadIndex])->GetIcon(expansion));
    // Waits only if a download is running. With none, no callback would ever come, so the entry is
    // skipped.
    m_IsWaitingPreloadCallback = !hasArt && !m_CurrentLoadingFileNameList.empty();
    if (!m_IsWaitingPreloadCallback) OnPreloadFinish();
}
