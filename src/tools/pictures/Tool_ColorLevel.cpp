/*
 * Turns pictures into three parallel tables of types, values and colours, and picks or completes
 * levels in such tables. ReadColorLevel finds and checks each picture, appendPicture makes its
 * grids, and GetValue joins a colour remainder to a number of cycles. The tables match by
 * position, so a level has to be added to all three. Random draws take part in the values, so they
 * depend on the state of the generator as well as on the picture.
 */
#include "tools/pictures/Tool_ColorLevel.h"

#include "core/levels/CellCode.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "tools/pictures/DealWithPictureTool.h"
#include "tools/project/AuthoringProject.h"
#include "tools/project/ProgressLine.h"
#include "tools/tables/Grids.h"
#include "tools/tables/TableFolder.h"

#include <fmt/format.h>

namespace tavorin {
namespace {

using platform::Bitmap;
using platform::Pixel;

constexpr TableFolder kCartoonFolder{"ColorCartoon_Level"};
constexpr TableSetNames kCartoon{"LevelType_Cartoon", "LevelValue_Cartoon", "LevelColorhex_Cartoon"};
constexpr TableFolder kMappingFolder{"Map_EndlessBall"};
constexpr TableSetNames kMapping{"EBLevelType_Mapping", "EBLevelValue_Mapping", "EBLevelColorHex_Mapping"};

constexpr int kPictureCount = 200;
// Other widths are refused: kPixelColumns reads up to column 9, and the list of values in
// appendPicture has a slot for each of these columns.
constexpr int kPictureWidth = 10;
/// The pixel column that each of the board's columns shows.
constexpr std::array<int, kBoardColumns> kPixelColumns{0, 1, 2, 3, 4, 4, 5, 6, 7, 8, 9};
constexpr int kLeastOpaque = 128;

/// By their remainders.
enum BrickColor { Yellow = 1, Orange, Red, Brown, Violet, Blue, Sky, Cyan, Pink, Grey, Teal, Green, Lime };

// Decides by the channel that is strictly the greatest, then by thresholds. For example, (200,
// 120, 50) is red above 180 with green between 100 and 170, which gives Orange. When the greatest
// value is shared, as in (90, 90, 90), no branch applies and the colour is drawn at random.
BrickColor nearestColor(Pixel pixel) {
    const auto [r, g, b, alpha] = pixel;
    if (r > g && r > b) {
        if (r <= 180)
            return Brown;
        if (g < 100 && b < 100)
            return Red;
        return g > 170 ? Yellow : Orange;
    }
    if (g > r && g > b)
        return g > 200 ? Lime : Green;
    if (b > r && b > g)
        return r > g ? Violet : Blue;
    constexpr std::array kForTies{Brown, Sky, Cyan, Pink, Grey, Teal};
    return kForTies[randomRange(0, static_cast<int>(kForTies.size()))];
}

/// Low rows are alike; above them each row adds a cycle, and later levels start higher.
int colorCycles(int level, int row) {
    constexpr int kLowRows = 6;
    constexpr int kLevelsPerTier = 20;
    // Levels 1 to 19 are tier 0, 20 to 39 tier 1, and all later ones tier 2. Level 45 at row 7
    // thus gets 7 - 6 + 1 + 2 = 4 cycles.
    const int tier = std::clamp(level / kLevelsPerTier, 0, 2);
    if (row >= kLowRows)
        return row - kLowRows + 1 + tier;
    return tier == 0 ? randomRange(1, 3) : 2;
}

// The PNG wins when a number has both files.
std::optional<std::filesystem::path> pictureFile(int number) {
    for (const char* extension : {"png", "jpg"}) {
        auto file =
            authoringProject().resource(fmt::format("{}/s{}.{}", kCartoonFolder.name, number, extension));
        if (exists(file))
            return file;
    }
    return std::nullopt;
}

void appendPicture(const Bitmap& picture, int number) {
    IntGrid types(picture.height);
    IntGrid values(picture.height);
    TextGrid colors(picture.height);
    for (int row = 0; row < picture.height; ++row) {
        // A column that shows twice is valued once, so that both its cells draw the same by chance.
        std::array<int, kPictureWidth> valued{};
        for (const int column : kPixelColumns) {
            // Row 0 of the level takes the pixel row with the highest index, so the picture is
            // read in reverse row order.
            const Pixel pixel = picture.at(column, picture.height - 1 - row);
            const bool brick = pixel.a >= kLeastOpaque;
            // Zero can mean "not valued yet" because a brick's value includes a remainder of at
            // least 1. Pixels with alpha below 128 keep the zero and become empty cells.
            if (brick && valued[column] == 0)
                valued[column] = Tool_ColorLevel::GetValue(pixel, number, row);
            types[row].push_back(brick ? cell::kBrick : cell::kEmpty);
            values[row].push_back(valued[column]);
            // Empty cells get a colour too, so the three grids keep the same shape. A pixel of
            // (255, 128, 0) is written as FF8000.
            colors[row].push_back(fmt::format("{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b));
        }
    }
    kCartoonFolder.append(kCartoon[kTypeTable], gridText(types) + ',');
    kCartoonFolder.append(kCartoon[kValueTable], gridText(values) + ',');
    kCartoonFolder.append(kCartoon[kColorTable], gridText(colors) + ',');
}

} // namespace

void Tool_ColorLevel::ReadColorLevel() {
    ProgressLine progress("Reading pictures", kPictureCount);
    // Advancing in the loop header counts missing pictures as well. They leave no gap in the
    // tables: without s2, the level of s3 directly follows that of s1.
    for (int number = 1; number <= kPictureCount; ++number, progress.advance()) {
        const auto file = pictureFile(number);
        if (!file) {
            Log::info("map是空的");
            continue;
        }
        const Bitmap picture = loadPicture(*file);
        Log::info(fmt::format(" width = {}height = {}", picture.width, picture.height));
        // A wrong width ends the whole step, but the levels of earlier pictures have already been
        // appended.
        if (picture.width != kPictureWidth)
            throw TableError(fmt::format("{}: expected rows of {} pixels but found {}", file->string(),
                                         kPictureWidth, picture.width));
        appendPicture(picture, number);
    }
}

int Tool_ColorLevel::GetValue(Pixel color, int level, int row) {
    // Kept apart from the next line because both calls may draw random numbers, and a single
    // expression would leave their order open. The colour can be recovered only while kColorCycle
    // is greater than 13, the value of Lime.
    const int remainder = nearestColor(color);
    return colorCycles(level, row) * kColorCycle + remainder;
}

void Tool_ColorLevel::ExtractColorLevel() {
    const TextTable list = kCartoonFolder.load("ColorCartoon_Choice");
    kCartoonFolder.appendChosen(
        {"LevelType_Cartoon_Choice", "LevelValue_Cartoon_Choice", "LevelColorhex_Cartoon_Choice"},
        kCartoonFolder.load(kCartoon), list);
}

void Tool_ColorLevel::ExtractColorLevel_20() {
    const TextTable list = kMappingFolder.load("EBLevelIdChoose");
    kMappingFolder.appendChosen({"EBLevelType_Chocie", "EBLevelValue_Choice", "EBLevelColorHex_Choice"},
                                kMappingFolder.load(kMapping), list);
}

void Tool_ColorLevel::CreatPXMLevelColorHex() {
    const TextTable types = kMappingFolder.load(kMapping[kTypeTable]).withoutEmptyLines();
    const TextTable values = kMappingFolder.load(kMapping[kValueTable]);
    for (const TableLine& line : types.lines()) {
        IntGrid grid = line.intGrid();
        // Values are looked up by the line's own index, as empty lines were taken out of the types
        // only. This comes before the loop that overwrites the grid.
        values.at(line.index).intGridCovering(grid);
        for (auto& row : grid)
            row.assign(row.size(), 0);
        kMappingFolder.append(kMapping[kColorTable], gridText(grid));
    }
}

// Here content is the name of the table folder, not the text to be read.
std::vector<std::string> Tool_ColorLevel::ReadResourceLevelToString(const std::string& content,
                                                                    const std::string& fileName) {
    return TableFolder{content}.load(fileName).nonEmptyTexts();
}

} // namespace tavorin
