// A text file as numbered lines, each of which can say where it came from when it is wrong.
#pragma once

#include "core/levels/GridText.h"

#include <filesystem>
#include <span>

namespace tavorin {

/// Bad input. The message names the file, the line and what was expected.
class TableError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Whatever parses here throws TableError.
struct TableLine {
    [[noreturn]] void fail(std::string_view expected, std::string_view found) const;

    bool empty() const { return text.empty(); }
    /// The text split at ",": the fields of a configuration line, or the rows of a grid, empty ones too.
    std::vector<std::string> parts() const { return split(text, ','); }

    /// Parses a piece of this line.
    int integer(std::string_view cell) const;
    std::vector<int> integers(const std::vector<std::string>& cells) const;
    /// The fields of a configuration line, of which there must be at least so many.
    std::vector<int> fields(std::size_t least = 0) const;

    TextGrid textGrid() const { return parseTextGrid(text); }
    IntGrid intGrid() const;
    /// An integer grid with a cell for every cell of the other.
    IntGrid intGridCovering(const IntGrid& other) const;

    std::string text;
    /// Counted from 0; messages count from 1, as text editors do.
    int index = 0;
    std::string file;
};

/// Takes either line ending. Whatever is missing throws TableError.
class TextTable {
public:
    static TextTable read(const std::filesystem::path& file);
    /// A text resource of the project, named without its extension, which is .txt or .csv.
    static TextTable load(std::string_view resource);

    /// What splitting at every line end gives, so a final line end is followed by an empty piece.
    std::span<const TableLine> pieces() const { return mPieces; }
    int pieceCount() const { return static_cast<int>(mPieces.size()); }
    /// The lines that have a line end: all pieces but the last.
    std::span<const TableLine> endedLines() const { return pieces().first(mPieces.size() - 1); }
    /// The pieces without that empty one, which is no level.
    std::span<const TableLine> lines() const { return mPieces.back().empty() ? endedLines() : pieces(); }
    int size() const { return static_cast<int>(lines().size()); }
    const TableLine& at(int index) const;

    /// The lines keep their own indices, but at() counts only those that are left.
    TextTable withoutEmptyLines() const;
    std::vector<std::string> nonEmptyTexts() const;
    /// Each non-empty line split at ",".
    TextGrid nonEmptyFields() const;

    /// The texts of the lines from `first` up to but not including `end`, with nothing between them.
    std::string joined(int first, int end) const;

private:
    TextTable() = default;

    std::vector<TableLine> mPieces;
};

} // namespace tavorin
