// Reads the frames of a write-ahead log that saves committed, each placed in its generation: the log starts
// over from its first frame after a checkpoint, and the frames of older generations stay behind the new end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tavorin::platform {

/// Where a version found in the log sits: its generation, counted back from the newest (0), and its
/// frame's position within that generation, counted from 1.
struct LogPlace {
    std::size_t age = 0;
    std::size_t position = 0;

    auto operator<=>(const LogPlace&) const = default;
};

struct LogFrame {
    std::uint64_t page = 0;
    /// The page as the frame holds it.
    std::string_view bytes;
    LogPlace place;
    /// The position of the frame that committed the save which wrote it, within the same generation.
    std::size_t committedAt = 0;
};

struct LogFrames {
    /// In the order of the log.
    std::vector<LogFrame> frames;
    /// Of each generation, by age: the position of its last commit.
    std::vector<std::size_t> lastCommits;
};

/// The log's page size, when its header gives a valid one.
std::optional<std::size_t> logPageSize(std::string_view log);

/// Every frame of the log whose save a commit frame of its own generation ended, with nothing of another
/// generation in between; also frames past a broken one. Only a commit frame whose own checksum chains on
/// from the frame before it (the header, for the first) ends a save. Frames whose checksums chain on from one
/// another belong to one generation whatever their salts say; a frame outside any chain goes by its salts.
/// The generations are ordered by their first salt, counted back from the header's, or from the first frame's
/// where the header does not check out.
LogFrames readLogFrames(std::string_view log, std::size_t pageSize);

/// Whether the log ends inside a write, as a save cut short or a copy by plain writes that is not done yet
/// leaves it: inside its header or a frame, or on a frame that commits nothing. A log that is empty, or whose
/// header gives no page size, tells nothing.
bool endsInsideAWrite(std::string_view log);

} // namespace tavorin::platform
