#include "engine/platform/Files.h"

#include "engine/core/FatalError.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <utility>

namespace fs = std::filesystem;

namespace Files {
namespace {

std::optional<Path> chosenDataFolder;

Path FolderFromEnvironment(const char* variable, const Path& fallback) {
    const char* value = std::getenv(variable);
    return value && *value ? Path(value) : fallback;
}

Path Home() { return FolderFromEnvironment("HOME", "."); }

Path UserFolder(const char* variable, const char* name) {
    return chosenDataFolder ? *chosenDataFolder / name : FolderFromEnvironment(variable, Home() / name);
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

}  // namespace

const Path& DataFolder() {
    static const Path standard = FolderFromEnvironment("XDG_DATA_HOME", Home() / ".local/share") / "foil-and-till";
    return chosenDataFolder ? *chosenDataFolder : standard;
}

void SetDataFolder(Path folder) { chosenDataFolder = std::move(folder); }

bool LockDataFolder() {
    static int descriptor = -1;
    if (descriptor >= 0) return true;
    std::error_code error;
    fs::create_directories(DataFolder(), error);
    // Left open: the system lets go of the lock when the program ends, also when it is killed.
    descriptor = open((DataFolder() / "running.lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    const bool isHeld = errno == EWOULDBLOCK;
    close(std::exchange(descriptor, -1));
    return !isHeld;
}

Path DocumentsFolder() { return UserFolder("XDG_DOCUMENTS_DIR", "Documents"); }
Path PicturesFolder() { return UserFolder("XDG_PICTURES_DIR", "Pictures"); }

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

std::optional<std::string> Read(const Path& file, size_t maxBytes) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > maxBytes) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    std::string bytes(size, '\0');
    if (!stream.read(bytes.data(), std::streamsize(size))) return std::nullopt;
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
