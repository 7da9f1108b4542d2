/*
 * Reads a text file into numbered pieces and parses their cells, turning mismatches into a
 * TableError that names file and line. Each line carries its own file name and index, so it can
 * still report an error after it was copied or the lines around it were dropped.
 */
#include "tools/tables/TextTable.h"

#include "platform/storage/Files.h"
#include "tools/project/AuthoringProject.h"

#include <fmt/format.h>

namespace tavorin {

void TableLine::fail(std::string_view expected, std::string_view found) const {
    throw TableError(fmt::format("{}:{}: expected {} but found {}", file, index + 1, expected, found));
}

int TableLine::integer(std::string_view cell) const {
    const auto value = tryParseInt(cell);
    if (!value)
        fail("an integer", fmt::format("\"{}\"", cell));
    return *value;
}

std::vector<int> TableLine::integers(const std::vector<std::string>& cells) const {
    std::vector<int> values;
    values.reserve(cells.size());
    for (const std::string& cell : cells)
        values.push_back(integer(cell));
    return values;
}

std::vector<int> TableLine::fields(std::size_t least) const {
    // Cells are parsed before they are counted, so a line that is both short and malformed is
    // reported for its bad cell.
    std::vector<int> values = integers(parts());
    if (values.size() < least)
        fail(fmt::format("{} fields", least), std::to_string(values.size()));
    return values;
}

IntGrid TableLine::intGrid() const {
    IntGrid grid;
    for (const auto& row : textGrid())
        grid.push_back(integers(row));
    return grid;
}

IntGrid TableLine::intGridCovering(const IntGrid& other) const {
    IntGrid grid = intGrid();
    // Only a shortage fails; surplus rows and cells are accepted. The row count must be checked
    // first, because the loop indexes this grid by the other's rows.
    if (grid.size() < other.size())
        fail(fmt::format("{} rows", other.size()), std::to_string(grid.size()));
    for (std::size_t row = 0; row < other.size(); ++row) {
        if (grid[row].size() < other[row].size())
            fail(fmt::format("a row of {} cells", other[row].size()), std::to_string(grid[row].size()));
    }
    return grid;
}

TextTable TextTable::read(const std::filesystem::path& file) {
    const auto content = platform::readFile(file);
    if (!content)
        throw TableError(file.string() + ": expected a text file that can be read");
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // A mark left in place would become part of the first line's text, and so of its first cell.
    const auto start = content->starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;

    TextTable table;
    for (std::string& text : split(std::string_view(*content).substr(start), '\n')) {
        // Without this, the blank lines of a file with "\r\n" would not count as empty.
        if (text.ends_with('\r'))
            text.pop_back();
        // The count is taken before the piece goes in, so the first piece gets index 0.
        table.mPieces.push_back({std::move(text), table.pieceCount(), file.string()});
    }
    return table;
}

TextTable TextTable::load(std::string_view resource) {
    const std::string stem = authoringProject().resource(resource).string();
    for (const char* extension : {".txt", ".csv"}) {
        // With the error code, a lookup that fails counts as a missing file instead of throwing a
        // filesystem error. The .txt file wins where both exist.
        if (std::error_code missing; std::filesystem::exists(stem + extension, missing))
            return read(stem + extension);
    }
    throw TableError(stem + ": expected a .txt or .csv file of this name but found none");
}

const TableLine& TextTable::at(int index) const {
    if (index < 0 || index >= size())
        mPieces.back().fail(fmt::format("a line of index {}", index),
                            fmt::format("the table's end after {} of them", size()));
    return mPieces[index];
}

TextTable TextTable::withoutEmptyLines() const {
    TextTable table = *this;
    // The last piece stays even when empty, because lines() looks at it to decide whether to leave
    // it out. "a\n\nb\n" keeps the indices 0, 2 and 3, so size() is 2 and at(1) is the line of
    // index 2.
    std::erase_if(table.mPieces, [last = mPieces.back().index](const auto& line) {
        return line.empty() && line.index != last;
    });
    return table;
}

std::vector<std::string> TextTable::nonEmptyTexts() const {
    std::vector<std::string> texts;
    for (const TableLine& line : mPieces) {
        if (!line.empty())
            texts.push_back(line.text);
    }
    return texts;
}

TextGrid TextTable::nonEmptyFields() const {
    TextGrid fields;
    for (const std::string& text : nonEmptyTexts())
        fields.push_back(split(text, ','));
    return fields;
}

std::string TextTable::joined(int first, int end) const {
    std::string text;
    // An `end` past the table is cut to size(), and a `first` that reaches it gives an empty text.
    for (int index = first; index < std::min(end, size()); ++index)
        text += mPieces[index].text;
    return text;
}

} // namespace tavorin
