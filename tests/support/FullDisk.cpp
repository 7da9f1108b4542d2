/*
 * Puts a file system of its own between SQLite and the system's, and makes it the default while a
 * FullDisk lives. open() wraps each file, and the wrapper's method table passes calls on except
 * for those that are refused, slowed or watched here. SQLite's callbacks get no FullDisk, so all
 * settings sit in the one global Disk. Every connection opened through it must be closed before
 * the FullDisk goes, because its files point into that Disk.
 */
#include "support/FullDisk.h"

#include "platform/storage/FrontFile.h"

#include <sqlite3.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;

struct Disk {
    fs::path folder;
    std::uintmax_t capacity = std::numeric_limits<std::uintmax_t>::max();
    FullDisk::Shortage shortage = FullDisk::Shortage::Disk;
    std::chrono::milliseconds eachRead{0};
    FullDisk::Opened slowed = FullDisk::Opened::Any;
    bool refusingWrites = false;
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs own{};
    sqlite3_io_methods methods{};
    std::mutex sleeping;
    std::condition_variable slept;
    bool waitedForALock = false;
};

Disk* gDisk = nullptr;

// Adds up the regular files directly in the folder, afresh at each call, so files that shrink,
// vanish or are written by others are taken into account.
std::uintmax_t used() {
    std::uintmax_t total = 0;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(gDisk->folder, ignored)) {
        if (entry.is_regular_file(ignored))
            total += entry.file_size(ignored);
    }
    return total;
}

// Sets errno along with the result, because a full quota and a file grown too large share one
// SQLite code and differ only there.
int refuse() {
    switch (gDisk->shortage) {
    case FullDisk::Shortage::Disk:
        errno = ENOSPC;
        return SQLITE_FULL;
    case FullDisk::Shortage::Quota:
        errno = EDQUOT;
        return SQLITE_IOERR_WRITE;
    case FullDisk::Shortage::FileSize:
        errno = EFBIG;
        return SQLITE_IOERR_WRITE;
    }
    return SQLITE_FULL;
}

// SQLite sees only a sqlite3_file pointer, which is cast to this type, so front has to stay the
// first member. The real file's own data follows directly behind the struct.
struct File {
    platform::FrontFile front;
    /// Ended with the file.
    fs::path* folder;
    bool forReading;
};

sqlite3_file* realOf(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->front.real;
}

bool onTheDisk(sqlite3_file* file) {
    std::error_code unknown;
    // Compares the folders themselves and not their spelling. A path that cannot be resolved, such
    // as the empty one of an unnamed temporary file, counts as elsewhere.
    return fs::equivalent(*reinterpret_cast<File*>(file)->folder, gDisk->folder, unknown);
}

int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    sqlite3_file* real = realOf(file);
    sqlite3_int64 size = 0;
    if (const int result = real->pMethods->xFileSize(real, &size); result != SQLITE_OK)
        return result;
    const sqlite3_int64 end = offset + amount;
    // Only growth needs room. Writing 4096 bytes at offset 4096 of a 6000-byte file ends at 8192
    // and needs 2192 more, while rewriting existing bytes passes even on a full disk.
    if (onTheDisk(file) && end > size && used() + static_cast<std::uintmax_t>(end - size) > gDisk->capacity)
        return refuse();
    if (onTheDisk(file) && gDisk->refusingWrites) {
        errno = EROFS;
        return SQLITE_IOERR_WRITE;
    }
    return real->pMethods->xWrite(real, data, amount, offset);
}

int read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    const bool forReading = reinterpret_cast<File*>(file)->forReading;
    // Compares with the opposite kind, so that Any slows both. With ForReading set, a reading file
    // sleeps, and a writing one finds its own opposite and does not.
    if (onTheDisk(file) &&
        gDisk->slowed != (forReading ? FullDisk::Opened::ForWriting : FullDisk::Opened::ForReading))
        std::this_thread::sleep_for(gDisk->eachRead);
    return realOf(file)->pMethods->xRead(realOf(file), data, amount, offset);
}

/// The log's index grows beside the store too, a region at a time.
int mapIndex(sqlite3_file* file, int region, int size, int extend, void volatile** mapped) {
    // Without extend, SQLite only asks for a region that may exist already, so nothing can grow
    // and the call is passed on.
    if (extend && onTheDisk(file) && used() + static_cast<std::uintmax_t>(size) > gDisk->capacity) {
        errno = gDisk->shortage == FullDisk::Shortage::Disk    ? ENOSPC
                : gDisk->shortage == FullDisk::Shortage::Quota ? EDQUOT
                                                               : EFBIG;
        return SQLITE_IOERR_SHMSIZE;
    }
    return realOf(file)->pMethods->xShmMap(realOf(file), region, size, extend, mapped);
}

int sleep(sqlite3_vfs* /*own*/, int microseconds) {
    {
        // The flag changes under the mutex, so a waiter cannot miss it between its check and its
        // sleep. The real pause comes after the notice, so the waiter can act while the statement
        // still waits.
        const std::lock_guard lock(gDisk->sleeping);
        gDisk->waitedForALock = true;
    }
    gDisk->slept.notify_all();
    return gDisk->real->xSleep(gDisk->real, microseconds);
}

int close(sqlite3_file* file) {
    // Frees only the folder. The memory of the File itself belongs to SQLite.
    delete reinterpret_cast<File*>(file)->folder;
    return realOf(file)->pMethods->xClose(realOf(file));
}

int open(sqlite3_vfs* /*own*/, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapped = reinterpret_cast<File*>(file);
    // The real file lives in the bytes behind the wrapper, for which the constructor enlarged
    // szOsFile.
    wrapped->front.real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
    wrapped->front.base.pMethods = nullptr;
    wrapped->folder = new fs::path(name ? fs::path(name).parent_path() : fs::path());
    std::error_code unknown;
    // Only the main database is turned to reading only. Its other files open as asked, and write()
    // refuses them later.
    if (gDisk->refusingWrites && (flags & SQLITE_OPEN_MAIN_DB) != 0 &&
        fs::equivalent(*wrapped->folder, gDisk->folder, unknown))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    // Read after the flags may have changed, so a database forced to reading only counts as a
    // reader.
    wrapped->forReading = (flags & SQLITE_OPEN_READONLY) != 0;
    const int result = gDisk->real->xOpen(gDisk->real, name, wrapped->front.real, flags, outFlags);
    // SQLite closes a file whose methods are set, even if opening failed, and close() then frees
    // the folder. With no methods, close() is never called, so the folder is freed here.
    if (wrapped->front.real->pMethods)
        wrapped->front.base.pMethods = &gDisk->methods;
    else
        delete std::exchange(wrapped->folder, nullptr);
    return result;
}

} // namespace

FullDisk::FullDisk(Shortage shortage) {
    if (gDisk)
        throw std::logic_error("one full disk at a time");
    gDisk = new Disk;
    gDisk->shortage = shortage;
    // The system's own file system, rather than the default, which the game's own may have become.
    gDisk->real = sqlite3_vfs_find("unix");
    // The copy keeps the system's functions for everything that is not replaced below.
    gDisk->own = *gDisk->real;
    gDisk->own.zName = "tavorin-full-disk";
    gDisk->own.szOsFile = static_cast<int>(sizeof(File)) + gDisk->real->szOsFile;
    gDisk->own.xOpen = open;
    gDisk->own.xSleep = sleep;
    gDisk->methods = platform::passingOn();
    gDisk->methods.xClose = close;
    gDisk->methods.xWrite = write;
    gDisk->methods.xRead = read;
    gDisk->methods.xShmMap = mapIndex;
    // The 1 makes this the default for connections opened from now on. Those already open keep the
    // file system they have.
    sqlite3_vfs_register(&gDisk->own, 1);
}

FullDisk::~FullDisk() {
    // Unregistered before the delete, since SQLite's list holds a pointer into the Disk.
    sqlite3_vfs_unregister(&gDisk->own);
    delete gDisk;
    gDisk = nullptr;
}

void FullDisk::leaveRoom(const fs::path& folder, std::uintmax_t bytes) const {
    // The folder has to be set first, because used() measures it. With 10000 bytes there and 500
    // allowed, the capacity becomes 10500.
    gDisk->folder = folder;
    gDisk->capacity = used() + bytes;
}

void FullDisk::awaitALockWait() const {
    std::unique_lock lock(gDisk->sleeping);
    // Forgets earlier waits, so only a sleep that begins after this call counts. There is no time
    // limit: if no statement ever meets a lock, this does not return.
    gDisk->waitedForALock = false;
    gDisk->slept.wait(lock, [] { return gDisk->waitedForALock; });
}

void FullDisk::refuseWrites(const fs::path& folder) const {
    // The folder is shared by all the settings, so naming another one here also moves a limit or a
    // delay set before.
    gDisk->folder = folder;
    gDisk->refusingWrites = true;
}

void FullDisk::readSlowly(const fs::path& folder, std::chrono::milliseconds each, Opened opened) const {
    gDisk->folder = folder;
    gDisk->eachRead = each;
    gDisk->slowed = opened;
}

} // namespace tavorin::test
