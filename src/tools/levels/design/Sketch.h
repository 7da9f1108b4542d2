// A level's layout before it has numbers: what stands where, and how tough it is beside the rest.
#pragma once

#include "core/levels/CellCode.h"
#include "core/levels/DataLevel.h"
#include "core/levels/GridText.h"
#include "tools/levels/design/Sketchbook.h"

#include <array>

namespace tavorin {

enum class Toughness { Plain, Accent, Soft, Hard, Trigger };

struct SketchCell {
    int code = cell::kEmpty;
    Toughness toughness = Toughness::Plain;
    /// Added to the number, which moves the brick along the colour cycle.
    int shade = 0;
    /// Which of the level's figures it belongs to, from the bottom. Later ones are tougher.
    int stage = 0;
    /// Only pictures have their own colours.
    std::string color = "0";
};

/// Row 0 is the lowest.
using Sketch = std::vector<std::array<SketchCell, kBoardColumns>>;

/// Every mark that a figure may hold.
std::string figureMarks();
/// Empty for the marks that each use of a figure decides.
int codeOfMark(char mark);

/// The drawing holds no undecided marks.
Sketch sketchOfFigure(const Drawing& drawing);
Sketch sketchOfPicture(const Drawing& drawing, const std::map<char, std::string>& palette);

void mirror(Sketch& sketch);
void turnUpsideDown(Sketch& sketch);
/// Puts the empty rows under a layout that keep its bricks four volleys from the dead line.
void addFooting(Sketch& sketch);

IntGrid codesOf(const Sketch& sketch);
/// The same for two grids whose bricks stand alike or mirrored, whatever their items and kinds.
IntGrid silhouetteOf(const IntGrid& codes);

/// The level in which a plain brick has about this number. It has no target score yet.
DataLevel numberedLevel(const Sketch& sketch, int id, int balls, int strength);

} // namespace tavorin
