#include "platform/storage/SavedPages.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>

namespace tavorin::platform {
namespace {

// The parts of SQLite's file format that hold a table's rows.
constexpr std::string_view kFileMagic{"SQLite format 3\0", 16};
constexpr std::size_t kFileHeaderSize = 100;
constexpr std::size_t kPageSizeAt = 16;
constexpr std::size_t kReservedAt = 20;
/// What a page size of 1 in the header stands for.
constexpr std::size_t kLargestPage = 65536;
constexpr std::size_t kSmallestPage = 512;
/// SQLite's own default: the best guess when no header says otherwise.
constexpr std::size_t kUsualPageSize = 4096;
constexpr std::uint8_t kTableLeafPage = 0x0D;
constexpr std::size_t kCellCountAt = 3;
constexpr std::size_t kLeafHeaderSize = 8;
constexpr std::size_t kPointerSize = 2;
constexpr std::size_t kPageNumberSize = 4;

constexpr std::uint32_t kLogMagic = 0x377f0682;
constexpr std::uint32_t kLogMagicMask = ~std::uint32_t{1};
constexpr std::size_t kLogHeaderSize = 32;
constexpr std::size_t kLogPageSizeAt = 8;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::size_t kFrameCommitAt = 4;
constexpr std::size_t kFrameSaltAt = 8;
constexpr std::size_t kSaltSize = 8;

constexpr int kLongestVarint = 9;
constexpr std::uint64_t kTextTypes = 13;
constexpr std::uint64_t kBlobTypes = 12;
constexpr std::uint64_t kZeroType = 8;
constexpr std::uint64_t kOneType = 9;
constexpr std::array<std::size_t, 7> kIntegerWidths{0, 1, 2, 3, 4, 6, 8};
/// Rows from before the store checked them have a key and a value; later ones a sequence and a checksum too.
constexpr std::size_t kOldColumns = 2;
constexpr std::size_t kColumns = 4;
constexpr char kFirstPrintable = ' ';
constexpr char kLastPrintable = '~';
/// The file's own pages come before every frame of the log.
constexpr std::size_t kFilePosition = 0;
constexpr std::size_t kNewest = std::numeric_limits<std::size_t>::max();

std::optional<std::uint64_t> bigEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    if (at > bytes.size() || width > bytes.size() - at)
        return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t index = 0; index < width; ++index)
        value = value << 8U | static_cast<std::uint8_t>(bytes[at + index]);
    return value;
}

/// Reads forward through bytes; once a read has run past the end, every later one fails too.
struct Cursor {
    std::string_view bytes;
    std::size_t at = 0;
    bool ok = true;

    std::uint64_t varint() {
        std::uint64_t value = 0;
        for (int count = 1; ok; ++count) {
            if (at >= bytes.size()) {
                ok = false;
                break;
            }
            const auto byte = static_cast<std::uint8_t>(bytes[at++]);
            if (count == kLongestVarint)
                return value << 8U | byte;
            value = value << 7U | (byte & 0x7FU);
            if ((byte & 0x80U) == 0)
                return value;
        }
        return 0;
    }
};

/// One version of a page: the file's, or that of a frame of the log.
struct Version {
    std::size_t position = kFilePosition;
    std::string_view bytes;
    /// The position of the frame that committed the save which wrote it.
    std::size_t committedAt = kFilePosition;
};

struct Pages {
    std::size_t size = kUsualPageSize;
    std::size_t usable = kUsualPageSize;
    /// Every version of each page, in the order of their positions.
    std::map<std::uint64_t, std::vector<Version>> byNumber;
    std::size_t count = 0;

    /// The newest version of the page at a position, if there is one.
    std::optional<std::string_view> at(std::uint64_t number, std::size_t position) const {
        const auto page = byNumber.find(number);
        if (page == byNumber.end())
            return std::nullopt;
        const auto after = std::ranges::upper_bound(page->second, position, {}, &Version::position);
        if (after == page->second.begin())
            return std::nullopt;
        return std::prev(after)->bytes;
    }

    void add(std::uint64_t number, Version version) {
        byNumber[number].push_back(version);
        ++count;
    }
};

bool validPageSize(std::uint64_t size) {
    return size >= kSmallestPage && size <= kLargestPage && (size & (size - 1)) == 0;
}

std::optional<std::size_t> logPageSize(std::string_view log) {
    const auto magic = bigEndian(log, 0, kPageNumberSize);
    const auto size = bigEndian(log, kLogPageSizeAt, kPageNumberSize);
    if (!magic || (*magic & kLogMagicMask) != kLogMagic || !size || !validPageSize(*size))
        return std::nullopt;
    return *size;
}

/// The log's frames that belong to a committed save: those followed, within frames of the same salt, by
/// one that ends a save. Frames of older logs keep their own salt, and a broken frame ends no save but its
/// own.
void addFrames(Pages& pages, std::string_view log) {
    const std::size_t frameSize = kFrameHeaderSize + pages.size;
    std::vector<std::string_view> frames;
    for (std::size_t at = kLogHeaderSize; at + frameSize <= log.size(); at += frameSize)
        frames.push_back(log.substr(at, frameSize));
    std::size_t committedAt = kFilePosition;
    for (std::size_t index = frames.size(); index-- > 0;) {
        const std::string_view frame = frames[index];
        const std::size_t position = index + 1;
        if (position == frames.size() ||
            frame.substr(kFrameSaltAt, kSaltSize) != frames[index + 1].substr(kFrameSaltAt, kSaltSize))
            committedAt = kFilePosition;
        if (bigEndian(frame, kFrameCommitAt, kPageNumberSize) != 0)
            committedAt = position;
        const auto number = bigEndian(frame, 0, kPageNumberSize).value();
        if (committedAt != kFilePosition && number != 0)
            pages.add(number, {position, frame.substr(kFrameHeaderSize), committedAt});
    }
    for (auto& [number, versions] : pages.byNumber)
        std::ranges::sort(versions, {}, &Version::position);
}

Pages collectPages(std::string_view database, std::string_view log) {
    Pages pages;
    const bool header = database.starts_with(kFileMagic) && database.size() >= kFileHeaderSize;
    std::size_t reserved = 0;
    if (auto size = header ? bigEndian(database, kPageSizeAt, 2) : std::nullopt;
        size && (*size == 1 || validPageSize(*size))) {
        pages.size = *size == 1 ? kLargestPage : *size;
        reserved = static_cast<std::uint8_t>(database[kReservedAt]);
    } else if (const auto size = logPageSize(log)) {
        pages.size = *size;
    }
    pages.usable = pages.size - std::min(reserved, pages.size - kSmallestPage);

    for (std::size_t number = 1; number * pages.size <= database.size(); ++number)
        pages.add(number, {kFilePosition, database.substr((number - 1) * pages.size, pages.size)});
    addFrames(pages, log);
    return pages;
}

std::size_t columnLength(std::uint64_t type) {
    if (type < kIntegerWidths.size())
        return kIntegerWidths.at(type);
    return type >= kBlobTypes ? (type - kBlobTypes) / 2 : 0;
}

bool isInteger(std::uint64_t type) {
    return type < kIntegerWidths.size() || type == kZeroType || type == kOneType;
}

/// Text and blobs both read as text, and a null as the empty text, as SQLite itself gives them to the store.
std::optional<SqlValue> columnValue(std::uint64_t type, std::string_view body) {
    if (type == kZeroType || type == kOneType)
        return std::int64_t{type == kOneType ? 1 : 0};
    const std::size_t length = columnLength(type);
    if ((type >= kIntegerWidths.size() && type < kBlobTypes) || length > body.size())
        return std::nullopt;
    if (type >= kBlobTypes)
        return std::string(body.substr(0, length));
    if (type == 0)
        return std::string();
    const std::uint64_t bits = *bigEndian(body, 0, length);
    // Sign-extends the stored width.
    const unsigned unused = 64U - 8U * static_cast<unsigned>(length);
    return static_cast<std::int64_t>(bits << unused) >> unused;
}

bool plausibleKey(std::string_view key) {
    return !key.empty() &&
           std::ranges::all_of(key, [](char c) { return c >= kFirstPrintable && c <= kLastPrintable; });
}

/// The sequence and the checksum: integers, or null in a row that has not been checked yet.
std::optional<std::optional<std::int64_t>> checkColumn(std::uint64_t type, std::string_view body) {
    if (!isInteger(type))
        return std::nullopt;
    if (type == 0)
        return std::optional<std::int64_t>();
    const auto value = columnValue(type, body);
    if (!value)
        return std::nullopt;
    return std::get<std::int64_t>(*value);
}

std::optional<SavedRow> decodeRecord(std::int64_t rowid, std::string_view payload) {
    Cursor header{payload};
    const std::uint64_t headerSize = header.varint();
    if (!header.ok || headerSize > payload.size())
        return std::nullopt;
    std::vector<std::uint64_t> types;
    while (header.ok && header.at < headerSize && types.size() <= kColumns)
        types.push_back(header.varint());
    if (!header.ok || header.at != headerSize || (types.size() != kColumns && types.size() != kOldColumns) ||
        types[0] < kTextTypes || types[0] % 2 == 0)
        return std::nullopt;
    std::string_view body = payload.substr(headerSize);
    std::vector<std::optional<SqlValue>> values;
    std::vector<std::optional<std::optional<std::int64_t>>> checks;
    for (std::size_t column = 0; column < types.size(); ++column) {
        if (column < kOldColumns)
            values.push_back(columnValue(types[column], body));
        else
            checks.push_back(checkColumn(types[column], body));
        if (columnLength(types[column]) > body.size())
            return std::nullopt;
        body.remove_prefix(columnLength(types[column]));
    }
    if (!values[0] || !values[1] || !plausibleKey(std::get<std::string>(*values[0])) ||
        std::ranges::any_of(checks, [](const auto& check) { return !check; }))
        return std::nullopt;
    SavedRow row{.key = std::get<std::string>(*values[0]), .value = std::move(*values[1]), .rowid = rowid};
    if (!checks.empty()) {
        row.sequence = *checks[0];
        row.checksum = *checks[1];
    }
    return row;
}

class Reader {
public:
    Reader(const Pages& pages, const ReadBudget& budget)
        : mPages(pages), mBudget(budget), mDeadline(std::chrono::steady_clock::now() + budget.time) {}

    FoundRows read() {
        FoundRows found;
        for (const auto& [number, versions] : mPages.byNumber) {
            for (const Version& version : versions) {
                readLeaf(number, version, found.rows);
                if (mCutShort) {
                    found.cutShort = true;
                    return found;
                }
            }
        }
        return found;
    }

private:
    void readLeaf(std::uint64_t number, const Version& version, std::vector<FoundRow>& rows) {
        const std::string_view page = version.bytes;
        const std::size_t header = number == 1 ? kFileHeaderSize : 0;
        if (page.size() <= header + kLeafHeaderSize ||
            static_cast<std::uint8_t>(page[header]) != kTableLeafPage)
            return;
        const std::uint64_t cells = *bigEndian(page, header + kCellCountAt, 2);
        // A cell that several pointers share is read once.
        std::vector<bool> seen(page.size());
        for (std::uint64_t cell = 0; cell < cells && !mCutShort; ++cell) {
            const auto pointer =
                bigEndian(page, header + kLeafHeaderSize + cell * kPointerSize, kPointerSize);
            if (!pointer)
                break;
            if (*pointer >= page.size() || seen[*pointer])
                continue;
            seen[*pointer] = true;
            if (auto row = readCell(version, *pointer))
                rows.push_back(std::move(*row));
        }
    }

    /// The version of the row that checks out, trying the pages of its own save first.
    std::optional<FoundRow> readCell(const Version& version, std::size_t at) {
        if (std::chrono::steady_clock::now() > mDeadline) {
            mCutShort = true;
            return std::nullopt;
        }
        Cursor cell{version.bytes, at};
        const std::uint64_t size = cell.varint();
        const auto rowid = static_cast<std::int64_t>(cell.varint());
        std::optional<FoundRow> first;
        const std::array<std::size_t, 3> tries{version.committedAt, kNewest, kFilePosition};
        for (auto asOf = tries.begin(); asOf != tries.end(); ++asOf) {
            if (std::find(tries.begin(), asOf, *asOf) != asOf)
                continue;
            const auto payload = payloadOf(cell, size, *asOf);
            auto row = payload ? decodeRecord(rowid, *payload) : std::nullopt;
            if (mCutShort)
                return std::nullopt;
            if (!row)
                continue;
            FoundRow found{.row = std::move(*row)};
            if (version.position != kFilePosition)
                found.place = LogPlace{.age = 0, .position = version.position};
            found.state = stateOf(found.row);
            if (found.state != RowState::Damaged)
                return found;
            if (!first)
                first = std::move(found);
            // A row that lies within its page has no other version to try.
            if (!spills(size))
                break;
        }
        return first;
    }

    std::size_t mostLocal() const { return mPages.usable - 35; }
    bool spills(std::uint64_t size) const { return size > mostLocal(); }

    /// The whole payload of a cell: its local part, at the cursor, followed by its overflow pages as they
    /// stood at a position.
    std::optional<std::string> payloadOf(const Cursor& cell, std::uint64_t size, std::size_t asOf) {
        const std::size_t usable = mPages.usable;
        // No payload is longer than all the pages hold.
        if (!cell.ok || size > mPages.count * usable)
            return std::nullopt;
        if (size > mBudget.bytes - std::min(mSpent, mBudget.bytes)) {
            mCutShort = true;
            return std::nullopt;
        }
        std::size_t local = size;
        if (spills(size)) {
            const std::size_t leastLocal = (usable - 12) * 32 / 255 - 23;
            const std::size_t guess = leastLocal + (size - leastLocal) % (usable - 4);
            local = guess <= mostLocal() ? guess : leastLocal;
        }
        if (cell.at > cell.bytes.size() || local > cell.bytes.size() - cell.at)
            return std::nullopt;
        mSpent += size;
        std::string payload(cell.bytes.substr(cell.at, local));
        auto next = local < size ? bigEndian(cell.bytes, cell.at + local, kPageNumberSize) : std::nullopt;
        for (std::size_t hops = 0; payload.size() < size; ++hops) {
            const auto page = next ? mPages.at(*next, asOf) : std::nullopt;
            if (!page || hops == mPages.count)
                return std::nullopt;
            next = bigEndian(*page, 0, kPageNumberSize);
            payload += page->substr(kPageNumberSize,
                                    std::min<std::size_t>(size - payload.size(), usable - kPageNumberSize));
        }
        return payload;
    }

    const Pages& mPages;
    const ReadBudget& mBudget;
    std::chrono::steady_clock::time_point mDeadline;
    std::size_t mSpent = 0;
    bool mCutShort = false;
};

} // namespace

FoundRows readSavedPages(std::string_view database, std::string_view log, const ReadBudget& budget) {
    const Pages pages = collectPages(database, log);
    return Reader(pages, budget).read();
}

} // namespace tavorin::platform
