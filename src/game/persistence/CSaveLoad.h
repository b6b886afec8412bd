#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/persistence/CGameData.h"
#include "game/persistence/CSettingData.h"

// The file store: four save slots and the keybind file, in the user's data folder. A slot is a binary file, a JSON
// copy of it and a backup of the previous binary file. Nothing here throws: a file that is read whole and does not make
// a game counts as unreadable, and one that cannot be opened or read at all is no copy to load, but never taken for
// damage either.
class CSaveLoad {
public:
    static constexpr int kSlotCount = 4;
    static constexpr int kAutoSaveSlot = 0;

    // Writes CGameData::instance: the slot file and, unless skipped, its JSON copy. False unless both are whole; the
    // slot's files are then as they were.
    static bool Save(int saveSlotIndex, bool skipJSONSave = false);
    static bool ValidateSavedSlotData(const std::filesystem::path& filePath);

    static bool Load(int slotIndex);               // binary file, else JSON copy, into m_SavedGame
    static bool LoadBackup(int slotIndex);         // backup into m_SavedGame
    static bool LoadSavedSlotData(int slotIndex);  // like Load, else the backup, into m_SavedGameBackup
    // Whether any of the slot's three files is there, readable or not: a slot with only its backup left holds a save.
    static bool HasSaveFile(int saveloadSlotIndex);
    // Whether the slot file, the copy or the backup reads as a game.
    static bool HasReadableGame(int slotIndex);
    // Moves the slot's files into a folder of their own under "Unreadable saves", where no save reaches them, and gives
    // that folder. For a slot that no copy could be read from, which would otherwise be saved over. Empty when they
    // could not all be moved, and, leaving them as they are, when one of them could not be read or one makes a game.
    static std::optional<std::filesystem::path> SetAsideUnreadable(int slotIndex);

    // Keeps the auto-save in the first unused slot, before a new game overwrites it. False when the copy failed.
    static bool AutoSaveMoveToEmptySaveSlot();
    static void Delete();
    static void DeleteBackup();
    // The temporary files of a save that was killed halfway. Only while no other game can be saving here.
    static void RemoveLeftovers();

    static std::optional<std::string> GetLocalSaveFileAsByteArray();
    static void LoadCloudFile(std::string_view bytes);
    static void DeleteCloudFile();

    static bool SaveSetting();  // writes CSettingData::instance
    static bool LoadSetting();  // into m_SavedSetting

    static std::filesystem::path SlotPath(int slotIndex);
    static std::filesystem::path JsonPath(int slotIndex);
    static std::filesystem::path BackupPath(int slotIndex);
    static std::filesystem::path TempPath(int slotIndex);
    static std::filesystem::path SettingPath();

    // Each is empty after a read that failed.
    static inline std::optional<CGameData> m_SavedGame;
    static inline std::optional<CGameData> m_SavedGameBackup;
    static inline std::optional<CSettingData> m_SavedSetting;
    static inline int m_ValidateSaveCount = 0;  // failed validations since the last successful save
};
