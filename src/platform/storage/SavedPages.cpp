#include "platform/storage/SavedPages.h"

#include <algorithm>
#include <array>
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
constexpr std::size_t kLogSaltAt = 16;
constexpr std::size_t kSaltSize = 8;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::size_t kFrameSaltAt = 8;

constexpr int kLongestVarint = 9;
constexpr std::uint64_t kTextTypes = 13;
constexpr std::uint64_t kBlobTypes = 12;
constexpr std::uint64_t kZeroType = 8;
constexpr std::uint64_t kOneType = 9;
constexpr std::array<std::size_t, 7> kIntegerWidths{0, 1, 2, 3, 4, 6, 8};
constexpr std::size_t kColumns = 2;
constexpr char kFirstPrintable = ' ';
constexpr char kLastPrintable = '~';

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

struct Pages {
    std::size_t size = kUsualPageSize;
    std::size_t usable = kUsualPageSize;
    std::map<std::uint64_t, std::string_view> byNumber;
};

bool validPageSize(std::uint64_t size) {
    return size >= kSmallestPage && size <= kLargestPage && (size & (size - 1)) == 0;
}

std::optional<std::string_view> logSalt(std::string_view log) {
    const auto magic = bigEndian(log, 0, kPageNumberSize);
    if (log.size() < kLogHeaderSize || !magic || (*magic & kLogMagicMask) != kLogMagic)
        return std::nullopt;
    return log.substr(kLogSaltAt, kSaltSize);
}

Pages collectPages(std::string_view database, std::string_view log) {
    Pages pages;
    const bool header = database.starts_with(kFileMagic) && database.size() >= kFileHeaderSize;
    const std::uint64_t logPageSize =
        logSalt(log) ? bigEndian(log, kLogPageSizeAt, kPageNumberSize).value() : 0;
    std::size_t reserved = 0;
    if (auto size = header ? bigEndian(database, kPageSizeAt, 2) : std::nullopt;
        size && (*size == 1 || validPageSize(*size))) {
        pages.size = *size == 1 ? kLargestPage : *size;
        reserved = static_cast<std::uint8_t>(database[kReservedAt]);
    } else if (validPageSize(logPageSize)) {
        pages.size = logPageSize;
    }
    pages.usable = pages.size - std::min(reserved, pages.size - kSmallestPage);

    for (std::size_t number = 1; number * pages.size <= database.size(); ++number)
        pages.byNumber[number] = database.substr((number - 1) * pages.size, pages.size);

    // A later frame of a page is a newer version of it; frames left from an earlier log have another salt.
    if (logPageSize != pages.size)
        return pages;
    const std::string_view salt = *logSalt(log);
    for (std::size_t frame = kLogHeaderSize; frame + kFrameHeaderSize + pages.size <= log.size();
         frame += kFrameHeaderSize + pages.size) {
        const auto number = bigEndian(log, frame, kPageNumberSize);
        if (number != 0 && log.substr(frame + kFrameSaltAt, kSaltSize) == salt)
            pages.byNumber[*number] = log.substr(frame + kFrameHeaderSize, pages.size);
    }
    return pages;
}

/// The whole payload of a cell: its local part, at the cursor, followed by its overflow pages.
std::optional<std::string> payloadOf(const Pages& pages, const Cursor& cell, std::uint64_t size) {
    const std::size_t usable = pages.usable;
    // No payload is longer than all the pages hold.
    if (!cell.ok || size > pages.byNumber.size() * usable)
        return std::nullopt;
    const std::size_t mostLocal = usable - 35;
    std::size_t local = size;
    if (size > mostLocal) {
        const std::size_t leastLocal = (usable - 12) * 32 / 255 - 23;
        const std::size_t guess = leastLocal + (size - leastLocal) % (usable - 4);
        local = guess <= mostLocal ? guess : leastLocal;
    }
    if (cell.at > cell.bytes.size() || local > cell.bytes.size() - cell.at)
        return std::nullopt;
    std::string payload(cell.bytes.substr(cell.at, local));
    auto next = local < size ? bigEndian(cell.bytes, cell.at + local, kPageNumberSize) : std::nullopt;
    for (std::size_t hops = 0; payload.size() < size; ++hops) {
        const auto page = next ? pages.byNumber.find(*next) : pages.byNumber.end();
        if (page == pages.byNumber.end() || hops == pages.byNumber.size())
            return std::nullopt;
        next = bigEndian(page->second, 0, kPageNumberSize);
        payload += page->second.substr(
            kPageNumberSize, std::min<std::size_t>(size - payload.size(), usable - kPageNumberSize));
    }
    return payload;
}

std::size_t columnLength(std::uint64_t type) {
    if (type < kIntegerWidths.size())
        return kIntegerWidths.at(type);
    return type >= kBlobTypes ? (type - kBlobTypes) / 2 : 0;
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

std::optional<SavedRow> decodeRecord(std::int64_t rowid, std::string_view payload) {
    Cursor header{payload};
    const std::uint64_t headerSize = header.varint();
    if (!header.ok || headerSize > payload.size())
        return std::nullopt;
    std::vector<std::uint64_t> types;
    while (header.ok && header.at < headerSize && types.size() <= kColumns)
        types.push_back(header.varint());
    if (!header.ok || header.at != headerSize || types.size() != kColumns || types[0] < kTextTypes ||
        types[0] % 2 == 0)
        return std::nullopt;
    std::string_view body = payload.substr(headerSize);
    const auto key = columnValue(types[0], body);
    body.remove_prefix(std::min(body.size(), columnLength(types[0])));
    auto value = columnValue(types[1], body);
    if (!key || !value || !plausibleKey(std::get<std::string>(*key)))
        return std::nullopt;
    return SavedRow{rowid, std::get<std::string>(*key), std::move(*value)};
}

std::optional<SavedRow> decodeCell(const Pages& pages, std::string_view page, std::size_t at) {
    Cursor cell{page, at};
    const std::uint64_t size = cell.varint();
    const auto rowid = static_cast<std::int64_t>(cell.varint());
    const auto payload = payloadOf(pages, cell, size);
    return payload ? decodeRecord(rowid, *payload) : std::nullopt;
}

} // namespace

std::vector<SavedRow> readSavedPages(std::string_view database, std::string_view log) {
    const Pages pages = collectPages(database, log);
    std::vector<SavedRow> rows;
    for (const auto& [number, page] : pages.byNumber) {
        const std::size_t header = number == 1 ? kFileHeaderSize : 0;
        if (page.size() <= header + kLeafHeaderSize ||
            static_cast<std::uint8_t>(page[header]) != kTableLeafPage)
            continue;
        const std::uint64_t cells = *bigEndian(page, header + kCellCountAt, 2);
        for (std::uint64_t cell = 0; cell < cells; ++cell) {
            const auto pointer =
                bigEndian(page, header + kLeafHeaderSize + cell * kPointerSize, kPointerSize);
            if (!pointer)
                break;
            if (auto row = decodeCell(pages, page, *pointer))
                rows.push_back(std::move(*row));
        }
    }
    return rows;
}

} // namespace tavorin::platform
