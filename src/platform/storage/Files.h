// Whole-file reading and writing in the data folder, and the folders that the programs use.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::platform {

/// At most the given number of bytes, from the start. Nothing, and at once, for what is not a regular file.
std::optional<std::string> readFile(const std::filesystem::path& file,
                                    std::size_t most = std::numeric_limits<std::size_t>::max());

/// Why the path cannot be used as one of the saves' files, in words for a log line after its name ("is a
/// FIFO", "may not be read"); nothing when it is a regular file that may be read, or is missing.
std::optional<std::string> unusableBecause(const std::filesystem::path& file);

/// Writes beside the file, syncs and renames, so that it is either the old or the whole new one, and syncs
/// the folder, so that the new one outlasts a power cut. Creates missing folders. Throws std::system_error.
void replaceFile(const std::filesystem::path& file, std::string_view content);

/// Syncs a finished draft and renames it over the file, so that the file is either the old or the whole new
/// one. Throws std::system_error.
void syncAndRename(const std::filesystem::path& draft, const std::filesystem::path& file);

/// Creates missing folders. Throws std::system_error.
void appendToFile(const std::filesystem::path& file, std::string_view content);

bool isFile(const std::filesystem::path& file);
/// Whether the name itself is a symbolic link, wherever it points.
bool isLink(const std::filesystem::path& file);
/// Nothing when the file is missing or cannot be read.
std::optional<std::uintmax_t> fileSize(const std::filesystem::path& file);
/// Throws std::system_error.
void createFolders(const std::filesystem::path& folder);
/// Sets aside disk space in a new file of the given size, without writing it. Throws std::system_error, and
/// then leaves no file.
void reserveSpace(const std::filesystem::path& file, std::uintmax_t bytes);
/// Nothing happens to a missing file. Throws std::system_error.
void removeFile(const std::filesystem::path& file);
/// Fails when the target exists. Throws std::system_error.
void copyFile(const std::filesystem::path& from, const std::filesystem::path& to);
/// Moves a file that cannot be used out of the way, so that nothing is lost: beside itself, under its name
/// with the suffix added, and a number too where that name is taken. The files that belong to it, named as it
/// is with an ending of their own (a database's log), go along. Returns the new name. Throws
/// std::system_error.
std::filesystem::path moveAside(const std::filesystem::path& file, std::string_view suffix,
                                std::initializer_list<std::string_view> companions = {});

/// Whether a system error means that there was no room: a full disk, a full quota, or a file as large as it
/// may be.
bool meansNoRoom(int cause);
/// Makes a file's content, and the names in a folder, last through a power cut. Throws std::system_error.
void syncFile(const std::filesystem::path& file);
void syncFolder(const std::filesystem::path& folder);
/// The same, for a caller that can only try again: whether it was synced. Unwatched, and safe on any thread.
bool folderSynced(const std::filesystem::path& folder) noexcept;
/// Called before each sync of syncFile() and syncFolder() with what is synced, for a test that replays what a
/// power cut leaves; what it throws, the sync throws. An empty one ends the watch.
void watchSyncs(std::function<void(const std::filesystem::path&)> watcher);
/// Keeps a file that is about to be replaced under a name of its own as well, beside itself: its name with
/// the suffix added, and a number too where that name is taken, or the name of an earlier one that is the
/// same file. The files that belong to it, named as it is with an ending of their own, go along. Nothing is
/// moved: the new names are links where the disk has them, else copies, and they are durable when this
/// returns. Returns the new name. Throws std::system_error.
std::filesystem::path keepAside(const std::filesystem::path& file, std::string_view suffix,
                                std::initializer_list<std::string_view> companions = {});
/// The same for another file, under the names given to the file: a damaged copy of it among them.
std::filesystem::path keepAside(const std::filesystem::path& other, const std::filesystem::path& file,
                                std::string_view suffix,
                                std::initializer_list<std::string_view> companions = {});
/// The names that keepAside() and moveAside() have given to a file, oldest first.
std::vector<std::filesystem::path> setAside(const std::filesystem::path& file, std::string_view suffix);

/// The per-user folder for saved state. It is absolute, as every data folder of a host is.
std::filesystem::path defaultDataFolder();

/// The folder with the shipped assets and level database: beside the program, or under its prefix.
std::filesystem::path shippedFolder();

/// A new folder that is removed, with all it holds, when this goes.
class TempFolder {
public:
    /// Throws std::system_error.
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

/// Keeps other copies of the game out of a data folder while it lives.
class FolderLock {
public:
    /// Creates the folder when needed. Throws when it is unusable or taken.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int mDescriptor = -1;
};

} // namespace tavorin::platform
