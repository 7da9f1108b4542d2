// Grid text: any text is either refused or read as a grid that survives being written and read again.

#include "Fuzz.h"
#include "core/levels/GridText.h"
#include "engine/math/Color.h"

namespace tavorin {

void fuzz::read(std::string_view text) {
    const TextGrid cells = parseTextGrid(text);
    check(parseTextGrid(gridText(cells)) == cells);
    for (const auto& row : cells) {
        for (const std::string& cell : row) {
            if (const auto color = Color::fromHtml("#" + cell))
                check(color->r >= 0 && color->r <= 1 && color->a >= 0 && color->a <= 1);
        }
    }

    IntGrid numbers;
    try {
        numbers = parseIntGrid(text);
    } catch (const FormatError&) {
        return;
    }
    check(parseIntGrid(gridText(numbers)) == numbers);
}

} // namespace tavorin
