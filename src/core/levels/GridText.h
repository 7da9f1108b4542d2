// Grid text: a level's cells as one line, with "," between rows and ";" between cells.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin {

/// Row 0 is the first of the text and the lowest on screen.
using IntGrid = std::vector<std::vector<int>>;
using TextGrid = std::vector<std::vector<std::string>>;

class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Empty parts are kept.
std::vector<std::string> split(std::string_view text, char separator);
/// Takes either line ending.
std::vector<std::string> nonEmptyLines(std::string_view text);

/// Decimal, with an optional sign and blanks around it.
std::optional<int> tryParseInt(std::string_view text);
/// Both throw FormatError.
int parseInt(std::string_view text);
std::vector<int> parseInts(const std::vector<std::string>& texts);

/// Empty rows are skipped, empty cells are not.
TextGrid parseTextGrid(std::string_view text);
/// Throws FormatError.
IntGrid parseIntGrid(std::string_view text);

std::string gridText(const TextGrid& grid);
std::string gridText(const IntGrid& grid);

} // namespace tavorin
