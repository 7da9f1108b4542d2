#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace tavorin::platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;

[[noreturn]] void fail(const std::string& what, const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

struct OpenFile {
    OpenFile(const fs::path& file, int flags)
        : descriptor(open(file.c_str(), flags | O_CLOEXEC, kFileMode)) {}
    ~OpenFile() {
        if (descriptor >= 0)
            close(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int descriptor;
};

enum class WriteMode { Replace, Append };

/// A write cut short is followed by another, which tells why it cannot go on: no room, say.
void writeAll(const OpenFile& out, std::string_view content, const fs::path& file) {
    while (!content.empty()) {
        const ssize_t written = write(out.descriptor, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            fail("cannot write", file);
    }
}

void writeFile(const fs::path& file, std::string_view content, WriteMode mode) {
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
    // No write follows a link out of the data folder.
    const OpenFile out(file,
                       O_WRONLY | O_CREAT | O_NOFOLLOW | (mode == WriteMode::Append ? O_APPEND : O_TRUNC));
    if (out.descriptor < 0)
        fail("cannot write", file);
    writeAll(out, content, file);
}

/// Copies a file and syncs the copy. Unlike the standard library's copy, which calls a copy that the disk cut
/// short an I/O error, it fails with the system's own cause.
void copyAndSync(const fs::path& from, const fs::path& to) {
    {
        const OpenFile in(from, O_RDONLY);
        if (in.descriptor < 0)
            fail("cannot read", from);
        const OpenFile out(to, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        if (out.descriptor < 0)
            fail("cannot write", to);
        std::array<char, 65536> block;
        for (;;) {
            const ssize_t count = read(in.descriptor, block.data(), block.size());
            if (count == 0)
                break;
            if (count > 0)
                writeAll(out, {block.data(), static_cast<std::size_t>(count)}, to);
            else if (errno != EINTR)
                fail("cannot read", from);
        }
    }
    syncFile(to);
}

} // namespace

std::optional<std::string> readFile(const fs::path& file, std::size_t most) {
    // Without waiting, a FIFO opens at once and is then turned away with any other file that is not regular.
    const OpenFile in(file, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (in.descriptor < 0 || fstat(in.descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    std::string content;
    std::array<char, 16384> block;
    for (;;) {
        const ssize_t count =
            read(in.descriptor, block.data(), std::min(block.size(), most - content.size()));
        if (count == 0)
            return content;
        if (count > 0)
            content.append(block.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return std::nullopt;
    }
}

std::optional<std::string> unusableBecause(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        return errno == EACCES ? "may not be read"
                               : fmt::format("cannot be looked at ({})", std::strerror(errno));
    }
    if (S_ISFIFO(status.st_mode))
        return "is a FIFO";
    if (S_ISDIR(status.st_mode))
        return "is a folder";
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return "is a device";
    if (S_ISSOCK(status.st_mode))
        return "is a socket";
    if (!S_ISREG(status.st_mode))
        return "is not a file";
    if (faccessat(AT_FDCWD, file.c_str(), R_OK, AT_EACCESS) != 0)
        return "may not be read";
    return std::nullopt;
}

void replaceFile(const fs::path& file, std::string_view content) {
    const fs::path draft = file.string() + ".draft";
    try {
        // What a kill left under the draft's name, or a link put there, is no part of this draft.
        fs::remove(draft);
        writeFile(draft, content, WriteMode::Replace);
        syncAndRename(draft, file);
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
}

void syncAndRename(const fs::path& draft, const fs::path& file) {
    syncFile(draft);
    fs::rename(draft, file);
    // The new name lasts a power cut only once the folder is synced.
    syncFolder(file.parent_path());
}

void appendToFile(const fs::path& file, std::string_view content) {
    writeFile(file, content, WriteMode::Append);
}

bool isFile(const fs::path& file) {
    std::error_code unreadable;
    return fs::is_regular_file(file, unreadable);
}

bool isLink(const fs::path& file) {
    std::error_code missing;
    return fs::is_symlink(fs::symlink_status(file, missing));
}

std::optional<std::uintmax_t> fileSize(const fs::path& file) {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(file, missing);
    return missing ? std::nullopt : std::optional(size);
}

void createFolders(const fs::path& folder) {
    fs::create_directories(folder);
}

void reserveSpace(const fs::path& file, std::uintmax_t bytes) {
    int failure = 0;
    {
        const OpenFile out(file, O_WRONLY | O_CREAT | O_EXCL);
        if (out.descriptor < 0)
            fail("cannot write", file);
        failure = posix_fallocate(out.descriptor, 0, static_cast<off_t>(bytes));
    }
    if (failure != 0) {
        std::error_code ignored;
        fs::remove(file, ignored);
        throw std::system_error(failure, std::generic_category(), "cannot write " + file.string());
    }
}

void removeFile(const fs::path& file) {
    if (isFile(file))
        fs::remove(file);
}

void copyFile(const fs::path& from, const fs::path& to) {
    fs::copy_file(from, to);
}

fs::path moveAside(const fs::path& file, std::string_view suffix,
                   std::initializer_list<std::string_view> companions) {
    const std::string named = file.string().append(suffix);
    std::string target = named;
    for (int copy = 2; fs::exists(target); ++copy)
        target = named + std::to_string(copy);
    for (const std::string_view ending : companions) {
        if (const fs::path companion = file.string().append(ending); fs::exists(companion))
            fs::rename(companion, std::string(target).append(ending));
    }
    fs::rename(file, target);
    return target;
}

bool meansNoRoom(int cause) {
    return cause == ENOSPC || cause == EDQUOT || cause == EFBIG;
}

namespace {

std::function<void(const fs::path&)>& syncWatcher() {
    static std::function<void(const fs::path&)> watcher;
    return watcher;
}

void watched(const fs::path& synced) {
    if (syncWatcher())
        syncWatcher()(synced);
}

} // namespace

void watchSyncs(std::function<void(const fs::path&)> watcher) {
    syncWatcher() = std::move(watcher);
}

void syncFile(const fs::path& file) {
    watched(file);
    const OpenFile written(file, O_RDONLY);
    if (written.descriptor < 0 || fsync(written.descriptor) != 0)
        fail("cannot write", file);
}

void syncFolder(const fs::path& folder) {
    watched(folder);
    if (!folderSynced(folder))
        fail("cannot write", folder);
}

bool folderSynced(const fs::path& folder) noexcept {
    const OpenFile opened(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
    return opened.descriptor >= 0 && fsync(opened.descriptor) == 0;
}

namespace {

/// The number that a set-aside name ends with: none is the first.
std::optional<int> asideNumber(const std::string& name, const std::string& named) {
    if (!name.starts_with(named))
        return std::nullopt;
    const std::string rest = name.substr(named.size());
    if (rest.empty())
        return 1;
    if (!std::ranges::all_of(rest, [](char c) { return c >= '0' && c <= '9'; }) || rest.size() > 6 ||
        rest.front() == '0')
        return std::nullopt;
    return std::stoi(rest);
}

/// A second name for a file, or else a synced copy under it. The copy is written under a draft name of its
/// own, which no set-aside name matches, so that a copy cut short by a full disk or a kill never takes a
/// number: the next try writes the same one again.
void linkOrCopy(const fs::path& from, const fs::path& to) {
    // A log left under the name by a set whose file has gone is no part of this one.
    fs::remove(to);
    std::error_code refused;
    fs::create_hard_link(from, to, refused);
    if (!refused)
        return;
    const fs::path draft = to.string() + ".draft";
    try {
        copyAndSync(from, draft);
        fs::rename(draft, to);
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
}

} // namespace

namespace {

/// The names given to a file, by their numbers.
std::vector<std::pair<int, fs::path>> numberedAside(const fs::path& file, std::string_view suffix) {
    const std::string named = file.filename().string().append(suffix);
    std::vector<std::pair<int, fs::path>> found;
    std::error_code ignored;
    for (const auto& entry :
         fs::directory_iterator(file.parent_path().empty() ? "." : file.parent_path(), ignored)) {
        if (const auto number = asideNumber(entry.path().filename().string(), named))
            found.emplace_back(*number, entry.path());
    }
    std::ranges::sort(found);
    return found;
}

} // namespace

std::vector<fs::path> setAside(const fs::path& file, std::string_view suffix) {
    std::vector<fs::path> names;
    for (auto& [number, path] : numberedAside(file, suffix))
        names.push_back(std::move(path));
    return names;
}

fs::path keepAside(const fs::path& file, std::string_view suffix,
                   std::initializer_list<std::string_view> companions) {
    return keepAside(file, file, suffix, companions);
}

fs::path keepAside(const fs::path& other, const fs::path& file, std::string_view suffix,
                   std::initializer_list<std::string_view> companions) {
    const auto earlier = numberedAside(file, suffix);
    for (const auto& [number, name] : earlier) {
        std::error_code unknown;
        if (!fs::equivalent(other, name, unknown))
            continue;
        // A power cut may have kept the earlier name and not those of the files that belong to it; what it
        // did keep under them is theirs.
        for (const std::string_view ending : companions) {
            const fs::path companion = other.string().append(ending);
            if (const fs::path kept = name.string().append(ending); isFile(companion) && !fs::exists(kept))
                linkOrCopy(companion, kept);
        }
        syncFolder(file.parent_path());
        return name;
    }
    // Numbered past the newest, so that the order of the numbers is the order of the files.
    const std::string target = file.string().append(suffix).append(
        earlier.empty() ? std::string() : std::to_string(earlier.back().first + 1));
    for (const std::string_view ending : companions) {
        if (const fs::path companion = other.string().append(ending); isFile(companion))
            linkOrCopy(companion, std::string(target).append(ending));
    }
    linkOrCopy(other, target);
    syncFolder(file.parent_path());
    return target;
}

fs::path defaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "tavorin";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/tavorin";
    throw std::runtime_error("there is no home folder to save in; name a folder with --data-dir");
}

fs::path shippedFolder() {
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
    return fs::exists(beside / "assets") ? beside : (beside / TAVORIN_SHARED_FROM_PROGRAM).lexically_normal();
}

TempFolder::TempFolder() {
    std::string pattern = fs::absolute(fs::temp_directory_path()) / "tavorin-XXXXXX";
    if (!mkdtemp(pattern.data()))
        fail("cannot make the folder", pattern);
    mPath = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw std::system_error(error, "cannot use the data folder " + folder.string());
    mDescriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (mDescriptor < 0)
        fail("cannot use the data folder", folder);
    if (flock(mDescriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(mDescriptor);
        throw std::runtime_error("another copy of the game is already using " + folder.string());
    }
}

FolderLock::~FolderLock() {
    close(mDescriptor);
}

} // namespace tavorin::platform
