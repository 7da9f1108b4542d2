// The page reader of a damaged save file, on any bytes: the input is a store and its log, split where its
// first four bytes say. Every row it gives checks out or is marked damaged, and what it gives stays within
// its budget.

#include "Fuzz.h"
#include "platform/storage/SavedPages.h"

#include <algorithm>

namespace tavorin {
namespace {

constexpr std::size_t kSplitSize = 4;

std::size_t splitOf(std::string_view input) {
    std::size_t split = 0;
    for (std::size_t index = 0; index < std::min(kSplitSize, input.size()); ++index)
        split = split << 8U | static_cast<std::uint8_t>(input[index]);
    return split;
}

} // namespace

void fuzz::read(std::string_view input) {
    const std::size_t split = splitOf(input);
    input.remove_prefix(std::min(kSplitSize, input.size()));
    const std::string_view database = input.substr(0, std::min(split, input.size()));
    const std::string_view log = input.substr(database.size());

    const platform::ReadBudget budget;
    std::size_t given = 0;
    for (const platform::FoundRow& found : platform::readSavedPages(database, log, budget).rows) {
        fuzz::check(!found.row.key.empty());
        fuzz::check(found.state == platform::stateOf(found.row));
        // Positions within a generation count from its first frame.
        fuzz::check(!found.place || found.place->position >= 1);
        if (found.state == platform::RowState::Sound)
            fuzz::check(platform::rowChecksum(found.row.key, found.row.value, *found.row.sequence) ==
                        *found.row.checksum);
        const auto* text = std::get_if<std::string>(&found.row.value);
        given += found.row.key.size() + (text ? text->size() : 0);
    }
    fuzz::check(given <= budget.bytes);
}

} // namespace tavorin
