// One reader of outside input that needs more of the game than its file formats; Fuzz.cmake names it. These search
// from seed files that the game wrote, given as a corpus folder.

#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/net/Address.h"
#include "engine/platform/Application.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scenes.h"
#include "engine/video/VideoFile.h"
#include "game/ads/AdDocuments.h"
#include "game/customization/OptionCatalogue.h"
#include "game/frame/CGameManager.h"
#include "game/frame/DoLoading.h"
#include "game/frame/GameInstance.h"
#include "game/frame/LoadingScreen.h"
#include "game/persistence/CGameData.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/CSaveLoad.h"
#include "game/persistence/LoadRepairs.h"
#include "game/persistence/NumberRepairs.h"
#include "game/persistence/format/JsonCopy.h"
#include "game/persistence/format/Nrbf.h"
#include "game/settings/SettingsProfile.h"
#include "scenes/Scenes.h"

#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace {

void Require(bool isTrue) {
    if (!isTrue) std::abort();
}

// The readers that take a file's name get the bytes through a file of the fuzzer's own.
Files::Path WriteFile(std::string_view bytes, std::string_view extension) {
    static const Files::Path folder = [] {
        Files::Path made = std::filesystem::temp_directory_path() / ("foil-and-till-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    const Files::Path file = folder / ("input" + std::string(extension));
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    return file;
}

// A picture is downloaded or read from the player's folders.
struct Picture {
    static void Read(std::string_view bytes) {
        constexpr int kSide = 1024;  // the promo pictures' limit; a larger one only decodes more slowly
        const std::optional<Bitmap> picture = Bitmap::Decode(bytes, kSide);
        if (!picture) return;
        Require(picture->Width() > 0 && picture->Height() > 0);
        Require(picture->Width() <= kSide && picture->Height() <= kSide);
        Require(picture->Pixels().size() == size_t(picture->Width()) * size_t(picture->Height()));
    }
};

// A video is downloaded, then read from a file.
struct Video {
    static void Read(std::string_view bytes) {
        constexpr int kSide = 64;
        constexpr int kMostFrames = 8;
        const std::unique_ptr<VideoFile> video = VideoFile::Open(WriteFile(bytes, ".mp4"));
        if (!video) return;
        Require(video->FrameRate() > 0 && video->Seconds() <= VideoFile::kLongestSeconds);
        for (int i = 0; i < kMostFrames; ++i) {
            const std::optional<Bitmap> frame = video->NextFrame(kSide);
            if (!frame) break;
            Require(std::max(frame->Width(), frame->Height()) <= kSide && !frame->IsEmpty());
        }
    }
};

// The file named by --config, laid over the shipped one.
struct DeploymentFile {
    static void Read(std::string_view bytes) {
        try {
            Deployment::Load(WriteFile(bytes, ".json"));
        } catch (const FatalError&) {
            return;
        }
        for (const char* key : {"ads.testAdverts", "ads.region.ipServiceUrl", "ads.alder.profiles.0.sdkKey", "a.b.c"}) {
            Deployment::Text(key);
            Deployment::Flag(key);
        }
    }
};

// The graphics settings kept as text in the preferences. Whatever is read is written again as it was.
struct Settings {
    static void Read(std::string_view text) {
        const std::optional<SettingsProfile> profile = SettingsProfile::FromJson(text);
        if (!profile) return;
        const std::string written = profile->ToJson();
        const std::optional<SettingsProfile> again = SettingsProfile::FromJson(written);
        Require(again && again->ToJson() == written);
    }
};

// The character's chosen looks kept as text in the preferences, read as the game reads them, back from its own text.
struct Customization {
    static void Read(std::string_view text) {
        Character::CharacterCustomization read;
        read.FromJson(std::string(text));
        read.Save();
        Character::CharacterCustomization again;
        again.Load();
        Require(again.selectedOptions == read.selectedOptions);
    }
};

// The two answers of the region look-up: the caller's address, which becomes part of the next address asked, and the
// country. Whatever is an address also has a reach, as the downloads tell it.
struct Region {
    static void Read(std::string_view text) {
        const std::string ip(Trim(text));
        const bool isAddress = Address::IsIpLiteral(ip);
        if (isAddress) Require(ip.find_first_not_of("0123456789abcdefABCDEF.:") == ip.npos);
        Require(Address::ReachOf(ip).has_value() == isAddress);
        AdDocuments::ParseCountryName(text);
    }
};

// The repairs of a save that was read, without the scene: they bring every number and list within what the game can
// use, and what they repaired they leave as it is. A text is the JSON copy; anything else, the slot file.
struct SaveRepairs {
    static void Read(std::string_view bytes) {
        static const bool isQuiet = (Log::SetOutputEnabled(false), true);
        (void)isQuiet;
        CGameData game;
        const auto read = bytes.starts_with("{") ? JsonCopy::Read : Nrbf::Read;
        if (!read(bytes, Schema::TypeOf<CGameData>(), &game) || !game.m_IsMainGame) return;
        RepairNumbers(game);
        const std::string repaired = Write(game);
        RepairNumbers(game);
        Require(Write(game) == repaired);

        CPlayerData::CreateDefaultData();
        if (!game.ApplyToPlayerData()) return;
        const CGameData applied = Copy();
        RepairLoadedPlayerData();
        Require(Write(Copy()) == Write(applied));
    }

    static std::string Write(const CGameData& game) { return Nrbf::Write(Schema::TypeOf<CGameData>(), &game); }

    // The save counter that a copy advances is left out.
    static CGameData Copy() {
        const int index = CPlayerData::m_SaveIndex, cycle = CPlayerData::m_SaveCycle;
        CGameData copy;
        copy.CopyFromPlayerData();
        CPlayerData::m_SaveIndex = index;
        CPlayerData::m_SaveCycle = cycle;
        return copy;
    }
};

// A save as the game loads it: the slot's file is read, its numbers repaired, and the real shop scene is built from
// it and runs for a second. A text is the JSON copy; anything else, the slot file. What loaded can be saved again.
struct LoadedSave {
    static constexpr int kSlot = 1;

    static void Read(std::string_view bytes) {
        static CGameManager& game = Start();
        const bool isText = bytes.starts_with("{");
        Files::Remove(CSaveLoad::SlotPath(kSlot));
        Files::Remove(CSaveLoad::JsonPath(kSlot));
        Files::Remove(CSaveLoad::BackupPath(kSlot));
        WriteAs(isText ? CSaveLoad::JsonPath(kSlot) : CSaveLoad::SlotPath(kSlot), bytes);

        // The repairs leave what they repaired as it is.
        if (CSaveLoad::Load(kSlot)) {
            const std::string repaired = Nrbf::Write(Schema::TypeOf<CGameData>(), &*CSaveLoad::m_SavedGame);
            RepairNumbers(*CSaveLoad::m_SavedGame);
            Require(Nrbf::Write(Schema::TypeOf<CGameData>(), &*CSaveLoad::m_SavedGame) == repaired);
        }

        game.m_CurrentSaveLoadSlotSelectedIndex = kSlot;
        game.LoadMainLevelAsync(kShopScene, kSlot);
        StepUntilShown();
        if (Scenes::Current() != kShopScene || GameInstance::m_HasLoadingError) return;
        Require(GameInstance::m_FinishedSavefileLoading);
        for (int frame = 0; frame < 60; ++frame) Application::Step(kFrame);
        Require(game.SaveShop(kSlot) && CSaveLoad::Load(kSlot));
    }

    static constexpr float kFrame = 1.0f / 60;

    static CGameManager& Start() {
        Log::SetOutputEnabled(false);
        Files::SetDataFolder(WriteFile("", "").parent_path() / "data");
        Preferences::Load();
        Random::Seed(1);
        CGameManager::m_InitLoaded = false;
        scenes::Start(kTitleScene);
        StepUntilShown();
        return *CGameManager::Instance();
    }

    static void WriteAs(const Files::Path& file, std::string_view bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    }

    static void StepUntilShown() {
        for (int i = 0; i < 1000 && (LoadingScreen::IsBusy() || DoLoading::Instance->IsShown()); ++i) {
            Application::Step(kFrame);
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FUZZED_PART::Read({reinterpret_cast<const char*>(data), size});
    return 0;
}
