#include "platform/storage/SqlFiles.h"

#include "platform/storage/Files.h"
#include "platform/storage/FrontFile.h"
#include "platform/storage/LogSync.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

namespace tavorin::platform {
namespace {

constexpr const char* kName = "tavorin";

thread_local StatementFiles* tStatement = nullptr;

sqlite3_vfs& own();

/// Looked up at each call rather than kept, so that a file system made the default later is used.
sqlite3_vfs* beneath() {
    sqlite3_vfs* found = sqlite3_vfs_find(nullptr);
    if (found == &own()) {
        // Unregistering the default makes the next in SQLite's list the default, which may be this one;
        // registering it again puts it back behind the new default.
        sqlite3_vfs_register(&own(), 0);
        found = sqlite3_vfs_find(nullptr);
    }
    return found;
}

/// The front, and for a write-ahead log what syncs it.
struct OwnFile {
    FrontFile front;
    SyncedLog* log;
};

OwnFile& ownOf(sqlite3_file* file) {
    return *reinterpret_cast<OwnFile*>(file);
}

/// The errno of a failure is taken at once, before anything else can overwrite it.
template <auto Method>
struct NoteFailure;

template <class... Arguments, int (*sqlite3_io_methods::*Method)(sqlite3_file*, Arguments...)>
struct NoteFailure<Method> {
    static int call(sqlite3_file* file, Arguments... arguments) {
        errno = 0;
        const int result = PassOn<Method>::call(file, arguments...);
        if (result != SQLITE_OK && StatementFiles::current())
            StatementFiles::current()->noteFailure(errno);
        return result;
    }
};

int read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    if (StatementFiles* statement = StatementFiles::current(); statement && !statement->mayRead())
        return SQLITE_INTERRUPT;
    return PassOn<&sqlite3_io_methods::xRead>::call(file, data, amount, offset);
}

int fileControl(sqlite3_file* file, int operation, void* argument) {
    // A size hint grows the file.
    return operation == SQLITE_FCNTL_SIZE_HINT
               ? NoteFailure<&sqlite3_io_methods::xFileControl>::call(file, operation, argument)
               : PassOn<&sqlite3_io_methods::xFileControl>::call(file, operation, argument);
}

int close(sqlite3_file* file) {
    OwnFile& own = ownOf(file);
    const int result = own.front.real->pMethods->xClose(own.front.real);
    sqlite3_free(own.front.real);
    // After SQLite's own descriptor, so that the sync's outlives it.
    delete std::exchange(own.log, nullptr);
    return result;
}

int writeLog(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    const int result = NoteFailure<&sqlite3_io_methods::xWrite>::call(file, data, amount, offset);
    if (result == SQLITE_OK)
        ownOf(file).log->written();
    return result;
}

constexpr sqlite3_io_methods kMethods = [] {
    sqlite3_io_methods methods = passingOn();
    methods.xClose = close;
    methods.xRead = read;
    methods.xWrite = NoteFailure<&sqlite3_io_methods::xWrite>::call;
    methods.xTruncate = NoteFailure<&sqlite3_io_methods::xTruncate>::call;
    methods.xSync = NoteFailure<&sqlite3_io_methods::xSync>::call;
    methods.xFileControl = fileControl;
    methods.xShmMap = NoteFailure<&sqlite3_io_methods::xShmMap>::call;
    return methods;
}();

constexpr sqlite3_io_methods kLogMethods = [] {
    sqlite3_io_methods methods = kMethods;
    methods.xWrite = writeLog;
    return methods;
}();

int open(sqlite3_vfs* /*own*/, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    // A FIFO or a device could hold up the open or the reads for good, or pass for an empty log. The database
    // refuses those that are there when it opens, with the reason; this turns away one that comes later.
    struct stat status {};
    if (name && ::stat(name, &status) == 0 && !S_ISREG(status.st_mode))
        return SQLITE_CANTOPEN;
    auto* wrapped = &ownOf(file).front;
    wrapped->base.pMethods = nullptr;
    ownOf(file).log = nullptr;
    sqlite3_vfs* real = beneath();
    wrapped->real = static_cast<sqlite3_file*>(sqlite3_malloc(real->szOsFile));
    if (!wrapped->real)
        return SQLITE_NOMEM;
    std::memset(wrapped->real, 0, static_cast<std::size_t>(real->szOsFile));
    const int result = real->xOpen(real, name, wrapped->real, flags, outFlags);
    if (!wrapped->real->pMethods) {
        sqlite3_free(wrapped->real);
        return result;
    }
    wrapped->base.pMethods = &kMethods;
    // SQLite syncs a log only at a checkpoint; a thread of its own does so soon after each write.
    if (result == SQLITE_OK && (flags & SQLITE_OPEN_WAL) != 0 && name) {
        ownOf(file).log = new SyncedLog(name);
        wrapped->base.pMethods = &kLogMethods;
    }
    return result;
}

template <auto Method>
struct ToBeneath;

template <class Result, class... Arguments, Result (*sqlite3_vfs::*Method)(sqlite3_vfs*, Arguments...)>
struct ToBeneath<Method> {
    static Result call(sqlite3_vfs* /*own*/, Arguments... arguments) {
        sqlite3_vfs* real = beneath();
        return (real->*Method)(real, arguments...);
    }
};

sqlite3_vfs& own() {
    static sqlite3_vfs fileSystem{
        .iVersion = 3,
        .szOsFile = sizeof(OwnFile),
        .mxPathname = 0,
        .pNext = nullptr,
        .zName = kName,
        .pAppData = nullptr,
        .xOpen = open,
        .xDelete = ToBeneath<&sqlite3_vfs::xDelete>::call,
        .xAccess = ToBeneath<&sqlite3_vfs::xAccess>::call,
        .xFullPathname = ToBeneath<&sqlite3_vfs::xFullPathname>::call,
        .xDlOpen = ToBeneath<&sqlite3_vfs::xDlOpen>::call,
        .xDlError = ToBeneath<&sqlite3_vfs::xDlError>::call,
        .xDlSym = ToBeneath<&sqlite3_vfs::xDlSym>::call,
        .xDlClose = ToBeneath<&sqlite3_vfs::xDlClose>::call,
        .xRandomness = ToBeneath<&sqlite3_vfs::xRandomness>::call,
        .xSleep = ToBeneath<&sqlite3_vfs::xSleep>::call,
        .xCurrentTime = ToBeneath<&sqlite3_vfs::xCurrentTime>::call,
        .xGetLastError = ToBeneath<&sqlite3_vfs::xGetLastError>::call,
        .xCurrentTimeInt64 = ToBeneath<&sqlite3_vfs::xCurrentTimeInt64>::call,
        .xSetSystemCall = ToBeneath<&sqlite3_vfs::xSetSystemCall>::call,
        .xGetSystemCall = ToBeneath<&sqlite3_vfs::xGetSystemCall>::call,
        .xNextSystemCall = ToBeneath<&sqlite3_vfs::xNextSystemCall>::call,
    };
    return fileSystem;
}

} // namespace

const char* sqlFileSystem() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        own().mxPathname = sqlite3_vfs_find(nullptr)->mxPathname;
        sqlite3_vfs_register(&own(), 0);
    });
    return kName;
}

StatementFiles::StatementFiles(const Deadline* deadline) : mOuter(tStatement), mDeadline(deadline) {
    tStatement = this;
}

StatementFiles::~StatementFiles() {
    tStatement = mOuter;
}

StatementFiles* StatementFiles::current() {
    return tStatement;
}

bool StatementFiles::outOfRoom() const {
    return meansNoRoom(mFailureCause);
}

bool StatementFiles::mayRead() {
    if (mDeadline && *mDeadline && std::chrono::steady_clock::now() >= **mDeadline)
        mReadRefused = true;
    return !mReadRefused;
}

} // namespace tavorin::platform
