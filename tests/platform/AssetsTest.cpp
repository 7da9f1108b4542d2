/*
 * Checks how assets are found by path: what a folder or a single file serves under the name it is
 * placed at, which place wins when several have a picture, and whether the game runs when its
 * assets are content and not files. The first test uses AssetFolder alone on a temporary folder,
 * while the others go through the engine or the whole game. Package stands between the game and
 * the shipped assets and notes each path it is asked to read, which the last test then looks
 * through.
 */
#include "platform/storage/Assets.h"

#include "core/levels/DataLevelManager.h"
#include "engine/services/Resources.h"
#include "platform/graphics/Bitmap.h"
#include "platform/storage/Files.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

namespace tavorin::test {
namespace {

using platform::AssetFolder;

TEST(Assets, AFolderOrAFileHoldsOnlyThePathsWhereItIsPlaced) {
    const TempFolder folder;
    platform::replaceFile(folder.path() / "Sound/a.wav", "a");
    platform::replaceFile(folder.path() / "Sound/b.wav", "b");
    platform::replaceFile(folder.path() / "Sound/Deeper/c.wav", "c");
    platform::replaceFile(folder.path() / "levels.db", "levels");
    // This file lies beside the folder, and its name begins with the folder's own: next to
    // /tmp/abc it is /tmp/abc-secret. A check that merely compared the start of the two paths as
    // text would take it for one inside.
    platform::replaceFile(folder.path().parent_path() / (folder.path().filename().string() + "-secret"), "x");

    const AssetFolder whole(folder.path());
    // The second argument is the name that paths must begin with, whatever the folder is called on
    // disk, so b.wav is found under Noises and not under Sound.
    const AssetFolder sounds(folder.path() / "Sound", "Noises");
    // A single file can be placed too. It answers to its exact name and has nothing beneath it.
    const AssetFolder levels(folder.path() / "levels.db", "levels.db");
    struct Case {
        const AssetFolder& place;
        std::string path;
        std::optional<std::string> content;
    };
    // Climbs out of the folder to the file beside it. The case that starts in Sound climbs two
    // levels, and substr(3) drops the "../" already in this path.
    const std::string climbing = "../" + folder.path().filename().string() + "-secret";
    for (const auto& [place, path, content] : std::initializer_list<Case>{
             {whole, "Sound/a.wav", "a"},
             {whole, "Sound/Deeper/c.wav", "c"},
             {whole, "Sound", std::nullopt},
             {whole, "Sound/missing.wav", std::nullopt},
             {whole, climbing, std::nullopt},
             {whole, "Sound/../../" + climbing.substr(3), std::nullopt},
             {whole, (folder.path() / "levels.db").string(), std::nullopt},
             {sounds, "Noises/b.wav", "b"},
             {sounds, "Sound/b.wav", std::nullopt},
             {sounds, "Noisesb.wav", std::nullopt},
             {levels, "levels.db", "levels"},
             {levels, "levels.db/x", std::nullopt},
         }) {
        EXPECT_EQ(place.read(path), content) << path;
        // read and file must agree on what exists, or a path refused as content could still be
        // opened as a file.
        EXPECT_EQ(place.file(path).has_value(), content.has_value()) << path;
    }
    // A listing gives bare names, and leaves out the folder Deeper along with what it holds.
    EXPECT_EQ(whole.list("Sound"), (std::vector<std::string>{"a.wav", "b.wav"}));
    EXPECT_EQ(sounds.list("Noises"), (std::vector<std::string>{"a.wav", "b.wav"}));
    EXPECT_TRUE(sounds.list("Sound").empty());
    EXPECT_TRUE(whole.list("Missing").empty());
    EXPECT_TRUE(whole.list("..").empty());
}

TEST(Assets, AnEarlierPlaceWinsEvenWithAPictureOfAnotherKind) {
    const std::string wide = platform::encodePng(platform::Bitmap(4, 1, {255, 0, 0, 255}));
    const TestEngine game({.assets = {{"Textures/Art/coin.png", wide}, {"Textures/Art/zz-wide.png", wide}}});
    // The picture is 4 by 1, so fitting it into 100 by 100 scales it by 25, to 100 by 25. That
    // shape shows that the test's PNG was used for the coin.
    EXPECT_EQ(resources().sprite("Textures/Art/coin").fittedTo({100, 100}), Vec2(100, 25));
    // Each name once, from whichever place has it.
    EXPECT_EQ(resources().sprites("Textures/Art").size(), 4);
}

/// Holds the shipped assets as a phone's app package does: as content, with no file to open, so that a file
/// is a copy that is made when it is asked for.
class Package final : public platform::Assets {
public:
    // The path is noted before any place is tried, so asked also holds paths that were not found.
    // The places are tried in order, and the first that has the path answers.
    std::optional<std::string> read(std::string_view path) const override {
        asked.emplace(path);
        for (const auto& place : mShipped) {
            if (auto content = place->read(path))
                return content;
        }
        return std::nullopt;
    }

    // The set merges the places' listings, so a name that several of them have appears once, and
    // the result is sorted.
    std::vector<std::string> list(std::string_view folder) const override {
        std::set<std::string> names;
        for (const auto& place : mShipped)
            std::ranges::copy(place->list(folder), std::inserter(names, names.end()));
        return {names.begin(), names.end()};
    }

    // Goes through read, so a request for a file is noted in asked as well. The copy keeps its
    // path below copies and is written anew at each call.
    std::optional<std::filesystem::path> file(std::string_view path) const override {
        const auto content = read(path);
        if (!content)
            return std::nullopt;
        std::filesystem::path copy = copies.path() / path;
        platform::replaceFile(copy, *content);
        return copy;
    }

    // Mutable because read, which adds to it, is const.
    mutable std::set<std::string, std::less<>> asked;
    TempFolder copies;

private:
    platform::AssetPlaces mShipped = platform::shippedAssets();
};

TEST(Assets, TheGamePlaysFromAPackageThatHoldsNoFiles) {
    const auto package = std::make_shared<Package>();
    // The test keeps its own pointer to the package, to see afterwards what the game asked of it.
    TestGame game({.places = {package}});
    game.tap("Play");
    game.frames(10);

    // One and the same path must have both the prefix and the suffix.
    const auto asked = [&package](std::string_view prefix, std::string_view suffix = "") {
        return std::ranges::any_of(package->asked, [&](const std::string& path) {
            return path.starts_with(prefix) && path.ends_with(suffix);
        });
    };
    for (const std::string_view font : {"Fonts/Sora-SemiBold.otf", "Fonts/Sora-ExtraBold.otf"})
        EXPECT_TRUE(asked(font)) << font;
    EXPECT_TRUE(asked("Sound/", ".wav"));
    EXPECT_TRUE(asked("Textures/", ".svg"));
    EXPECT_TRUE(asked("Text/default"));
    EXPECT_TRUE(asked("levels.db"));
    // The game's levels come from the copy.
    EXPECT_TRUE(platform::isFile(package->copies.path() / "levels.db"));
    EXPECT_EQ(DataLevelManager::Instance().GetAllLevelData().size(), kLevelCount);
}

} // namespace
} // namespace tavorin::test
