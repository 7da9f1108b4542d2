/*
 * Loads numbered tables one at a time for a caller's function, and joins the two halves of a table
 * without their headers.
 */
#include "tools/converters/SourceSet.h"

#include "tools/project/ProgressLine.h"

#include <fmt/format.h>

namespace tavorin {

void SourceSet::forEachFile(const std::function<void(const TextTable&, int)>& convert) const {
    ProgressLine progress("Reading source files", count);
    for (int number = 1; number <= count; ++number) {
        convert(TextTable::load(fmt::format("{}{:0{}}", prefix, number, digits)), number);
        progress.advance();
    }
}

std::string joinedHalves(const TextTable& file, int end) {
    constexpr int kHeaderLines = 3;
    // With end 20 the halves start at 0 and 10, so text is taken from 3 and from 13.
    return file.joined(kHeaderLines, end / 2) + file.joined(end / 2 + kHeaderLines, end);
}

} // namespace tavorin
