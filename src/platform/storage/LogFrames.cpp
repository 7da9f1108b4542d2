#include "platform/storage/LogFrames.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace tavorin::platform {
namespace {

// The parts of SQLite's write-ahead log that place a frame.
constexpr std::uint32_t kLittleEndianSums = 0x377f0682;
constexpr std::uint32_t kBigEndianSums = 0x377f0683;
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kPageSizeAt = 8;
constexpr std::size_t kHeaderSaltsAt = 16;
constexpr std::size_t kHeaderSumAt = 24;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::size_t kCommitAt = 4;
constexpr std::size_t kFrameSaltsAt = 8;
constexpr std::size_t kFrameSumAt = 16;
/// The frame header's page number and commit size are summed with its page; its salts are not.
constexpr std::size_t kSummedHeader = 8;
constexpr std::size_t kWordSize = 4;
constexpr std::size_t kSmallestPage = 512;
constexpr std::size_t kLargestPage = 65536;

std::uint32_t word(std::string_view bytes, std::size_t at, bool bigEndian) {
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < kWordSize; ++index) {
        const auto byte = static_cast<std::uint8_t>(bytes[at + (bigEndian ? index : kWordSize - 1 - index)]);
        value = value << 8U | byte;
    }
    return value;
}

/// SQLite's running sum over pairs of words.
struct Sum {
    std::uint32_t first = 0;
    std::uint32_t second = 0;

    bool operator==(const Sum&) const = default;
};

Sum summed(Sum sum, std::string_view bytes, bool bigEndian) {
    for (std::size_t at = 0; at + 2 * kWordSize <= bytes.size(); at += 2 * kWordSize) {
        sum.first += word(bytes, at, bigEndian) + sum.second;
        sum.second += word(bytes, at + kWordSize, bigEndian) + sum.first;
    }
    return sum;
}

/// A stored sum is big-endian whatever order it was computed in.
Sum storedSum(std::string_view bytes, std::size_t at) {
    return {word(bytes, at, true), word(bytes, at + kWordSize, true)};
}

struct Salts {
    std::uint32_t first = 0;
    std::uint32_t second = 0;

    auto operator<=>(const Salts&) const = default;
};

Salts saltsAt(std::string_view bytes, std::size_t at) {
    return {word(bytes, at, true), word(bytes, at + kWordSize, true)};
}

Sum summedFrame(Sum before, std::string_view frame, bool bigEndian) {
    return summed(summed(before, frame.substr(0, kSummedHeader), bigEndian), frame.substr(kFrameHeaderSize),
                  bigEndian);
}

/// Whether each frame's stored sum is what its content gives on from the one before it, the first frame's
/// on from the header's. A frame whose own stored sum is damaged is linked all the same where the next
/// frame's sum goes on from what its content gives: the content is then as it was written.
std::vector<bool> chainLinks(std::string_view header, const std::vector<std::string_view>& frames,
                             bool bigEndian) {
    std::vector<bool> linked(frames.size());
    Sum before = storedSum(header, kHeaderSumAt);
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const Sum sum = summedFrame(before, frames[index], bigEndian);
        before = storedSum(frames[index], kFrameSumAt);
        linked[index] = sum == before;
        if (!linked[index] && index + 1 < frames.size() &&
            summedFrame(sum, frames[index + 1], bigEndian) == storedSum(frames[index + 1], kFrameSumAt)) {
            linked[index] = true;
            before = sum;
        }
    }
    return linked;
}

/// The generation of each frame: that of the chain it is in, as most of the chain's salts give it, or its own
/// salts outside any chain.
std::vector<Salts> generationsOf(const std::vector<std::string_view>& frames, const std::vector<bool>& linked,
                                 std::optional<Salts> headerSalts) {
    std::vector<Salts> generations(frames.size());
    for (std::size_t start = 0; start < frames.size();) {
        std::size_t end = start + 1;
        while (end < frames.size() && linked[end])
            ++end;
        std::vector<Salts> votes;
        if (start == 0 && linked[0] && headerSalts)
            votes.push_back(*headerSalts);
        for (std::size_t index = start; index < end; ++index)
            votes.push_back(saltsAt(frames[index], kFrameSaltsAt));
        std::map<Salts, std::size_t> counts;
        for (const Salts& vote : votes)
            ++counts[vote];
        // On a tie the earliest vote wins.
        const Salts chosen = *std::ranges::max_element(
            votes, [&counts](const Salts& left, const Salts& right) { return counts[left] < counts[right]; });
        std::fill(generations.begin() + static_cast<std::ptrdiff_t>(start),
                  generations.begin() + static_cast<std::ptrdiff_t>(end), chosen);
        start = end;
    }
    return generations;
}

} // namespace

std::optional<std::size_t> logPageSize(std::string_view log) {
    if (log.size() < kHeaderSize)
        return std::nullopt;
    const std::uint32_t magic = word(log, 0, true);
    const std::size_t size = word(log, kPageSizeAt, true);
    if ((magic != kLittleEndianSums && magic != kBigEndianSums) || size < kSmallestPage ||
        size > kLargestPage || (size & (size - 1)) != 0)
        return std::nullopt;
    return size;
}

LogFrames readLogFrames(std::string_view log, std::size_t pageSize) {
    if (log.size() < kHeaderSize)
        return {};
    const std::string_view header = log.substr(0, kHeaderSize);
    const std::size_t frameSize = kFrameHeaderSize + pageSize;
    std::vector<std::string_view> frames;
    for (std::size_t at = kHeaderSize; at + frameSize <= log.size(); at += frameSize)
        frames.push_back(log.substr(at, frameSize));
    if (frames.empty())
        return {};

    // A damaged magic number leaves the order of the sums to whichever chains more frames.
    const std::uint32_t magic = word(header, 0, true);
    std::vector<bool> orders{magic == kBigEndianSums};
    if (magic != kLittleEndianSums && magic != kBigEndianSums)
        orders.push_back(true);
    std::vector<bool> linked;
    std::size_t mostLinks = 0;
    for (const bool bigEndian : orders) {
        std::vector<bool> links = chainLinks(header, frames, bigEndian);
        const auto count = static_cast<std::size_t>(std::ranges::count(links, true));
        if (linked.empty() || count > mostLinks) {
            linked = std::move(links);
            mostLinks = count;
        }
    }
    const bool headerHolds = (magic == kLittleEndianSums || magic == kBigEndianSums) &&
                             summed({}, header.substr(0, kHeaderSumAt), magic == kBigEndianSums) ==
                                 storedSum(header, kHeaderSumAt);
    const std::optional<Salts> headerSalts =
        headerHolds ? std::optional(saltsAt(header, kHeaderSaltsAt)) : std::nullopt;
    const std::vector<Salts> generations = generationsOf(frames, linked, headerSalts);

    // A save ends at its commit frame: walking back, each frame is committed by the nearest commit frame
    // after it, until a frame of another generation comes between. A commit frame whose own sum does not
    // chain did not land whole, and commits nothing, as SQLite reads a log.
    struct Committed {
        std::size_t index = 0;
        std::size_t committedAt = 0;
    };
    std::vector<Committed> committed;
    std::size_t committedAt = 0;
    for (std::size_t index = frames.size(); index-- > 0;) {
        if (index + 1 == frames.size() || generations[index] != generations[index + 1])
            committedAt = 0;
        if (word(frames[index], kCommitAt, true) != 0 && linked[index])
            committedAt = index + 1;
        if (committedAt != 0 && word(frames[index], 0, true) != 0)
            committed.push_back({index, committedAt});
    }
    std::ranges::reverse(committed);

    // Each restart raises the first salt by one, so the newest generation's is counted back from; of two with
    // the same, the one that reaches nearer the log's start came later.
    const std::uint32_t newest = headerSalts ? headerSalts->first : generations[0].first;
    std::map<Salts, std::tuple<std::uint32_t, std::size_t>> order;
    for (const Committed& each : committed) {
        const Salts& salts = generations[each.index];
        order.try_emplace(salts, static_cast<std::uint32_t>(newest - salts.first), each.index);
    }
    std::vector<std::pair<std::tuple<std::uint32_t, std::size_t>, Salts>> byAge;
    byAge.reserve(order.size());
    for (const auto& [salts, key] : order)
        byAge.emplace_back(key, salts);
    std::ranges::sort(byAge);
    std::map<Salts, std::size_t> ages;
    for (std::size_t age = 0; age < byAge.size(); ++age)
        ages.emplace(byAge[age].second, age);

    LogFrames found;
    found.lastCommits.resize(byAge.size());
    for (const Committed& each : committed) {
        const std::size_t age = ages.at(generations[each.index]);
        found.frames.push_back({.page = word(frames[each.index], 0, true),
                                .bytes = frames[each.index].substr(kFrameHeaderSize),
                                .place = {.age = age, .position = each.index + 1},
                                .committedAt = each.committedAt});
        found.lastCommits[age] = std::max(found.lastCommits[age], each.committedAt);
    }
    return found;
}

bool endsInsideAWrite(std::string_view log) {
    if (log.empty())
        return false;
    if (log.size() < kHeaderSize)
        return true;
    const std::optional<std::size_t> pageSize = logPageSize(log);
    if (!pageSize)
        return false;
    const std::size_t frameSize = kFrameHeaderSize + *pageSize;
    const std::size_t framed = log.size() - kHeaderSize;
    if (framed % frameSize != 0)
        return true;
    // Every save ends on its commit frame, and a log that starts over writes its new saves over the old.
    return framed != 0 && word(log, log.size() - frameSize + kCommitAt, true) == 0;
}

} // namespace tavorin::platform
