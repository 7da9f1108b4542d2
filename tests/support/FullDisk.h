// A disk that fills up, for the preference store: while it lives, SQLite opens files through a file system
// of its own that refuses to let the files of a folder grow past a size, as a full disk does, and that may
// read them slowly, or not at all, as a slow or a read-only disk does. It also tells when a statement waits
// for a lock.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>

namespace tavorin::test {

class FullDisk {
public:
    /// What runs out, told as the system's own file system tells it: a full disk as SQLite's SQLITE_FULL, a
    /// full quota or the largest file the process may write as an I/O error with errno EDQUOT or EFBIG.
    enum class Shortage { Disk, Quota, FileSize };

    /// Room without end until leaveRoom() is called. Only one lives at a time, and only files that SQLite
    /// opens while it lives are held to it.
    explicit FullDisk(Shortage shortage = Shortage::Disk);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    /// From now on, the folder's files may grow by this many bytes in all. Files written without SQLite,
    /// the store's reserve among them, count towards what the folder holds.
    void leaveRoom(const std::filesystem::path& folder, std::uintmax_t bytes) const;
    /// From now on, the folder's files may not be written, as on a disk that has turned read-only: a store
    /// opened now is opened for reading only, as SQLite opens a file that may not be written, and a write to
    /// a file opened before fails.
    void refuseWrites(const std::filesystem::path& folder) const;
    /// Which connections' reads a slow disk slows: SQLite opens a file for reading only, or also for writing.
    enum class Opened { Any, ForReading, ForWriting };
    /// From now on, each read of the folder's files takes this long, through the connections given.
    void readSlowly(const std::filesystem::path& folder, std::chrono::milliseconds each,
                    Opened opened = Opened::Any) const;
    /// Returns once a statement, on any thread, has begun to wait for another program's lock after this was
    /// last called: SQLite then sleeps between its tries.
    void awaitALockWait() const;
};

} // namespace tavorin::test
