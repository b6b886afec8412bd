#include "game/persistence/CSaveLoad.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <array>
#include <ctime>

#include "engine/platform/Files.h"
#include "game/frame/Events.h"
#include "game/persistence/NumberRepairs.h"
#include "game/persistence/format/JsonCopy.h"
#include "game/persistence/format/Nrbf.h"

namespace {

using Files::Path;
using Reader = bool (*)(std::string_view, const Schema::Type&, void*);

constexpr std::string_view kFileName = "savedGames_Release";
constexpr int kMostRetries = 9;

// A late game's files are under 8 MB each.
constexpr std::size_t kLargestFile = 16 << 20;

Path InDataFolder(std::string_view name) { return Files::DataFolder() / name; }
Path CloudPath() { return InDataFolder("savedGames_Debug02.gd"); }

template <class Record>
std::string ToBinary(const Record& record) {
    return Nrbf::Write(Schema::TypeOf<Record>(), &record);
}

template <class Record>
std::optional<Record> ParseRecord(std::string_view bytes, Reader read = Nrbf::Read) {
    std::optional<Record> record(std::in_place);
    if (!read(bytes, Schema::TypeOf<Record>(), &*record)) record.reset();
    return record;
}

template <class Record>
std::optional<Record> ReadRecord(const Path& file, Reader read = Nrbf::Read) {
    const std::optional<std::string> bytes = Files::Read(file, kLargestFile);
    return bytes ? ParseRecord<Record>(*bytes, read) : std::nullopt;
}

// A record that is not of the main game cannot be played, so the next copy is tried.
std::optional<CGameData> Playable(std::optional<CGameData> game) {
    if (game && !game->m_IsMainGame) game.reset();
    if (game) RepairNumbers(*game);
    return game;
}

std::optional<CGameData> ReadGame(const Path& file, Reader read = Nrbf::Read) {
    return Playable(ReadRecord<CGameData>(file, read));
}

// The three files of a slot: the save, its JSON copy and the backup.
std::array<Path, 3> SlotFiles(int slot) {
    return {CSaveLoad::SlotPath(slot), CSaveLoad::JsonPath(slot), CSaveLoad::BackupPath(slot)};
}

// The JSON copy is written beside its place and takes it together with the slot file.
Path JsonTempPath(int slot) { return Files::TemporaryFor(CSaveLoad::JsonPath(slot)); }

// A link there would carry the player's files wherever it points, out of the data folder too. It is only a link, so
// it gives way to a folder of our own; what it points to is left as it was.
Path UnreadableSavesFolder() {
    const Path folder = InDataFolder("Unreadable saves");
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(folder, error))) return folder;
    Log::Warning("\"{}\" was a link; a folder takes its place", folder.string());
    std::filesystem::remove(folder, error);
    return folder;
}

std::optional<CGameData> ReadSlot(int slot) {
    if (std::optional<CGameData> game = ReadGame(CSaveLoad::SlotPath(slot))) return game;
    return ReadGame(CSaveLoad::JsonPath(slot), JsonCopy::Read);
}

void ReportFailedWrite() {
    Log::Error("Error - Cannot save");
    CEventManager::QueueEvent(CEventPlayer_OnSaveStatusUpdated(false, false));
}

bool WriteOrReport(const Path& file, std::string_view bytes) {
    if (Files::WriteAtomically(file, bytes)) return true;
    ReportFailedWrite();
    return false;
}

bool WriteValidTempFile(int slot) {
    const std::string bytes = ToBinary(CGameData::instance);
    const Path temp = CSaveLoad::TempPath(slot);
    while (Files::Write(temp, bytes)) {
        if (CSaveLoad::ValidateSavedSlotData(temp)) return true;
        Log::Warning("ValidateSavedSlotData Save file invalid, try resave m_ValidateSaveCount {}",
                     ++CSaveLoad::m_ValidateSaveCount);
        if (CSaveLoad::m_ValidateSaveCount > kMostRetries) return false;
    }
    return false;
}

// The slot's file as it is before a save, when it reads.
std::optional<std::string> PlayableSlotFile(int slot) {
    std::optional<std::string> bytes = Files::Read(CSaveLoad::SlotPath(slot), kLargestFile);
    if (bytes && !Playable(ParseRecord<CGameData>(*bytes))) bytes.reset();
    return bytes;
}

// Files of the slot that no copy reads from are kept aside, never saved over; where they cannot be moved, the save
// does not go on.
bool KeepUnreadableFiles(int slot) {
    const auto isFile = [](const Path& file) { return std::filesystem::is_regular_file(file); };
    if (std::ranges::none_of(SlotFiles(slot), isFile) || CSaveLoad::HasReadableGame(slot)) return true;
    if (const std::optional<Path> folder = CSaveLoad::SetAsideUnreadable(slot)) {
        Log::Warning("No copy of save slot {} could be read; its files are kept in {}", slot, folder->string());
        CEventManager::QueueEvent(CEventPlayer_OnUnreadableSaveKept(folder->string()));
        return true;
    }
    Log::Error("No copy of save slot {} could be read, and its files could not be moved aside", slot);
    return false;
}

bool WriteJsonCopy(int slot) {
    const std::string text = JsonCopy::Write(Schema::TypeOf<CGameData>(), &CGameData::instance);
    if (Files::Write(JsonTempPath(slot), text)) return true;
    Log::Error("Error saving JSON");
    return false;
}

// The previous save becomes the backup. It is copied, not moved: were the game killed while the slot had no file, the
// next start would take the JSON copy, which can be a save behind. A damaged file never takes the place of a backup.
// The copy comes last: killed just before it, the slot file is already the new one, which is read first.
bool MoveTempFilesIntoSlot(int slot, const std::optional<std::string>& previous, bool hasJsonCopy) {
    if (previous && !Files::WriteAtomically(CSaveLoad::BackupPath(slot), *previous)) return false;
    if (!Files::Rename(CSaveLoad::TempPath(slot), CSaveLoad::SlotPath(slot))) return false;
    return !hasJsonCopy || Files::Rename(JsonTempPath(slot), CSaveLoad::JsonPath(slot));
}

// What a save that failed has left: it would only keep a full disk full.
void RemoveTempFiles(int slot) {
    Files::Remove(CSaveLoad::TempPath(slot));
    Files::Remove(JsonTempPath(slot));
}

}  // namespace

Path CSaveLoad::SlotPath(int slotIndex) { return InDataFolder(fmt::format("{}{}.gd", kFileName, slotIndex)); }
Path CSaveLoad::JsonPath(int slotIndex) { return InDataFolder(fmt::format("{}{}.json", kFileName, slotIndex)); }
Path CSaveLoad::BackupPath(int slotIndex) {
    return InDataFolder(fmt::format("{}BackupFile{}.gd", kFileName, slotIndex));
}
Path CSaveLoad::TempPath(int slotIndex) { return InDataFolder(fmt::format("Temp{}.gd", slotIndex)); }
Path CSaveLoad::SettingPath() { return InDataFolder("savedGames_KeybindSetting.gd"); }

bool CSaveLoad::Save(int saveSlotIndex, bool skipJSONSave) {
    Log::Info("Save saveSlotIndex {}", saveSlotIndex);
    m_SavedGame.reset();
    // Every file is written whole before any takes its place, so that a save that fails changes none of the slot's.
    const std::optional<std::string> previous = PlayableSlotFile(saveSlotIndex);
    const bool isSaved = (previous || KeepUnreadableFiles(saveSlotIndex)) && WriteValidTempFile(saveSlotIndex) &&
                         (skipJSONSave || WriteJsonCopy(saveSlotIndex)) &&
                         MoveTempFilesIntoSlot(saveSlotIndex, previous, !skipJSONSave);
    if (!isSaved) {
        RemoveTempFiles(saveSlotIndex);
        ReportFailedWrite();
        return false;
    }
    m_ValidateSaveCount = 0;
    Log::Info("Save process done");
    if (saveSlotIndex == kAutoSaveSlot) CEventManager::QueueEvent(CEventPlayer_OnSaveStatusUpdated(true, false));
    return true;
}

bool CSaveLoad::ValidateSavedSlotData(const Path& filePath) {
    m_SavedGameBackup.reset();
    return ReadGame(filePath).has_value();
}

bool CSaveLoad::Load(int slotIndex) { return (m_SavedGame = ReadSlot(slotIndex)).has_value(); }

bool CSaveLoad::LoadBackup(int slotIndex) {
    Log::Info("LoadBackup {}", BackupPath(slotIndex).string());
    return (m_SavedGame = ReadGame(BackupPath(slotIndex))).has_value();
}

bool CSaveLoad::LoadSavedSlotData(int slotIndex) {
    m_SavedGameBackup = ReadSlot(slotIndex);
    if (!m_SavedGameBackup) m_SavedGameBackup = ReadGame(BackupPath(slotIndex));
    return m_SavedGameBackup.has_value();
}

bool CSaveLoad::HasSaveFile(int saveloadSlotIndex) {
    return std::ranges::any_of(SlotFiles(saveloadSlotIndex), Files::Exists);
}

bool CSaveLoad::HasReadableGame(int slotIndex) {
    return ReadSlot(slotIndex).has_value() || ReadGame(BackupPath(slotIndex)).has_value();
}

std::optional<Path> CSaveLoad::SetAsideUnreadable(int slotIndex) {
    const std::string name =
        fmt::format("Slot {} of {:%Y-%m-%d %H.%M.%S}", slotIndex, fmt::localtime(std::time(nullptr)));
    const std::optional<Path> folder = Files::CreateFreshFolder(UnreadableSavesFolder() / name);
    if (!folder) return std::nullopt;
    bool isKept = true;
    for (const Path& file : SlotFiles(slotIndex)) {
        if (Files::Exists(file)) isKept = Files::Rename(file, *folder / file.filename()) && isKept;
    }
    return isKept ? folder : std::nullopt;
}

bool CSaveLoad::AutoSaveMoveToEmptySaveSlot() {
    int slot = kAutoSaveSlot + 1;
    while (slot < kSlotCount && HasSaveFile(slot)) ++slot;
    if (slot == kSlotCount || !HasSaveFile(kAutoSaveSlot)) return true;

    // What is kept is the game that "Continue" would have loaded, from whichever of its files still reads.
    std::optional<CGameData> game = ReadSlot(kAutoSaveSlot);
    if (!game) game = ReadGame(BackupPath(kAutoSaveSlot));
    return !game || WriteOrReport(SlotPath(slot), ToBinary(*game));
}

void CSaveLoad::RemoveLeftovers() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Files::Remove(TempPath(slot));
        for (const Path& file : SlotFiles(slot)) {
            Files::Remove(Files::TemporaryFor(file));
        }
    }
    Files::Remove(Files::TemporaryFor(SettingPath()));
    Files::Remove(Files::TemporaryFor(CloudPath()));
}

void CSaveLoad::Delete() { Files::Remove(InDataFolder(kFileName)); }
void CSaveLoad::DeleteBackup() { Files::Remove(BackupPath(kAutoSaveSlot)); }
void CSaveLoad::DeleteCloudFile() { Files::Remove(CloudPath()); }

std::optional<std::string> CSaveLoad::GetLocalSaveFileAsByteArray() {
    return Files::Read(InDataFolder(kFileName), kLargestFile);
}

void CSaveLoad::LoadCloudFile(std::string_view bytes) {
    Log::Info("CloudSaveLoadTest LoadingCloudFile");
    m_SavedGameBackup.reset();
    if (!Files::WriteAtomically(CloudPath(), bytes)) return Log::Info("CloudSaveLoadTest LoadCloudFile failed");
    if (bytes.empty()) return Log::Info("CloudSaveLoadTest LoadCloudFile failed, file length 0");
    m_SavedGameBackup = ReadGame(CloudPath());
    Log::Info("CloudSaveLoadTest LoadCloudFile {}", m_SavedGameBackup ? "sucess" : "failed to deserialize");
}

bool CSaveLoad::SaveSetting() {
    m_SavedSetting = CSettingData::instance;
    return WriteOrReport(SettingPath(), ToBinary(*m_SavedSetting));
}

bool CSaveLoad::LoadSetting() { return (m_SavedSetting = ReadRecord<CSettingData>(SettingPath())).has_value(); }
