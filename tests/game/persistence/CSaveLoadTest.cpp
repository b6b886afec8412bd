/*
 * Saves, damages and loads real files in the test's data folder. A slot has a main file, a JSON
 * copy and a backup of the save before, and loading tries them in that order. The amount of money
 * marks which save a file holds, so one number tells where a load came from. Many tests put
 * something in the way of a save, take it away again and then demand that the slot's files are
 * unchanged and that the failure was announced. Announcements are queued, so a frame has to pass
 * before they are counted.
 */
#include "game/persistence/CSaveLoad.h"

#include "game/persistence/format/Nrbf.h"
#include "game/player/InputManager.h"
#include "tests/game/persistence/PlayerDataTest.h"
#include "tests/support/NoFreeDescriptor.h"

#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <map>
#include <thread>

namespace {

namespace fs = std::filesystem;

class SaveLoadTest : public PlayerDataTest {
protected:
    static bool SaveWithMoney(int slot, float money) {
        CPlayerData::m_CoinAmount = money;
        return CGameData::instance.SaveGameData(slot);
    }

    /// In the game's order; -1 when no file reads.
    static float LoadedMoney(int slot) {
        // Load reads the slot file or its JSON copy, and the backup is tried only when both fail.
        // Either way the result lies in m_SavedGame.
        return CSaveLoad::Load(slot) || CSaveLoad::LoadBackup(slot) ? CSaveLoad::m_SavedGame->m_CoinAmount : -1;
    }

    // Half a file still exists and can be opened, but does not read as a save.
    static void Truncate(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }
};

// The first save has nothing to back up. The second turns the first into the backup, so the slot
// file and its copy hold 20 and the backup 10; damaging the files one by one walks through that
// order.
TEST_F(SaveLoadTest, ADamagedSlotFallsBackToTheJsonCopyAndThenToTheBackup) {
    ASSERT_TRUE(SaveWithMoney(2, 10));
    EXPECT_FALSE(fs::exists(CSaveLoad::BackupPath(2)));
    ASSERT_TRUE(SaveWithMoney(2, 20));
    EXPECT_EQ(LoadedMoney(2), 20);

    Truncate(Files::DataFolder() / "savedGames_Release2.gd");
    EXPECT_EQ(LoadedMoney(2), 20);
    Truncate(Files::DataFolder() / "savedGames_Release2.json");
    EXPECT_EQ(LoadedMoney(2), 10);
    Truncate(Files::DataFolder() / "savedGames_ReleaseBackupFile2.gd");
    EXPECT_EQ(LoadedMoney(2), -1);
}

// When 30 is saved the slot file is already broken, so it must not be made the backup: the old
// backup of 10 stays and is what loads at the end.
TEST_F(SaveLoadTest, ADamagedSlotFileNeverReplacesAGoodBackup) {
    ASSERT_TRUE(SaveWithMoney(3, 10));
    ASSERT_TRUE(SaveWithMoney(3, 20));
    Truncate(CSaveLoad::SlotPath(3));
    ASSERT_TRUE(SaveWithMoney(3, 30));
    EXPECT_EQ(LoadedMoney(3), 30);

    Truncate(CSaveLoad::SlotPath(3));
    Truncate(CSaveLoad::JsonPath(3));
    EXPECT_EQ(LoadedMoney(3), 10);
}

TEST_F(SaveLoadTest, ASaveKeepsTheFilesOfASlotThatNoCopyReadsFrom) {
    // Two saves are needed for the backup to exist; then all three files are cut.
    const auto damage = [](int slot) {
        ASSERT_TRUE(SaveWithMoney(slot, 10));
        ASSERT_TRUE(SaveWithMoney(slot, 20));
        for (const fs::path& file : {CSaveLoad::SlotPath(slot), CSaveLoad::JsonPath(slot), CSaveLoad::BackupPath(slot)})
            Truncate(file);
    };
    const fs::path aside = Files::DataFolder() / "Unreadable saves";

    damage(1);
    // A plain file stands where the folder for unreadable saves would go. As the damaged files
    // cannot be moved out of the way, the save has to fail rather than write over them.
    Files::Write(aside, "in the way");
    ExpectErrors(2);
    const std::optional<std::string> damaged = Files::Read(CSaveLoad::SlotPath(1));
    EXPECT_FALSE(SaveWithMoney(1, 30));
    EXPECT_EQ(Files::Read(CSaveLoad::SlotPath(1)), damaged);

    // A link there would lead the files out of the data folder.
    fs::remove(aside);
    const fs::path elsewhere = Files::DataFolder().parent_path() / (Files::DataFolder().filename() += " elsewhere");
    fs::create_directory(elsewhere);
    fs::create_directory_symlink(elsewhere, aside);
    const auto& keptEvents = Listen<CEventPlayer_OnUnreadableSaveKept>();
    ASSERT_TRUE(SaveWithMoney(1, 30));
    // Nothing went through the link, and a real folder has taken its place.
    EXPECT_TRUE(fs::is_empty(elsewhere));
    fs::remove(elsewhere);
    EXPECT_FALSE(fs::is_symlink(aside));

    EXPECT_EQ(LoadedMoney(1), 30);
    ASSERT_EQ(std::distance(fs::directory_iterator(aside), {}), 1);
    const fs::path kept = fs::directory_iterator(aside)->path();
    // The damaged bytes are kept exactly as they were, so that they can still be examined or
    // repaired later.
    EXPECT_EQ(Files::Read(kept / CSaveLoad::SlotPath(1).filename()), damaged);
    EXPECT_TRUE(fs::exists(kept / CSaveLoad::BackupPath(1).filename()));
    Step();
    ASSERT_EQ(keptEvents.size(), 1);
    EXPECT_EQ(keptEvents[0].m_Folder, kept.string());
}

// The first file reads well but is marked as no main game, and the second path is a folder. In
// both cases the JSON copy has to answer, so 10 is loaded and not 99.
TEST_F(SaveLoadTest, ASlotFileThatCannotBeOpenedOrIsNoMainGameIsUnreadable) {
    ASSERT_TRUE(SaveWithMoney(1, 10));
    const CGameData otherGame{.m_CoinAmount = 99, .m_IsMainGame = false};
    Files::Write(CSaveLoad::SlotPath(1), Nrbf::Write(Schema::TypeOf<CGameData>(), &otherGame));
    EXPECT_EQ(LoadedMoney(1), 10);

    fs::remove(CSaveLoad::SlotPath(1));
    fs::create_directory(CSaveLoad::SlotPath(1));
    EXPECT_EQ(LoadedMoney(1), 10);
}

TEST_F(SaveLoadTest, AFailedSaveSaysSoAndLeavesTheOldFilesWhole) {
    const auto files = [] {
        return std::array{Files::Read(CSaveLoad::SlotPath(0)), Files::Read(CSaveLoad::JsonPath(0)),
                          Files::Read(CSaveLoad::BackupPath(0))};
    };
    const auto& statuses = Listen<CEventPlayer_OnSaveStatusUpdated>();
    ASSERT_TRUE(SaveWithMoney(1, 5) && SaveWithMoney(0, 10) && SaveWithMoney(0, 20));
    const auto before = files();

    // A folder in place of the temporary file stops the save at its very first write.
    fs::create_directory(CSaveLoad::TempPath(0));
    EXPECT_FALSE(SaveWithMoney(0, 30));
    fs::remove(CSaveLoad::TempPath(0));

    // The backup cannot be written once the new file is: that file goes too.
    fs::create_directory(Files::TemporaryFor(CSaveLoad::BackupPath(0)));
    EXPECT_FALSE(SaveWithMoney(0, 30));
    EXPECT_FALSE(fs::exists(CSaveLoad::TempPath(0)));

    CGameData::instance.m_IsMainGame = false;  // what is written does not read back
    // Save is called directly, so the changed flag goes into the file as it is. The count of
    // validations stands at 10 after this failure and is back at 0 once a save succeeds.
    EXPECT_FALSE(CSaveLoad::Save(0));
    EXPECT_EQ(CSaveLoad::m_ValidateSaveCount, 10);
    ExpectErrors(3);
    EXPECT_TRUE(files() == before);

    EXPECT_TRUE(SaveWithMoney(0, 40));
    EXPECT_EQ(CSaveLoad::m_ValidateSaveCount, 0);
    Step();
    std::vector<bool> successes;
    for (const auto& status : statuses) successes.push_back(status.m_IsSuccess);
    // The four saves that succeed give three announcements, and the three that fail stand between
    // the second and the third.
    EXPECT_EQ(successes, (std::vector{true, true, false, false, false, true}));
}

// A way for a save to fail: it stands in the way of the save, and gives what takes it away again.
struct Obstacle {
    const char* name;
    // Calling it puts the obstacle up, so listing obstacles changes nothing yet. The function it
    // returns has to run before the files are compared.
    std::function<std::function<void()>()> place;
};

// Its undo puts back the file that stood there.
std::function<void()> FolderAt(const fs::path& file) {
    // The bytes are read before the file goes. With no file there, as is usual for a temporary
    // one, the undo only removes the folder.
    const std::optional<std::string> bytes = Files::Read(file);
    fs::remove(file);
    fs::create_directory(file);
    return [file, bytes] {
        fs::remove(file);
        if (bytes) Files::Write(file, *bytes);
    };
}

// The limit holds for each file on its own, not for the disk as a whole. The signal is ignored
// because going over the limit would otherwise end the process instead of failing the write. Only
// the soft limit is lowered, so it can be raised again without special rights.
std::function<void()> RoomFor(rlim_t bytes) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{bytes, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    return [usual] { setrlimit(RLIMIT_FSIZE, &usual); };
}

// As a disk mounted read-only. The owner of a folder may write to it whatever its mode says, when that is root.
std::function<void()> ReadOnly(const fs::path& folder) {
    if (geteuid() != 0) {
        // Reading and entering the folder stay allowed, so existing files can be opened but none
        // created, renamed or removed.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        return [folder] { fs::permissions(folder, fs::perms::owner_all); };
    }
    // It takes two calls, since a bind mount ignores the read-only flag until it is mounted again.
    mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr);
    mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
    return [folder] { umount(folder.c_str()); };
}

// A file that is a mount point cannot be renamed over, though nothing but a file is seen there: the files that have
// already taken their places must be put back.
std::function<void()> MountedOver(const fs::path& file) {
    // The file mounted on top has the same bytes, so the slot looks unchanged to whoever reads it.
    const fs::path same = fs::path(file) += " as it is";
    fs::copy_file(file, same);
    if (mount(same.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) != 0) return [same] { fs::remove(same); };
    return [file, same] {
        // The mount has to go first, as it is what still uses the copy.
        umount(file.c_str());
        fs::remove(same);
    };
}

// A file that cannot be opened for want of a descriptor may be perfectly good, so nothing may be
// moved on that evidence. The files here really are damaged, and the second call, with descriptors
// free again, does set them aside.
TEST_F(SaveLoadTest, FilesThatCannotBeReadThisTimeAreNeverSetAside) {
    ASSERT_TRUE(SaveWithMoney(2, 10) && SaveWithMoney(2, 20));
    for (const fs::path& file : {CSaveLoad::SlotPath(2), CSaveLoad::JsonPath(2), CSaveLoad::BackupPath(2)})
        Truncate(file);
    const std::function<void()> giveBack = NoFreeDescriptor();
    const std::optional<fs::path> aside = CSaveLoad::SetAsideUnreadable(2);
    // Given back before the checks, which need to open files themselves.
    giveBack();
    EXPECT_FALSE(aside);
    EXPECT_TRUE(fs::exists(CSaveLoad::SlotPath(2)));
    EXPECT_TRUE(CSaveLoad::SetAsideUnreadable(2));
    EXPECT_FALSE(CSaveLoad::HasSaveFile(2));
}

TEST_F(SaveLoadTest, ASaveThatFailsChangesNoFileOfItsSlotAndSaysSo) {
    const auto slotFiles = [] {
        return std::array{Files::Read(CSaveLoad::SlotPath(1)), Files::Read(CSaveLoad::JsonPath(1)),
                          Files::Read(CSaveLoad::BackupPath(1))};
    };
    const auto& statuses = Listen<CEventPlayer_OnSaveStatusUpdated>();
    const auto& kept = Listen<CEventPlayer_OnUnreadableSaveKept>();
    ASSERT_TRUE(SaveWithMoney(1, 10) && SaveWithMoney(1, 20));
    const auto slotSize = fs::file_size(CSaveLoad::SlotPath(1));
    const auto copySize = fs::file_size(CSaveLoad::JsonPath(1));
    // The obstacle with room for one file only needs a limit that lies between the two sizes.
    ASSERT_LT(slotSize, copySize);
    const auto whole = slotFiles();

    const fs::path folder = Files::DataFolder();
    std::vector<Obstacle> obstacles = {
        {"a folder at the slot file", [] { return FolderAt(CSaveLoad::SlotPath(1)); }},
        {"a folder at the copy", [] { return FolderAt(CSaveLoad::JsonPath(1)); }},
        {"a folder at the backup", [] { return FolderAt(CSaveLoad::BackupPath(1)); }},
        {"a folder at the temporary file", [] { return FolderAt(CSaveLoad::TempPath(1)); }},
        {"a folder at the copy's temporary file", [] { return FolderAt(Files::TemporaryFor(CSaveLoad::JsonPath(1))); }},
        {"a folder at the backup's temporary file",
         [] { return FolderAt(Files::TemporaryFor(CSaveLoad::BackupPath(1))); }},
        {"no room at all", [] { return RoomFor(0); }},
        {"room for the slot file and not its copy", [=] { return RoomFor((slotSize + copySize) / 2); }},
        {"a read-only folder", [=] { return ReadOnly(folder); }},
        {"no free descriptor", [] { return NoFreeDescriptor(); }},
    };
    // Mounting needs root, so other users skip this obstacle.
    if (geteuid() == 0)
        obstacles.push_back({"a mount on the copy", [] { return MountedOver(CSaveLoad::JsonPath(1)); }});

    for (const Obstacle& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.name);
        // Remembered so that a status left over from the previous obstacle cannot pass for this
        // one's.
        const size_t toldBefore = statuses.size();
        const std::function<void()> remove = obstacle.place();
        const bool isSaved = SaveWithMoney(1, 30);
        remove();
        EXPECT_FALSE(isSaved);
        EXPECT_TRUE(slotFiles() == whole);
        // The files were good, merely out of reach, so a failed save must not set them aside.
        EXPECT_FALSE(fs::exists(folder / "Unreadable saves"));
        Step();
        ASSERT_GT(statuses.size(), toldBefore);
        // The last word must be a failure, and must not leave the player with a sign that saving
        // is still going on.
        EXPECT_FALSE(statuses.back().m_IsSuccess || statuses.back().m_IsAutosaving);
        EXPECT_TRUE(kept.empty());
    }
    ExpectErrors(int(obstacles.size()) + 2);  // and the two copies that could not be written
    EXPECT_EQ(LoadedMoney(1), 20);
}

// Names past the system's limit, or a folder that may no longer be looked into, fail the save as any other failure.
TEST_F(SaveLoadTest, ADataFolderWhoseNamesAreTooLongFailsTheSaveAndSaysSo) {
    fs::path deep = Files::DataFolder();
    // Each part stays at 200 characters or fewer, within the limit for a single name. The folder
    // itself ends about 20 characters short of the limit for a path, so it can be created, but a
    // name such as savedGames_Release1.gd, with its 22 characters, no longer fits.
    while (deep.native().size() < PATH_MAX - 20)
        deep /= std::string(std::min<size_t>(200, PATH_MAX - 20 - deep.native().size()), 'd');
    fs::create_directories(deep);
    Files::SetDataFolder(deep);
    const auto& statuses = Listen<CEventPlayer_OnSaveStatusUpdated>();
    // Starts as true so that a save which throws fails the check below as well.
    bool isSaved = true;
    EXPECT_NO_THROW(isSaved = SaveWithMoney(1, 10));
    Files::SetDataFolder(deep.parent_path());
    EXPECT_FALSE(isSaved);
    Step();
    ASSERT_FALSE(statuses.empty());
    EXPECT_FALSE(statuses.back().m_IsSuccess);
    ExpectErrors(1);
}

TEST_F(SaveLoadTest, AFullDiskFailsTheSaveKeepsTheOldOneAndLeavesNoTemporaryFile) {
    // Both saves hold 10, so the slot file, its copy and the backup agree, and the sizes measured
    // next are those of a full set.
    ASSERT_TRUE(SaveWithMoney(0, 10) && SaveWithMoney(0, 10));
    const auto slotSize = fs::file_size(CSaveLoad::SlotPath(0));
    const auto copySize = fs::file_size(CSaveLoad::JsonPath(0));
    ASSERT_GT(copySize, slotSize) << "a disk must have room for the slot file and not for its copy";
    // Reads the whole folder and not just the slot's files, so a temporary file left behind makes
    // the two maps differ.
    const auto files = [] {
        std::map<std::string, std::optional<std::string>> found;
        for (const auto& file : fs::directory_iterator(Files::DataFolder()))
            found[file.path().filename()] = Files::Read(file.path());
        return found;
    };
    const auto& statuses = Listen<CEventPlayer_OnSaveStatusUpdated>();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, SIG_IGN);

    // Room for half the slot file, and for the slot file and its backup but not the copy.
    for (const auto room : {slotSize / 2, (slotSize + copySize) / 2}) {
        const auto before = files();
        const rlimit full{room, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        const bool isSaved = SaveWithMoney(0, 20);
        // Lifted before the checks, whose own output may have to be written to a file.
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_FALSE(isSaved) << room;
        EXPECT_TRUE(files() == before) << room;
        EXPECT_EQ(LoadedMoney(0), 10);
        Step();
        ASSERT_FALSE(statuses.empty());
        EXPECT_FALSE(statuses.back().m_IsSuccess || statuses.back().m_IsAutosaving);
    }
    ExpectErrors(3);
}

TEST_F(SaveLoadTest, KilledWhileSavingItLoadsThePreviousSaveOrTheNewOne) {
    using Clock = std::chrono::steady_clock;
    // One save is timed so that the kills below fall within a save on a fast machine as on a slow
    // one.
    const Clock::time_point start = Clock::now();
    ASSERT_TRUE(SaveWithMoney(0, 0));
    const auto saveTime = Clock::now() - start;

    // This memory is shared across fork, so the parent sees how far the child got even after
    // killing it. An ordinary variable would be copied, and the parent would keep seeing its own
    // value.
    auto& saved =
        *new (mmap(nullptr, sizeof(std::atomic<float>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
            std::atomic<float>(0);
    for (int round = 0; round < 200; ++round) {
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        // The child saves ever larger amounts and raises the counter only after a save has
        // returned. It leaves the loop only when a save fails, and then exits by itself, which the
        // parent can tell from being killed.
        if (game == 0) {
            Log::SetOutputEnabled(false);
            while (SaveWithMoney(0, saved + 1)) saved = saved + 1;
            std::_Exit(1);
        }
        // The wait lies between 0 and 1.5 save times, so the kill can come before the first save,
        // at any point in it or in the second.
        std::this_thread::sleep_for(saveTime * Random::Float(0, 1.5f));
        kill(game, SIGKILL);
        int status = 0;
        // The child must be gone before the files are read.
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed in round " << round;

        const float loaded = LoadedMoney(0);
        // The kill may fall between the finished save and the raised counter, so one more than the
        // counter is right too. Anything else means that a save was lost or torn.
        ASSERT_TRUE(loaded == saved || loaded == saved + 1) << loaded << " after saving " << saved;
        // Brings the counter level with the disk, so that the next child saves an amount not yet
        // used.
        saved = loaded;
    }
}

TEST_F(SaveLoadTest, MovingTheAutoSaveAsideRespectsSlotsThatSurviveAsJson) {
    ASSERT_TRUE(SaveWithMoney(0, 10) && SaveWithMoney(1, 11));
    fs::remove(CSaveLoad::SlotPath(0));
    fs::remove(CSaveLoad::SlotPath(1));
    // Slot 1 has lost its main file but still lives as JSON, so it counts as taken and the
    // autosave of 10, itself only JSON, goes to slot 2.
    CSaveLoad::AutoSaveMoveToEmptySaveSlot();

    ASSERT_TRUE(SaveWithMoney(0, 20));
    Truncate(CSaveLoad::SlotPath(0));
    // The damaged main file must not hide the good copy: 20 goes to slot 3.
    CSaveLoad::AutoSaveMoveToEmptySaveSlot();

    ASSERT_TRUE(SaveWithMoney(0, 30));
    // Slots 1 to 3 are taken by now, and the autosave of 30 may replace none of them.
    CSaveLoad::AutoSaveMoveToEmptySaveSlot();
    EXPECT_EQ((std::array{LoadedMoney(1), LoadedMoney(2), LoadedMoney(3)}), (std::array{11.f, 10.f, 20.f}));
}

TEST_F(SaveLoadTest, TheKeybindFileReadsBackAndSurvivesAFailedWrite) {
    // No file has been written yet, so there is nothing to load.
    EXPECT_FALSE(CSaveLoad::LoadSetting());
    const CSettingData binds{{{EGameBaseKey::F, KeyCode::G}}, {{EGameBaseKey::JStick_L1, EGamepadControlBtn::R3}}};
    CSettingData::instance = binds;
    ASSERT_TRUE(CSaveLoad::SaveSetting());

    CSettingData::instance = {};
    // Blocks the temporary file while the binds in memory are empty. Were the settings written
    // straight to their own file, the good binds would be lost here.
    fs::create_directory(CSaveLoad::SettingPath() += ".tmp");
    ExpectErrors(1);
    EXPECT_FALSE(CSaveLoad::SaveSetting());
    ASSERT_TRUE(CSaveLoad::LoadSetting());
    EXPECT_TRUE(CSaveLoad::m_SavedSetting == binds);
}

// One bad bind does not cost the others: F keeps the G that was stored for it, while R, stored
// with a number that is no key, goes back to R.
TEST_F(SaveLoadTest, AStoredBindThatNamesNoKeyGetsItsDefault) {
    CSettingData::instance = {{{EGameBaseKey::F, KeyCode::G}, {EGameBaseKey::R, KeyCode(99999)}}, {}};
    ASSERT_TRUE(CSaveLoad::SaveSetting());
    InputManager::Instance();
    EXPECT_EQ(InputManager::GetBaseKeycodeBind(EGameBaseKey::F), KeyCode::G);
    EXPECT_EQ(InputManager::GetBaseKeycodeBind(EGameBaseKey::R), KeyCode::R);
}

}  // namespace
