#include "platform/storage/SavedPages.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <unordered_set>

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
constexpr std::uint8_t kIndexInteriorPage = 0x02;
constexpr std::uint8_t kTableInteriorPage = 0x05;
constexpr std::uint8_t kIndexLeafPage = 0x0A;
constexpr std::uint8_t kTableLeafPage = 0x0D;
constexpr std::size_t kCellCountAt = 3;
constexpr std::size_t kLeafHeaderSize = 8;
constexpr std::size_t kInteriorHeaderSize = 12;
constexpr std::size_t kRightChildAt = 8;
/// The schema's table is rooted on the first page.
constexpr std::uint64_t kSchemaRoot = 1;
constexpr std::size_t kPointerSize = 2;
constexpr std::size_t kPageNumberSize = 4;

constexpr int kLongestVarint = 9;
constexpr std::uint64_t kTextTypes = 13;
constexpr std::uint64_t kBlobTypes = 12;
constexpr std::uint64_t kZeroType = 8;
constexpr std::uint64_t kOneType = 9;
constexpr std::array<std::size_t, 7> kIntegerWidths{0, 1, 2, 3, 4, 6, 8};
/// Rows from before the store checked them have a key and a value; later ones a sequence and a checksum too.
constexpr std::size_t kOldColumns = 2;
constexpr std::size_t kColumns = 4;
constexpr std::string_view kSavedTable = "prefs";
/// A schema row: its kind, its name, its table's name, its root page and its statement.
constexpr std::size_t kSchemaColumns = 5;
constexpr std::size_t kSchemaRootColumn = 3;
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

/// One version of a page: the file's, or that of a frame of the log.
struct Version {
    std::string_view bytes;
    /// Only for a frame of the log.
    std::optional<LogPlace> place;
    /// The position of the frame that committed the save which wrote it, within its generation.
    std::size_t committedAt = 0;
};

/// What the pages are read as of: the file alone, or a generation of the log up to a position, over the file.
struct AsOf {
    std::optional<std::size_t> age;
    std::size_t upTo = 0;

    bool operator==(const AsOf&) const = default;
};

struct Pages {
    std::size_t size = kUsualPageSize;
    std::size_t usable = kUsualPageSize;
    /// Every version of each page: the file's first, then the log's by their places.
    std::map<std::uint64_t, std::vector<Version>> byNumber;
    std::size_t count = 0;
    /// Of each generation of the log, by age: the position of its last commit.
    std::vector<std::size_t> lastCommits;

    /// The page as it stood: its newest version in the generation up to the position, else the file's.
    std::optional<std::string_view> at(std::uint64_t number, const AsOf& asOf) const {
        const auto page = byNumber.find(number);
        if (page == byNumber.end())
            return std::nullopt;
        const std::vector<Version>& versions = page->second;
        const bool inFile = !versions.front().place;
        if (asOf.age) {
            const LogPlace last{.age = *asOf.age, .position = asOf.upTo};
            const auto logStart = versions.begin() + (inFile ? 1 : 0);
            const auto after = std::partition_point(
                logStart, versions.end(), [&last](const Version& version) { return *version.place <= last; });
            if (after != logStart && std::prev(after)->place->age == last.age)
                return std::prev(after)->bytes;
        }
        if (inFile)
            return versions.front().bytes;
        return std::nullopt;
    }

    /// The newest generation as its last save left it, over the file.
    AsOf newest() const { return lastOf(0); }
    AsOf lastOf(std::size_t age) const {
        return age < lastCommits.size() ? AsOf{.age = age, .upTo = lastCommits[age]} : AsOf{};
    }

    void recount() {
        count = 0;
        for (const auto& [number, versions] : byNumber)
            count += versions.size();
    }
};

bool validPageSize(std::uint64_t size) {
    return size >= kSmallestPage && size <= kLargestPage && (size & (size - 1)) == 0;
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
        pages.byNumber[number].push_back({database.substr((number - 1) * pages.size, pages.size)});
    LogFrames frames = readLogFrames(log, pages.size);
    for (const LogFrame& frame : frames.frames)
        pages.byNumber[frame.page].push_back({frame.bytes, frame.place, frame.committedAt});
    // No place, the file's, sorts first.
    for (auto& [number, versions] : pages.byNumber)
        std::ranges::stable_sort(versions, {}, &Version::place);
    pages.lastCommits = std::move(frames.lastCommits);
    pages.recount();
    return pages;
}

/// What is left of the budget, shared by every part of one read.
class Allowance {
public:
    explicit Allowance(const ReadBudget& budget)
        : mBytes(budget.bytes), mClock(budget.clock), mDeadline(mClock() + budget.time) {}

    /// Whether the read is to stop: the time is up, or the bytes ran out before.
    bool exhausted() {
        if (mClock() >= mDeadline)
            mCutShort = true;
        return mCutShort;
    }

    /// Takes the bytes of a payload, or cuts the read short where they are more than are left.
    bool take(std::uint64_t bytes) {
        if (bytes > mBytes - std::min(mSpent, mBytes)) {
            mCutShort = true;
            return false;
        }
        mSpent += bytes;
        return true;
    }

    bool cutShort() const { return mCutShort; }

private:
    std::size_t mBytes;
    std::chrono::steady_clock::time_point (*mClock)();
    std::chrono::steady_clock::time_point mDeadline;
    std::size_t mSpent = 0;
    bool mCutShort = false;
};

std::size_t mostLocalInTable(std::size_t usable) {
    return usable - 35;
}

std::size_t mostLocalInIndex(std::size_t usable) {
    return (usable - 12) * 64 / 255 - 23;
}

/// How much of a payload its cell holds on its own page; the rest is on overflow pages.
std::size_t localSize(std::size_t usable, std::uint64_t size, std::size_t mostLocal) {
    if (size <= mostLocal)
        return size;
    const std::size_t leastLocal = (usable - 12) * 32 / 255 - 23;
    const std::size_t guess = leastLocal + (size - leastLocal) % (usable - 4);
    return guess <= mostLocal ? guess : leastLocal;
}

/// The whole payload of a cell: its local part, at the cursor, followed by its overflow pages as they stood.
std::optional<std::string> payloadOf(const Pages& pages, const Cursor& cell, std::uint64_t size,
                                     std::size_t local, const AsOf& asOf) {
    if (!cell.ok || cell.at > cell.bytes.size() || local > cell.bytes.size() - cell.at)
        return std::nullopt;
    std::string payload(cell.bytes.substr(cell.at, local));
    auto next = local < size ? bigEndian(cell.bytes, cell.at + local, kPageNumberSize) : std::nullopt;
    for (std::size_t hops = 0; payload.size() < size; ++hops) {
        const auto page = next ? pages.at(*next, asOf) : std::nullopt;
        if (!page || hops == pages.count)
            return std::nullopt;
        next = bigEndian(*page, 0, kPageNumberSize);
        payload += page->substr(kPageNumberSize,
                                std::min<std::size_t>(size - payload.size(), pages.usable - kPageNumberSize));
    }
    return payload;
}

std::size_t columnLength(std::uint64_t type) {
    if (type < kIntegerWidths.size())
        return kIntegerWidths.at(type);
    return type >= kBlobTypes ? (type - kBlobTypes) / 2 : 0;
}

bool isInteger(std::uint64_t type) {
    return type < kIntegerWidths.size() || type == kZeroType || type == kOneType;
}

bool isText(std::uint64_t type) {
    return type >= kTextTypes && type % 2 == 1;
}

struct Column {
    std::uint64_t type = 0;
    std::string_view body;
};

/// The columns of a record, one more than the most wanted where it has more; nothing when it does not decode.
std::optional<std::vector<Column>> columnsOf(std::string_view payload, std::size_t most) {
    Cursor header{payload};
    const std::uint64_t headerSize = header.varint();
    if (!header.ok || headerSize > payload.size())
        return std::nullopt;
    std::vector<std::uint64_t> types;
    while (header.ok && header.at < headerSize && types.size() <= most)
        types.push_back(header.varint());
    if (!header.ok || header.at != headerSize)
        return std::nullopt;
    std::string_view body = payload.substr(headerSize);
    std::vector<Column> columns;
    for (const std::uint64_t type : types) {
        const std::size_t length = columnLength(type);
        if (length > body.size())
            return std::nullopt;
        columns.push_back({type, body.substr(0, length)});
        body.remove_prefix(length);
    }
    return columns;
}

/// Text and blobs both read as text, and a null as the empty text, as SQLite itself gives them to the store.
std::optional<SqlValue> columnValue(const Column& column) {
    const auto [type, body] = column;
    if (type == kZeroType || type == kOneType)
        return std::int64_t{type == kOneType ? 1 : 0};
    if (type >= kIntegerWidths.size() && type < kBlobTypes)
        return std::nullopt;
    if (type >= kBlobTypes)
        return std::string(body);
    if (type == 0)
        return std::string();
    const std::uint64_t bits = *bigEndian(body, 0, body.size());
    // Sign-extends the stored width.
    const unsigned unused = 64U - 8U * static_cast<unsigned>(body.size());
    return static_cast<std::int64_t>(bits << unused) >> unused;
}

bool plausibleKey(std::string_view key) {
    return !key.empty() &&
           std::ranges::all_of(key, [](char c) { return c >= kFirstPrintable && c <= kLastPrintable; });
}

/// The sequence and the checksum: integers, or null in a row that has not been checked yet.
std::optional<std::optional<std::int64_t>> checkColumn(const Column& column) {
    if (!isInteger(column.type))
        return std::nullopt;
    if (column.type == 0)
        return std::optional<std::int64_t>();
    return std::get<std::int64_t>(columnValue(column).value());
}

std::optional<SavedRow> decodeRecord(std::int64_t rowid, std::string_view payload) {
    const auto columns = columnsOf(payload, kColumns);
    if (!columns || (columns->size() != kColumns && columns->size() != kOldColumns) ||
        !isText(columns->front().type))
        return std::nullopt;
    const auto key = columnValue((*columns)[0]);
    auto value = columnValue((*columns)[1]);
    if (!key || !value || !plausibleKey(std::get<std::string>(*key)))
        return std::nullopt;
    SavedRow row{.key = std::get<std::string>(*key), .value = std::move(*value), .rowid = rowid};
    if (columns->size() == kColumns) {
        const auto sequence = checkColumn((*columns)[2]);
        const auto checksum = checkColumn((*columns)[3]);
        if (!sequence || !checksum)
            return std::nullopt;
        row.sequence = *sequence;
        row.checksum = *checksum;
    }
    return row;
}

/// The root page of a b-tree that the schema names, and whether it is the preference table's.
struct Root {
    std::uint64_t page = 0;
    bool saved = false;
};

std::optional<Root> rootOf(std::string_view payload) {
    const auto columns = columnsOf(payload, kSchemaColumns);
    if (!columns || columns->size() != kSchemaColumns || !isText((*columns)[0].type) ||
        !isText((*columns)[1].type) || !isInteger((*columns)[kSchemaRootColumn].type) ||
        (*columns)[kSchemaRootColumn].type == 0)
        return std::nullopt;
    const auto page = std::get<std::int64_t>(columnValue((*columns)[kSchemaRootColumn]).value());
    // Views and triggers have no b-tree.
    if (page <= 0)
        return std::nullopt;
    return Root{.page = static_cast<std::uint64_t>(page),
                .saved = (*columns)[0].body == "table" && (*columns)[1].body == kSavedTable};
}

/// The pages of the b-trees other than the preference table's, as the pages stood at one moment: from each
/// root that the schema names, through interior pages to the leaves and the overflow pages of their cells.
class TreeWalk {
public:
    TreeWalk(const Pages& pages, const AsOf& asOf, Allowance& allowance)
        : mPages(pages), mAsOf(asOf), mAllowance(allowance) {}

    /// Nothing when the schema does not read, or names no preference table.
    std::optional<std::unordered_set<std::uint64_t>> otherPages() && {
        std::optional<std::uint64_t> savedRoot;
        std::vector<std::uint64_t> roots;
        walk(kSchemaRoot, [&](const Cursor& cell, std::uint64_t size, std::size_t local) {
            const auto payload = size <= mPages.count * mPages.usable && mAllowance.take(size)
                                     ? payloadOf(mPages, cell, size, local, mAsOf)
                                     : std::nullopt;
            if (const auto root = payload ? rootOf(*payload) : std::nullopt; root && root->saved)
                savedRoot = root->page;
            else if (root)
                roots.push_back(root->page);
        });
        if (!savedRoot || mAllowance.cutShort())
            return std::nullopt;
        // Whatever else points at the table's root, its pages stay its own.
        mSeen.insert(*savedRoot);
        for (const std::uint64_t root : roots)
            walk(root, {});
        mSeen.erase(*savedRoot);
        return std::move(mSeen);
    }

private:
    using OnCell = std::function<void(const Cursor&, std::uint64_t size, std::size_t local)>;

    /// Each page of a b-tree that is not seen yet; the cells of its table leaves go to onCell, if any.
    void walk(std::uint64_t root, const OnCell& onCell) {
        std::vector<std::uint64_t> stack{root};
        while (!stack.empty() && !mAllowance.exhausted()) {
            const std::uint64_t number = stack.back();
            stack.pop_back();
            const auto page = mSeen.contains(number) ? std::nullopt : mPages.at(number, mAsOf);
            if (!page)
                continue;
            mSeen.insert(number);
            const std::size_t header = number == 1 ? kFileHeaderSize : 0;
            if (page->size() <= header + kInteriorHeaderSize)
                continue;
            const auto kind = static_cast<std::uint8_t>((*page)[header]);
            const bool interior = kind == kTableInteriorPage || kind == kIndexInteriorPage;
            const bool table = kind == kTableInteriorPage || kind == kTableLeafPage;
            if (!interior && kind != kTableLeafPage && kind != kIndexLeafPage)
                continue;
            const std::size_t mostLocal =
                table ? mostLocalInTable(mPages.usable) : mostLocalInIndex(mPages.usable);
            // No tree that is sound has more pages waiting than there are.
            const auto push = [&](std::optional<std::uint64_t> child) {
                if (child && stack.size() < mPages.count && !mSeen.contains(*child))
                    stack.push_back(*child);
            };
            const std::uint64_t cells = *bigEndian(*page, header + kCellCountAt, 2);
            const std::size_t pointers = header + (interior ? kInteriorHeaderSize : kLeafHeaderSize);
            for (std::uint64_t index = 0; index < cells; ++index) {
                const auto pointer = bigEndian(*page, pointers + index * kPointerSize, kPointerSize);
                if (!pointer)
                    break;
                Cursor cell{*page, *pointer};
                if (interior) {
                    push(bigEndian(*page, *pointer, kPageNumberSize));
                    cell.at += kPageNumberSize;
                }
                if (kind == kTableInteriorPage)
                    continue;
                const std::uint64_t size = cell.varint();
                if (table)
                    cell.varint();
                if (!cell.ok)
                    continue;
                const std::size_t local = localSize(mPages.usable, size, mostLocal);
                if (onCell)
                    onCell(cell, size, local);
                if (local < size)
                    seeChain(bigEndian(*page, cell.at + local, kPageNumberSize), size - local);
            }
            if (interior)
                push(bigEndian(*page, header + kRightChildAt, kPageNumberSize));
        }
    }

    /// The overflow pages that hold the rest of a payload, as far as they are found.
    void seeChain(std::optional<std::uint64_t> next, std::uint64_t left) {
        while (next && left > 0 && !mSeen.contains(*next)) {
            const auto page = mPages.at(*next, mAsOf);
            if (!page)
                return;
            mSeen.insert(*next);
            next = bigEndian(*page, 0, kPageNumberSize);
            left -= std::min<std::uint64_t>(left, mPages.usable - kPageNumberSize);
        }
    }

    const Pages& mPages;
    AsOf mAsOf;
    Allowance& mAllowance;
    std::unordered_set<std::uint64_t> mSeen;
};

/// Leaves out the versions of the pages that belong to another b-tree than the preference table's: the file's
/// as the file's schema shows them, a generation's as its last save left the schema, or as the file's does
/// where that does not read.
void leaveOutOtherTrees(Pages& pages, Allowance& allowance) {
    const auto otherPages = [&pages, &allowance](const AsOf& asOf) {
        return TreeWalk(pages, asOf, allowance).otherPages();
    };
    const auto inFile = otherPages({});
    std::vector<std::optional<std::unordered_set<std::uint64_t>>> inLog;
    for (std::size_t age = 0; age < pages.lastCommits.size(); ++age)
        inLog.push_back(otherPages(pages.lastOf(age)));
    if (allowance.cutShort())
        return;
    for (auto page = pages.byNumber.begin(); page != pages.byNumber.end();) {
        std::erase_if(page->second, [&](const Version& version) {
            const auto& others =
                version.place && inLog[version.place->age] ? inLog[version.place->age] : inFile;
            return others && others->contains(page->first);
        });
        page = page->second.empty() ? pages.byNumber.erase(page) : std::next(page);
    }
    pages.recount();
}

/// The key of a row whose payload its pages no longer give whole, from the part that its cell holds: a
/// version of the key all the same, damaged, with what the cell holds of its value.
std::optional<SavedRow> keyOfBroken(std::int64_t rowid, std::string_view local) {
    Cursor header{local};
    const std::uint64_t headerSize = header.varint();
    const std::uint64_t keyType = header.varint();
    const std::uint64_t valueType = header.varint();
    if (!header.ok || headerSize > local.size() || header.at > headerSize || !isText(keyType))
        return std::nullopt;
    const std::string_view body = local.substr(headerSize);
    const std::size_t keyLength = columnLength(keyType);
    if (keyLength > body.size() || !plausibleKey(body.substr(0, keyLength)))
        return std::nullopt;
    const std::string_view value =
        body.substr(keyLength, std::min(columnLength(valueType), body.size() - keyLength));
    return SavedRow{
        .key = std::string(body.substr(0, keyLength)), .value = std::string(value), .rowid = rowid};
}

class Reader {
public:
    Reader(const Pages& pages, Allowance& allowance) : mPages(pages), mAllowance(allowance) {}

    FoundRows read() {
        FoundRows found;
        for (const auto& [number, versions] : mPages.byNumber) {
            for (const Version& version : versions) {
                readLeaf(number, version, found.rows);
                if (mAllowance.cutShort()) {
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
        for (std::uint64_t cell = 0; cell < cells && !mAllowance.cutShort(); ++cell) {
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

    /// Where the pages of a row that spans them are looked for, in turn: as the row's own save left them in
    /// its own generation, as the newest save left them, and in the file. A row of an older generation is
    /// never put together from a newer one's frames.
    std::vector<AsOf> triesFor(const Version& version) const {
        if (!version.place)
            return {AsOf{}, mPages.newest()};
        const AsOf own{.age = version.place->age, .upTo = version.committedAt};
        if (version.place->age == 0)
            return {own, mPages.newest(), AsOf{}};
        return {own, AsOf{}};
    }

    /// The version of the row that checks out, trying the pages of its own save first.
    std::optional<FoundRow> readCell(const Version& version, std::size_t at) {
        if (mAllowance.exhausted())
            return std::nullopt;
        Cursor cell{version.bytes, at};
        const std::uint64_t size = cell.varint();
        const auto rowid = static_cast<std::int64_t>(cell.varint());
        std::optional<FoundRow> first;
        std::optional<FoundRow> broken;
        const std::vector<AsOf> tries = triesFor(version);
        for (auto asOf = tries.begin(); asOf != tries.end(); ++asOf) {
            if (std::find(tries.begin(), asOf, *asOf) != asOf)
                continue;
            const auto payload = payloadAsOf(cell, size, *asOf);
            auto row = payload ? decodeRecord(rowid, *payload) : std::nullopt;
            if (mAllowance.cutShort())
                return std::nullopt;
            if (!payload && !broken && cell.ok && cell.at <= version.bytes.size()) {
                const std::size_t local = localSize(mPages.usable, size, mostLocalInTable(mPages.usable));
                if (auto cut = keyOfBroken(rowid, version.bytes.substr(cell.at, local)))
                    broken =
                        FoundRow{.row = std::move(*cut), .state = RowState::Damaged, .place = version.place};
            }
            if (!row)
                continue;
            FoundRow found{.row = std::move(*row), .place = version.place};
            found.state = stateOf(found.row);
            if (found.state != RowState::Damaged)
                return found;
            if (!first)
                first = std::move(found);
            // A row that lies within its page has no other version to try.
            if (size <= mostLocalInTable(mPages.usable))
                break;
        }
        // Only where no try gives the row: its key still tells of a version that is lost.
        return first ? first : broken;
    }

    std::optional<std::string> payloadAsOf(const Cursor& cell, std::uint64_t size, const AsOf& asOf) {
        // No payload is longer than all the pages hold.
        if (!cell.ok || size > mPages.count * mPages.usable || !mAllowance.take(size))
            return std::nullopt;
        return payloadOf(mPages, cell, size, localSize(mPages.usable, size, mostLocalInTable(mPages.usable)),
                         asOf);
    }

    const Pages& mPages;
    Allowance& mAllowance;
};

} // namespace

FoundRows readSavedPages(std::string_view database, std::string_view log, const ReadBudget& budget) {
    Allowance allowance(budget);
    Pages pages = collectPages(database, log);
    leaveOutOtherTrees(pages, allowance);
    if (allowance.cutShort())
        return {.cutShort = true};
    return Reader(pages, allowance).read();
}

} // namespace tavorin::platform
