/*
 * Counts, mirrors and rearranges level grids, partly as parsed numbers and partly as text in which
 * ";" parts cells and "," parts rows. The functions keep no state and leave their input unchanged.
 */
#include "tools/tables/Grids.h"

#include "core/levels/CellCode.h"

#include <fmt/format.h>

#include <algorithm>

namespace tavorin {

bool isCountedBrick(int code) {
    return levelBrickTypeOf(code).has_value();
}

int countBricks(std::span<const std::vector<int>> rows, bool (*counts)(int code)) {
    int count = 0;
    for (const auto& row : rows)
        count += static_cast<int>(std::ranges::count_if(row, counts));
    return count;
}

int maxBrickValue(const IntGrid& values) {
    int highest = 1;
    for (const auto& row : values) {
        for (const int value : row)
            highest = std::max(highest, value);
    }
    return highest;
}

int mirroredCode(int code) {
    const bool triangle = code >= cell::kLowerRight && code <= cell::kLowerLeft;
    // Reflects the code within the triangles' range, so its two ends trade places and a second
    // call gives the first code back.
    return triangle ? cell::kLowerLeft + cell::kLowerRight - code : code;
}

std::string joinRows(std::span<const std::string> rows) {
    return fmt::format("{}", fmt::join(rows, ","));
}

std::string cutIntoRows(std::span<const std::string> cells, std::size_t width, std::size_t position) {
    std::string text;
    // With width 9 and position 7, the cells a, b, c become "a;b,c", as position 8 ends a row. The
    // width must be above 0, since positions are divided by it.
    for (const std::string& cell : cells)
        text += cell + separatorAfter(position++, width);
    if (!text.empty())
        text.pop_back();
    return text;
}

std::string reversedRows(std::string_view text) {
    const std::vector<std::string> rows = split(text, ',');
    std::string reversed;
    // "1,,2" gives "2,1", but ",2" gives "2,", since row 0 alone goes without a comma.
    for (std::size_t row = rows.size(); row-- > 0;) {
        if (!rows[row].empty())
            reversed += rows[row] + (row > 0 ? "," : "");
    }
    return reversed;
}

} // namespace tavorin
