// Disk space set aside beside the saves, for the saves that a full disk would otherwise keep out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

namespace tavorin::platform {

/// Given up when a save finds no room, whether the disk, a quota or a limit on file size is what is full, so
/// that the saves up to a quit still go through; taken back once the folder has room for twice as much.
class Reserve {
public:
    /// Room for the saves of a quit, and for the note of what they could not write.
    static constexpr std::uintmax_t kBytes = 512 * 1024;
    /// The bytes free for the folder's files, if that can be told.
    using Room = std::function<std::optional<std::uintmax_t>(const std::filesystem::path& folder)>;

    /// No file means no reserve: a store in memory needs none.
    explicit Reserve(std::optional<std::filesystem::path> file, Room room = {});

    /// Takes the space back when it is missing and the folder has room for twice as much; the store is then
    /// no longer out of room.
    void keep();
    /// Gives the space up for a save that found no room; whether there was any to give.
    bool giveUp();

    /// A save has found no room, and the reserve has not been taken back since.
    bool outOfRoom() const { return mOutOfRoom; }
    void ranOutOfRoom() { mOutOfRoom = true; }
    /// Whether the store is out of room for the first time that this asks in a run: the player is told once.
    bool outOfRoomUntold() { return mOutOfRoom && !std::exchange(mTold, true); }

private:
    std::optional<std::filesystem::path> mFile;
    Room mRoom;
    bool mOutOfRoom = false;
    bool mTold = false;
};

} // namespace tavorin::platform
