#include "engine/platform/Files.h"

#include "engine/core/FatalError.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace Files {
namespace {

std::optional<Path> chosenDataFolder;

bool IsUsable(const Path& folder) { return folder.is_absolute(); }

/// An environment's folder counts only when it is absolute, as the base-directory rules have it: a relative one would
/// follow whatever folder the game was started from.
std::optional<Path> FolderFromEnvironment(const Surroundings& surroundings, const char* variable) {
    const Path folder = surroundings.variable(variable);
    return IsUsable(folder) ? std::optional(folder) : std::nullopt;
}

std::optional<Path> Home(const Surroundings& surroundings) {
    if (std::optional<Path> home = FolderFromEnvironment(surroundings, "HOME")) return home;
    const Path account = surroundings.accountHome();
    return IsUsable(account) ? std::optional(account) : std::nullopt;
}

std::optional<Path> FolderOrInHome(const Surroundings& surroundings, const char* variable, const Path& inHome) {
    if (std::optional<Path> folder = FolderFromEnvironment(surroundings, variable)) return folder;
    const std::optional<Path> home = Home(surroundings);
    return home ? std::optional(*home / inHome) : std::nullopt;
}

std::optional<Path> GameFolderIn(const Surroundings& surroundings) {
    const std::optional<Path> data = FolderOrInHome(surroundings, "XDG_DATA_HOME", ".local/share");
    return data ? std::optional(*data / "foil-and-till") : std::nullopt;
}

std::string AccountHome() {
    constexpr size_t kLargestEntry = 1 << 20;
    std::vector<char> buffer(16 << 10);
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < kLargestEntry) {
        buffer.resize(buffer.size() * 2);
    }
    return found && found->pw_dir ? found->pw_dir : "";
}

const Surroundings& ThisProcess() {
    static const Surroundings surroundings{[](const char* variable) {
                                               const char* value = std::getenv(variable);
                                               return std::string(value ? value : "");
                                           },
                                           AccountHome};
    return surroundings;
}

Path FindAssetFolder() {
    std::error_code error;
    const Path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const Path beside = programFolder / "assets";
    return fs::is_directory(beside, error) ? beside : programFolder.parent_path() / "assets";
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

/// Never through a link: one planted at the path would carry the bytes to a file of somebody else's choosing.
bool WriteWithFlags(const Path& file, std::string_view bytes, int flags, bool flush) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | flags, 0644);
    if (descriptor < 0) return false;
    const bool isWritten = WriteAll(descriptor, bytes) && (!flush || fsync(descriptor) == 0);
    return close(descriptor) == 0 && isWritten;
}

/// A rename is only durable once its folder is.
void FlushFolder(const Path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

/// The descriptor, now holding the lock, or -1 with `errno` telling why not.
int Locked(int descriptor) {
    if (descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0) return descriptor;
    const int error = errno;
    close(descriptor);
    errno = error;
    return -1;
}

/// A link, a socket or a folder at the lock file's path would leave the file unlocked, so it gives way to a file (a
/// folder only when it is empty, as nothing in it may be lost). Only a game that holds the folder's lock does this:
/// two that cleared at once could each remove the file that the other had just locked.
void ClearLockPath(const Path& file) {
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return;
    if (S_ISDIR(status.st_mode)) {
        rmdir(file.c_str());
    } else {
        unlink(file.c_str());
    }
}

}  // namespace

UserFolders StandardFolders(const Surroundings& surroundings) {
    return {GameFolderIn(surroundings), FolderOrInHome(surroundings, "XDG_DOCUMENTS_DIR", "Documents"),
            FolderOrInHome(surroundings, "XDG_PICTURES_DIR", "Pictures")};
}

const Path& DataFolder() {
    if (chosenDataFolder) return *chosenDataFolder;
    static const std::optional<Path> standard = GameFolderIn(ThisProcess());
    if (!standard) {
        throw FatalError(
            "No home folder is known for this account, so there is nowhere to keep the saves; set HOME or "
            "start the game with --data-dir.");
    }
    return *standard;
}

void SetDataFolder(Path folder) { chosenDataFolder = std::move(folder); }

void MakeDataFolder() {
    std::error_code error;
    fs::create_directories(DataFolder(), error);
    if (fs::is_directory(DataFolder(), error)) return;
    throw FatalError(fmt::format(
        "The data folder {} cannot be made or is no folder, so there is nowhere to keep the saves; start the game "
        "with --data-dir and a folder that can hold them.",
        DataFolder().string()));
}

Claim LockDataFolder() {
    // Left open: the system lets go of the locks when the program ends, also when it is killed.
    static int folderLock = -1, fileLock = -1;
    if (folderLock >= 0 || fileLock >= 0) return Claim::Taken;
    const int folder = open(DataFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that the game may write but not read cannot be locked itself, and its file's lock goes with the file.
    const bool isFolderClosed = folder < 0 && errno == EACCES;
    folderLock = Locked(folder);
    if (folderLock < 0 && errno == EWOULDBLOCK) return Claim::HeldByAnother;
    const Path file = DataFolder() / "running.lock";
    if (folderLock >= 0) ClearLockPath(file);
    fileLock = Locked(open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fileLock < 0 && errno == EWOULDBLOCK) {
        if (folderLock >= 0) close(std::exchange(folderLock, -1));
        return Claim::HeldByAnother;
    }
    return !isFolderClosed && (folderLock >= 0 || fileLock >= 0) ? Claim::Taken : Claim::Unkept;
}

// Looked up afresh each time: only a screenshot wants them, and nothing else may fail for want of a home.
std::optional<Path> DocumentsFolder() {
    if (chosenDataFolder) return *chosenDataFolder / "Documents";
    return StandardFolders(ThisProcess()).documents;
}
std::optional<Path> PicturesFolder() {
    if (chosenDataFolder) return *chosenDataFolder / "Pictures";
    return StandardFolders(ThisProcess()).pictures;
}

Path AssetPath(std::string_view name) {
    static const Path folder = FindAssetFolder();
    return folder / name;
}

std::string ReadAsset(std::string_view name) {
    std::optional<std::string> bytes = Read(AssetPath(name));
    if (!bytes) throw FatalError(fmt::format("The asset {} is missing or cannot be read.", AssetPath(name).string()));
    return std::move(*bytes);
}

bool Exists(const Path& file) {
    std::error_code error;
    return fs::exists(file, error);
}

std::optional<std::string> Read(const Path& file, size_t maxBytes, ReadFailure* failure) {
    const auto fail = [failure](ReadFailure why) {
        if (failure) *failure = why;
        return std::nullopt;
    };
    // Only a path that leads nowhere is missing; any other error leaves it open what stands there.
    const auto whenNotOpened = [&](int error) {
        return fail(error == ENOENT || error == ENOTDIR ? ReadFailure::kMissing : ReadFailure::kUnreadable);
    };
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return whenNotOpened(errno);
    if (!S_ISREG(status.st_mode)) return fail(ReadFailure::kMissing);
    if (size_t(status.st_size) > maxBytes) return fail(ReadFailure::kTooLarge);
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return whenNotOpened(errno);
    std::string bytes;
    std::array<char, 64 << 10> buffer{};
    ssize_t count = 0;
    while ((count = read(descriptor, buffer.data(), buffer.size())) != 0) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) break;
        bytes.append(buffer.data(), size_t(count));
        if (bytes.size() > maxBytes) break;
    }
    close(descriptor);
    if (count < 0) return fail(ReadFailure::kUnreadable);
    if (bytes.size() > maxBytes) return fail(ReadFailure::kTooLarge);
    return bytes;
}

// Whatever stood at the path goes first, so the file is always made afresh and is nobody else's, link or not.
bool Write(const Path& file, std::string_view bytes) {
    if (unlink(file.c_str()) != 0 && errno != ENOENT) return false;
    return WriteWithFlags(file, bytes, O_EXCL, true);
}

bool Append(const Path& file, std::string_view bytes) { return WriteWithFlags(file, bytes, O_APPEND, false); }

bool WriteAtomically(const Path& file, std::string_view bytes) {
    const Path temporary = TemporaryFor(file);
    if (Write(temporary, bytes) && Rename(temporary, file)) return true;
    Remove(temporary);
    return false;
}

Path TemporaryFor(const Path& file) { return Path(file) += ".tmp"; }

bool Rename(const Path& from, const Path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (!error) FlushFolder(to.parent_path());
    return !error;
}

bool Remove(const Path& file) {
    std::error_code error;
    return fs::remove(file, error);
}

std::optional<Path> CreateFreshFolder(const Path& folder) {
    constexpr int kMostTries = 100;
    std::error_code error;
    fs::create_directories(folder.parent_path(), error);
    for (int number = 1; number <= kMostTries; ++number) {
        const Path name = number == 1 ? folder : Path(folder) += fmt::format(" ({})", number);
        if (fs::create_directory(name, error)) return name;
        if (error) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace Files
