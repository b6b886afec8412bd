#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Nothing here throws for a file that is missing or cannot be written, except `ReadAsset` and `MakeDataFolder`.
namespace Files {

using Path = std::filesystem::path;

/// What the user's folders are found from: the environment's variables (empty when unset) and the account's home in the
/// system's user database, asked only when the environment has no usable one.
struct Surroundings {
    std::function<std::string(const char* variable)> variable;
    std::function<std::string()> accountHome;
};
/// Each is empty where it needs a home and none is known.
struct UserFolders {
    std::optional<Path> data, documents, pictures;
};
/// The folders of the base-directory rules: a relative folder in a variable counts as none, and without a usable HOME
/// the account's home is taken.
UserFolders StandardFolders(const Surroundings& surroundings);

/// Saves and preferences: the user's data folder, unless another was set. Its first call makes the choice, and so
/// is a `FatalError` where no folder is set and the user's needs a home that is not known.
const Path& DataFolder();
void SetDataFolder(Path folder);
/// Makes the data folder where it is missing. A `FatalError` where it cannot be made or what stands there is no folder.
void MakeDataFolder();
enum class Claim {
    Taken,
    HeldByAnother,
    /// The folder's filesystem keeps no locks, or the game may not read the folder and so lock it: a second copy would
    /// not be kept out, or not once the lock file is gone.
    Unkept,
};
/// Claims the data folder for this program until it ends, however it ends. The lock is on the folder itself, so that
/// no file in it can lift the lock, and on its `running.lock` too, for a filesystem that locks files only; whatever
/// else stands at that path gives way to a file.
Claim LockDataFolder();
/// The user's own folders, empty where none is known. With a data folder set by hand they lie inside it.
std::optional<Path> DocumentsFolder();
std::optional<Path> PicturesFolder();

/// `name` is relative to `assets/`, which lies beside the program or beside its folder.
Path AssetPath(std::string_view name);
/// A missing asset is a `FatalError`.
std::string ReadAsset(std::string_view name);

bool Exists(const Path& file);
/// Why `Read` gave nothing. Only a file that is there and was still not read says nothing of what it holds.
enum class ReadFailure {
    kMissing,     // nothing at the path, or no regular file
    kTooLarge,    // larger than was asked for
    kUnreadable,  // there, but not opened or read: no permission, no free descriptor, a path too long, a disk error
};
/// Empty when it is no regular file, cannot be read, or is larger than `maxBytes`; `failure`, where given, says which.
std::optional<std::string> Read(const Path& file, size_t maxBytes = 256 << 20, ReadFailure* failure = nullptr);
/// Creates the folder if need be, and returns only when the bytes are on the disk. The file is made afresh: what stood
/// at its path, a link included, is removed first, and nothing is ever written through a link.
bool Write(const Path& file, std::string_view bytes);
/// Through a temporary file: whatever happens, the file is the old one or the new one.
bool WriteAtomically(const Path& file, std::string_view bytes);
/// The temporary file of `WriteAtomically`, which a program killed while writing leaves behind.
Path TemporaryFor(const Path& file);
bool Append(const Path& file, std::string_view bytes);
/// Replaces `to` in one step.
bool Rename(const Path& from, const Path& to);
bool Remove(const Path& file);
/// Makes a new folder at `folder`, or, where that is taken, beside it with a number added. Empty when it cannot.
std::optional<Path> CreateFreshFolder(const Path& folder);

}  // namespace Files
