#include "support/FullDisk.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;

struct Disk {
    fs::path folder;
    std::uintmax_t capacity = std::numeric_limits<std::uintmax_t>::max();
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs own{};
    sqlite3_io_methods methods{};
};

Disk* gDisk = nullptr;

std::uintmax_t used() {
    std::uintmax_t total = 0;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(gDisk->folder, ignored)) {
        if (entry.is_regular_file(ignored))
            total += entry.file_size(ignored);
    }
    return total;
}

/// The file that SQLite sees, and the real one behind it.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
    /// Ended with the file.
    fs::path* folder;
};

sqlite3_file* realOf(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    sqlite3_file* real = realOf(file);
    sqlite3_int64 size = 0;
    if (const int result = real->pMethods->xFileSize(real, &size); result != SQLITE_OK)
        return result;
    const sqlite3_int64 end = offset + amount;
    std::error_code unknown;
    const bool onTheDisk = fs::equivalent(*reinterpret_cast<File*>(file)->folder, gDisk->folder, unknown);
    if (onTheDisk && end > size && used() + static_cast<std::uintmax_t>(end - size) > gDisk->capacity)
        return SQLITE_FULL;
    return real->pMethods->xWrite(real, data, amount, offset);
}

int close(sqlite3_file* file) {
    delete reinterpret_cast<File*>(file)->folder;
    return realOf(file)->pMethods->xClose(realOf(file));
}

/// Every other method passes the call on to the real file.
template <auto Method>
struct Forward;

template <class Result, class... Arguments,
          Result (*sqlite3_io_methods::*Method)(sqlite3_file*, Arguments...)>
struct Forward<Method> {
    static Result call(sqlite3_file* file, Arguments... arguments) {
        return (realOf(file)->pMethods->*Method)(realOf(file), arguments...);
    }
};

int open(sqlite3_vfs* /*own*/, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapped = reinterpret_cast<File*>(file);
    wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
    wrapped->base.pMethods = nullptr;
    wrapped->folder = new fs::path(name ? fs::path(name).parent_path() : fs::path());
    const int result = gDisk->real->xOpen(gDisk->real, name, wrapped->real, flags, outFlags);
    if (wrapped->real->pMethods)
        wrapped->base.pMethods = &gDisk->methods;
    else
        delete std::exchange(wrapped->folder, nullptr);
    return result;
}

} // namespace

FullDisk::FullDisk() {
    if (gDisk)
        throw std::logic_error("one full disk at a time");
    gDisk = new Disk;
    gDisk->real = sqlite3_vfs_find(nullptr);
    gDisk->own = *gDisk->real;
    gDisk->own.zName = "tavorin-full-disk";
    gDisk->own.szOsFile = static_cast<int>(sizeof(File)) + gDisk->real->szOsFile;
    gDisk->own.xOpen = open;
    gDisk->methods = {.iVersion = 2,
                      .xClose = close,
                      .xRead = Forward<&sqlite3_io_methods::xRead>::call,
                      .xWrite = write,
                      .xTruncate = Forward<&sqlite3_io_methods::xTruncate>::call,
                      .xSync = Forward<&sqlite3_io_methods::xSync>::call,
                      .xFileSize = Forward<&sqlite3_io_methods::xFileSize>::call,
                      .xLock = Forward<&sqlite3_io_methods::xLock>::call,
                      .xUnlock = Forward<&sqlite3_io_methods::xUnlock>::call,
                      .xCheckReservedLock = Forward<&sqlite3_io_methods::xCheckReservedLock>::call,
                      .xFileControl = Forward<&sqlite3_io_methods::xFileControl>::call,
                      .xSectorSize = Forward<&sqlite3_io_methods::xSectorSize>::call,
                      .xDeviceCharacteristics = Forward<&sqlite3_io_methods::xDeviceCharacteristics>::call,
                      .xShmMap = Forward<&sqlite3_io_methods::xShmMap>::call,
                      .xShmLock = Forward<&sqlite3_io_methods::xShmLock>::call,
                      .xShmBarrier = Forward<&sqlite3_io_methods::xShmBarrier>::call,
                      .xShmUnmap = Forward<&sqlite3_io_methods::xShmUnmap>::call};
    sqlite3_vfs_register(&gDisk->own, 1);
}

FullDisk::~FullDisk() {
    sqlite3_vfs_unregister(&gDisk->own);
    delete gDisk;
    gDisk = nullptr;
}

void FullDisk::leaveRoom(const fs::path& folder, std::uintmax_t bytes) const {
    gDisk->folder = folder;
    gDisk->capacity = used() + bytes;
}

} // namespace tavorin::test
