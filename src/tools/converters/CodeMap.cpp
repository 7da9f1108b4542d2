/*
 * Finds the game's code for a source code, or for each cell of a grid.
 */
#include "tools/converters/CodeMap.h"

namespace tavorin {

std::optional<int> lookUpCode(CodeMap map, int source) {
    // Both ends of a range count, and the first rule that fits wins, so overlapping rules depend
    // on their order.
    for (const CodeRule& rule : map) {
        if (source >= rule.first && source <= rule.last)
            return rule.code;
    }
    return std::nullopt;
}

IntGrid mappedGrid(CodeMap map, IntGrid grid) {
    for (auto& row : grid) {
        for (int& code : row)
            code = mappedCode(map, code);
    }
    return grid;
}

} // namespace tavorin
