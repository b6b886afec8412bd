#include "game/persistence/CSaveLoad.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <vector>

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

// The slot's three files as they are, in the order of `SlotFiles`: the bytes of each regular file there.
struct FoundFiles {
    std::array<std::optional<std::string>, 3> bytes;
    bool hasFile = false;  // also one too large to be read
};

// Empty when a file is there and could not be read: a passing want of descriptors, a permission or a disk error says
// nothing of the save in it, so the slot is left as it is.
std::optional<FoundFiles> ReadSlotFiles(int slot) {
    FoundFiles found;
    const std::array<Path, 3> files = SlotFiles(slot);
    for (size_t file = 0; file < files.size(); ++file) {
        Files::ReadFailure failure{};
        found.bytes[file] = Files::Read(files[file], kLargestFile, &failure);
        if (!found.bytes[file] && failure == Files::ReadFailure::kUnreadable) {
            Log::Warning("{} could not be read; save slot {} is left as it is", files[file].string(), slot);
            return std::nullopt;
        }
        found.hasFile = found.hasFile || found.bytes[file] || failure == Files::ReadFailure::kTooLarge;
    }
    return found;
}

bool IsPlayable(const std::optional<std::string>& bytes, Reader read = Nrbf::Read) {
    return bytes && Playable(ParseRecord<CGameData>(*bytes, read));
}

// In the order the game reads them.
bool HoldsGame(const FoundFiles& found) {
    return IsPlayable(found.bytes[0]) || IsPlayable(found.bytes[1], JsonCopy::Read) || IsPlayable(found.bytes[2]);
}

// Into a folder of their own under "Unreadable saves"; empty when they could not all be moved.
std::optional<Path> MoveSlotFilesAside(int slot) {
    const std::string name = fmt::format("Slot {} of {:%Y-%m-%d %H.%M.%S}", slot, fmt::localtime(std::time(nullptr)));
    const std::optional<Path> folder = Files::CreateFreshFolder(UnreadableSavesFolder() / name);
    if (!folder) return std::nullopt;
    bool isKept = true;
    for (const Path& file : SlotFiles(slot)) {
        if (Files::Exists(file)) isKept = Files::Rename(file, *folder / file.filename()) && isKept;
    }
    return isKept ? folder : std::nullopt;
}

// Files of the slot that no copy reads from, as the save has just found them, are kept aside, never saved over; where
// they cannot be moved, the save does not go on.
bool KeepUnreadableFiles(int slot) {
    if (const std::optional<Path> folder = MoveSlotFilesAside(slot)) {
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

// Each file of the slot, in the order of `SlotFiles`, is written here before it takes its place.
std::array<Path, 3> TempFiles(int slot) {
    return {CSaveLoad::TempPath(slot), JsonTempPath(slot), Files::TemporaryFor(CSaveLoad::BackupPath(slot))};
}

// No file can take the place of a folder.
bool CanBeReplaced(const Path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) return true;
    return !error && !std::filesystem::is_directory(status);
}

void PutBack(const Path& file, const std::optional<std::string>& bytes) {
    if (bytes ? Files::WriteAtomically(file, *bytes) : !Files::Exists(file) || Files::Remove(file)) return;
    Log::Error("{} could not be put back as it was", file.string());
}

// The previous save becomes the backup. It is copied, not moved: were the game killed while the slot had no file, the
// next start would take the JSON copy, which can be a save behind. A damaged file never takes the place of a backup.
// The copy comes last: killed just before it, the slot file is already the new one, which is read first. Nothing
// moves until nothing stands in the way, and should a file still not take its place, those that did are put back.
bool MoveTempFilesIntoSlot(int slot, const FoundFiles& old, bool hasBackup, bool hasJsonCopy) {
    std::vector<size_t> order;
    if (hasBackup) order.push_back(2);
    order.push_back(0);
    if (hasJsonCopy) order.push_back(1);
    const std::array<Path, 3> files = SlotFiles(slot);
    const std::array<Path, 3> temps = TempFiles(slot);
    if (!std::ranges::all_of(order, [&](size_t file) { return CanBeReplaced(files[file]); })) return false;
    for (size_t moved = 0; moved < order.size(); ++moved) {
        if (Files::Rename(temps[order[moved]], files[order[moved]])) continue;
        while (moved-- > 0) PutBack(files[order[moved]], old.bytes[order[moved]]);
        return false;
    }
    return true;
}

// Every file is written whole before any takes its place, so that a save that fails changes none of the slot's.
bool SaveIntoSlot(int slot, bool skipJSONSave) {
    std::optional<FoundFiles> found = ReadSlotFiles(slot);
    if (!found) return false;
    std::optional<std::string> previous = found->bytes[0];
    if (!IsPlayable(previous)) previous.reset();
    if (!previous && found->hasFile && !HoldsGame(*found)) {
        if (!KeepUnreadableFiles(slot)) return false;
        found.emplace();  // the slot is empty now
    }
    return WriteValidTempFile(slot) && (skipJSONSave || WriteJsonCopy(slot)) &&
           (!previous || Files::Write(TempFiles(slot)[2], *previous)) &&
           MoveTempFilesIntoSlot(slot, *found, previous.has_value(), !skipJSONSave);
}

// What a save that failed has left: it would only keep a full disk full.
void RemoveTempFiles(int slot) {
    for (const Path& file : TempFiles(slot)) Files::Remove(file);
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
    CEventManager::QueueEvent(CEventPlayer_OnSaveStarted());
    m_SavedGame.reset();
    bool isSaved = false;
    try {
        isSaved = SaveIntoSlot(saveSlotIndex, skipJSONSave);
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Warning("Saving slot {} failed: {}", saveSlotIndex, error.what());
    }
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
    // Only files that were read whole and make no game: one that could not be read may yet hold the player's game.
    const std::optional<FoundFiles> found = ReadSlotFiles(slotIndex);
    if (!found || HoldsGame(*found)) return std::nullopt;
    return MoveSlotFilesAside(slotIndex);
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
