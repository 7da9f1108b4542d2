/*
 * Turns grid texts into nested lists and back, and reads the integers in them. The parsing rests
 * on split and tryParseInt: parseTextGrid cuts rows and then cells, and parseIntGrid converts
 * those cells through parseInt, which turns a failed reading into a FormatError.
 */
#include "core/levels/GridText.h"

#include <fmt/format.h>

#include <charconv>

namespace tavorin {
namespace {

template <class Grid>
std::string joined(const Grid& grid) {
    std::vector<std::string> rows;
    rows.reserve(grid.size());
    for (const auto& row : grid)
        rows.push_back(fmt::format("{}", fmt::join(row, ";")));
    return fmt::format("{}", fmt::join(rows, ","));
}

} // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a part too, even if empty: "a," gives "a" and "", and an
    // empty text gives one empty part.
    parts.emplace_back(text);
    return parts;
}

std::vector<std::string> nonEmptyLines(std::string_view text) {
    std::vector<std::string> lines = split(text, '\n');
    for (std::string& line : lines) {
        if (line.ends_with('\r'))
            line.pop_back();
    }
    // Erased after the carriage returns are gone, so a blank line with either ending disappears; a
    // line of spaces stays.
    std::erase(lines, "");
    return lines;
}

std::optional<int> tryParseInt(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == text.npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // from_chars takes a minus but no plus, so the plus is dropped here; without the second test
    // "+-5" would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests matter: "12a" stops before the end, and a number beyond int reports an error.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

int parseInt(std::string_view text) {
    if (const auto value = tryParseInt(text))
        return *value;
    throw FormatError(fmt::format("expected an integer but found \"{}\"", text));
}

std::vector<int> parseInts(const std::vector<std::string>& texts) {
    std::vector<int> values;
    values.reserve(texts.size());
    for (const std::string& text : texts)
        values.push_back(parseInt(text));
    return values;
}

TextGrid parseTextGrid(std::string_view text) {
    TextGrid grid;
    for (const std::string& row : split(text, ',')) {
        // An empty row would otherwise become a row with one empty cell, which parseInts rejects;
        // "1;2,,3" gives two rows.
        if (!row.empty())
            grid.push_back(split(row, ';'));
    }
    return grid;
}

IntGrid parseIntGrid(std::string_view text) {
    IntGrid grid;
    for (const auto& row : parseTextGrid(text))
        grid.push_back(parseInts(row));
    return grid;
}

std::string gridText(const TextGrid& grid) {
    return joined(grid);
}

std::string gridText(const IntGrid& grid) {
    return joined(grid);
}

} // namespace tavorin
