/*
 * Runs the picture commands on tiny bitmaps built in memory and checks the tables or images they
 * write. Pictures are stored as PNG files in a project folder, so a test covers reading,
 * converting and writing together. The level tests follow pixels into type, value and colour
 * tables, whose rows start at the bottom of the picture. The last test goes the other way and
 * draws a stored level as a preview.
 */
#include "tools/ToolsProject.h"
#include "tools/pictures/DealWithPictureTool.h"

namespace tavorin::test {
namespace {

using platform::Bitmap;
using platform::Pixel;

TEST(Pictures, APictureBecomesALevelFromItsBottomRowUp) {
    const ToolsProject project;
    Bitmap picture(10, 7);
    // In a Bitmap y counts downwards, so row 6 is the bottom one and gives the level's first row.
    // The ten columns become eleven cells with column 4 used twice, hence the two values of 31.
    picture.at(4, 6) = {255, 0, 0, 255};
    // Alpha 128 is enough for a brick, while the pixel with alpha 127 gives value 0. Its colour
    // 0102FF is still written.
    picture.at(0, 0) = {200, 180, 50, 128};
    picture.at(1, 0) = {10, 230, 10, 255};
    picture.at(9, 0) = {1, 2, 255, 127};
    project.write("ColorCartoon_Level/s25.png", platform::encodePng(picture));
    project.write("ColorCartoon_Level/s50.png", platform::encodePng(picture));
    project.write("ColorCartoon_Level/ColorCartoon_Choice.txt", "1\n0\n");

    project.runSteps("pictures", {"read-color-level", "extract-color-level"});

    const std::string low = "0;0;0;0;31;31;0;0;0;0;0," + times(5, times(11, "0", ";") + ',');
    EXPECT_EQ(project.lines("ColorCartoon_Level/LevelValue_Cartoon_Choice.txt"),
              (Lines{low + "43;55;0;0;0;0;0;0;0;0;0,", low + "29;41;0;0;0;0;0;0;0;0;0,"}));
    EXPECT_THAT(project.read("ColorCartoon_Level/LevelType_Cartoon.txt"),
                testing::StartsWith("0;0;0;0;1;1;0;"));
    EXPECT_THAT(project.read("ColorCartoon_Level/LevelColorhex_Cartoon.txt"),
                testing::EndsWith("C8B432;0AE60A;" + times(8, "000000;") + "0102FF,\n"));
}

TEST(Pictures, ASetWithoutColoursGetsZerosAndCanBePickedFrom) {
    const ToolsProject project;
    project.write("Map_EndlessBall/EBLevelType_Mapping.txt", "1\n1;2,-1;0,\n");
    project.write("Map_EndlessBall/EBLevelValue_Mapping.txt", "5\n6;0,7;0,\n");
    project.write("Map_EndlessBall/EBLevelIdChoose.txt", "1\n\n0\n");

    // The colour table is made first, with a zero for each cell of the type table, because the
    // second step picks from all three. The blank line among the chosen ids is skipped.
    project.runSteps("pictures", {"creat-pxm-level-color-hex", "extract-color-level-20"});

    EXPECT_EQ(project.read("Map_EndlessBall/EBLevelType_Chocie.txt"), "1;2,-1;0,\n1\n");
    EXPECT_EQ(project.read("Map_EndlessBall/EBLevelValue_Choice.txt"), "6;0,7;0,\n5\n");
    EXPECT_EQ(project.read("Map_EndlessBall/EBLevelColorHex_Choice.txt"), "0;0,0;0\n0\n");
}

TEST(Pictures, TheUtilitiesClearConvertCopyAndListAPicture) {
    const ToolsProject project;
    Bitmap picture(1, 2, {0, 0, 0, 255});
    picture.at(0, 1) = {0, 0, 1, 255};
    project.write("Art/in.png", platform::encodePng(picture));
    // Starts with a blank because it is appended directly to the command names.
    const std::string source = " Assets/Resources/Art/in.png";

    project.runSteps("pictures", {"remove-bg-texture" + source + " Assets/Resources/clear.png",
                                  "image-save-local" + source + " Assets/Resources/copy.jpg",
                                  "write-picture-byte" + source});

    // Pure black becomes transparent, while a pixel whose blue is 1 is kept, so the match is
    // exact.
    EXPECT_EQ(loadPicture(project.file("clear.png")).pixels, (std::vector<Pixel>{{}, {0, 0, 1, 255}}));
    // FF D8 are the two bytes with which a JPEG file starts.
    EXPECT_THAT(project.read("copy.jpg"), testing::StartsWith("\xFF\xD8"));
    EXPECT_EQ(platform::readFile(project.path() / "ToolData/aaa.jpg"), project.read("Art/in.png"));
    const ToolResult listed = project.run("--verbose pictures get-texture-pixel Art");
    // The listing starts at the bottom row, so entry 0 is the pixel at y = 1.
    EXPECT_THAT(listed.out + listed.err, testing::HasSubstr("i = 0 color = RGBA(0, 0, 1, 255)"));
}

TEST(Pictures, SharingShrinksACopyAndNeverOverwritesTheSource) {
    const ToolsProject project;
    const std::string png = platform::encodePng(Bitmap(3000, 150, {9, 9, 9, 255}));
    project.write("wide.png", png);
    // Here .png is part of a folder's name and the file's own ending is in capitals. The command
    // has to give up and leave the source byte for byte as it was.
    project.write("a.png.d/wide.PNG", png);

    project.runSteps("pictures", {"wx-share-image Assets/Resources/wide.png"});
    const Bitmap copy = loadPicture(project.file("wide_min.jpg"));
    // Width and height shrink by the same factor, 0.4: 3000 to 1200 and 150 to 60.
    EXPECT_EQ(std::pair(copy.width, copy.height), std::pair(1200, 60));

    EXPECT_EQ(project.run("pictures wx-share-image Assets/Resources/a.png.d/wide.PNG").status, 1);
    EXPECT_EQ(project.read("a.png.d/wide.PNG"), png);
}

TEST(Pictures, ScalingSamplesBetweenPixels) {
    Bitmap source(2, 1);
    source.at(1, 0) = {100, 50, 0, 200};
    // Pixel 1 of 4 samples at 1 * 2 / 4 = 0.5, halfway between the two source pixels, so each
    // channel, alpha included, is half of the second one's.
    EXPECT_EQ(DealWithPictureTool::ScaleTexture(source, 4, 1).at(1, 0), (Pixel{50, 25, 0, 100}));
    EXPECT_EQ(DealWithPictureTool::ScaleTexture(source, 2, 1).pixels, source.pixels);
}

TEST(Pictures, ACaptureShowsTheLevelsBricks) {
    const ToolsProject project;
    project.write("Map_Combine/LevelConfig_Mapping15column.txt", "0,5,30,0,3\n");
    project.write("Map_Combine/LevelType_Mapping15column.txt", times(4, times(11, "1", ";") + ',') + '\n');
    project.write("Map_Combine/LevelValue_Mapping15column.txt", times(4, times(11, "3", ";") + ',') + '\n');
    // The level must be in the database before the capture, which finds it there by its id.
    project.runSteps("combine", {"write-15-column-into-sql"});
    project.runSteps("pictures", {"capture-game 0"});

    const Bitmap preview = loadPicture(project.file("Map_Combine/00000.png"));
    EXPECT_EQ(std::pair(preview.width, preview.height), std::pair(180, 200));
    // Bricks of value 3 are red, and four rows of them fill about a quarter of the field.
    EXPECT_GT(std::ranges::count_if(preview.pixels, [](Pixel each) { return each.r > 200 && each.g < 150; }),
              6000);
    // The table had one line, so there is no level 1 to draw.
    EXPECT_EQ(project.run("pictures capture-game 1").status, 1);
}

} // namespace
} // namespace tavorin::test
