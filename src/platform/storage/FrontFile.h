// A file of SQLite's that stands in front of a real one and passes the calls on to it, for a file system that
// changes a few calls and leaves the rest as they are.
#pragma once

#include <sqlite3.h>

namespace tavorin::platform {

/// The front as SQLite sees it, and the real file behind it.
struct FrontFile {
    sqlite3_file base;
    sqlite3_file* real;
};

/// The same method of the real file. A file system's own file may hold more, after the FrontFile it begins
/// with.
template <auto Method>
struct PassOn;

template <class Result, class... Arguments,
          Result (*sqlite3_io_methods::*Method)(sqlite3_file*, Arguments...)>
struct PassOn<Method> {
    static Result call(sqlite3_file* file, Arguments... arguments) {
        sqlite3_file* real = reinterpret_cast<FrontFile*>(file)->real;
        return (real->pMethods->*Method)(real, arguments...);
    }
};

/// Methods that pass every call on, for the file system to replace those it changes. Version 2 leaves out
/// memory mapping, whose reads and writes would bypass the front.
constexpr sqlite3_io_methods passingOn() {
    return {
        .iVersion = 2,
        .xClose = PassOn<&sqlite3_io_methods::xClose>::call,
        .xRead = PassOn<&sqlite3_io_methods::xRead>::call,
        .xWrite = PassOn<&sqlite3_io_methods::xWrite>::call,
        .xTruncate = PassOn<&sqlite3_io_methods::xTruncate>::call,
        .xSync = PassOn<&sqlite3_io_methods::xSync>::call,
        .xFileSize = PassOn<&sqlite3_io_methods::xFileSize>::call,
        .xLock = PassOn<&sqlite3_io_methods::xLock>::call,
        .xUnlock = PassOn<&sqlite3_io_methods::xUnlock>::call,
        .xCheckReservedLock = PassOn<&sqlite3_io_methods::xCheckReservedLock>::call,
        .xFileControl = PassOn<&sqlite3_io_methods::xFileControl>::call,
        .xSectorSize = PassOn<&sqlite3_io_methods::xSectorSize>::call,
        .xDeviceCharacteristics = PassOn<&sqlite3_io_methods::xDeviceCharacteristics>::call,
        .xShmMap = PassOn<&sqlite3_io_methods::xShmMap>::call,
        .xShmLock = PassOn<&sqlite3_io_methods::xShmLock>::call,
        .xShmBarrier = PassOn<&sqlite3_io_methods::xShmBarrier>::call,
        .xShmUnmap = PassOn<&sqlite3_io_methods::xShmUnmap>::call,
        .xFetch = nullptr,
        .xUnfetch = nullptr,
    };
}

} // namespace tavorin::platform
