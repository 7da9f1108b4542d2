/*
 * Whether the reserve is held is read from the disk: the file's presence stops keep() from taking
 * more and lets giveUp() delete it.
 */
#include "platform/storage/Reserve.h"

#include "platform/storage/Files.h"

#include <system_error>

namespace tavorin::platform {
namespace {

namespace fs = std::filesystem;

// A bare file name has an empty parent path, so the working folder is measured instead.
std::optional<std::uintmax_t> freeSpace(const fs::path& folder) {
    std::error_code unknown;
    const fs::space_info space = fs::space(folder.empty() ? "." : folder, unknown);
    return unknown ? std::nullopt : std::optional(space.available);
}

} // namespace

Reserve::Reserve(std::optional<fs::path> file, Room room)
    : mFile(std::move(file)), mRoom(room ? std::move(room) : freeSpace) {}

// With 512 KiB to reserve, 1 MiB must be free; an unknown amount counts as too little.
void Reserve::keep() {
    if (!mFile || isFile(*mFile))
        return;
    // Taken back only once it leaves room for as much again.
    if (const auto room = mRoom(mFile->parent_path()); !room || *room < 2 * kBytes)
        return;
    try {
        reserveSpace(*mFile, kBytes);
        mOutOfRoom = false;
    } catch (const std::system_error&) {
        // Tried again with the next copy.
    }
}

bool Reserve::giveUp() {
    if (!mFile || !isFile(*mFile))
        return false;
    try {
        removeFile(*mFile);
    } catch (const std::system_error&) {
        // Nothing was freed, so the caller gains no room to retry in.
        return false;
    }
    return true;
}

} // namespace tavorin::platform
