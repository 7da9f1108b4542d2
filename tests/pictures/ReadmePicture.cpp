// Draws the README's picture: home, level select, a level in play and a win, side by side on a tall phone
// with a notch and a gesture bar. From the project's folder, after a build with the tests:
//     build/tavorin-pictures docs/images/screens.png

#include "core/levels/DataLevelManager.h"
#include "platform/graphics/Bitmap.h"
#include "screens/levels/UILevel.h"
#include "screens/results/UILevelWin.h"
#include "support/Play.h"
#include "tools/project/Outputs.h"

#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

namespace tavorin::test {
namespace {

constexpr Vec2 kPhone{1080, 2400};
constexpr platform::Insets kPhoneInsets{.top = 130, .bottom = 60};
/// Each screen is shrunk by this much, and set this far from its neighbours and the edges.
constexpr int kShrink = 3;
constexpr int kGap = 24;
constexpr int kCorner = 18;
constexpr platform::Pixel kSurround{0x3B, 0x40, 0x5E, 0xFF};
constexpr int kLevelsWon = 72;
/// The level's name has crossed the field by then.
constexpr double kBannerGone = 3;
constexpr double kIntoTheVolley = 1.6;
constexpr int kMostVolleys = 10;
/// Long enough for the stars and the score to have come in.
constexpr double kWinShown = 4;

Scenario phone(int levelsWon, int coins) {
    Scenario scenario = experienced(withCoins(coins, withProgress(levelsWon, 2)));
    scenario.screen = kPhone;
    scenario.device.unsafeEdges = kPhoneInsets;
    return scenario;
}

std::vector<platform::Bitmap> screens() {
    std::vector<platform::Bitmap> shots;
    {
        TestGame game(phone(kLevelsWon, 325));
        game.settle();
        shots.push_back(game.capture());
        game.tap("Play");
        game.waitFor<UILevel>();
        game.wait(1);
        shots.push_back(game.capture());
    }
    {
        TestGame game(phone(kLevelsWon, 325));
        startLevel(game, DataLevelManager::Instance().GetAllLevelData().at(kLevelsWon));
        game.wait(kBannerGone);
        shoot(game, 62);
        game.wait(kIntoTheVolley);
        shots.push_back(game.capture());
    }
    {
        TestGame game(phone(0, 25));
        // A column of bricks straight above the launcher, which volleys straight up clear.
        startLevel(game, levelOf({"4", "3", "2", "1"}, 30, 20));
        for (int volley = 0; volley < kMostVolleys && !game.find<UILevelWin>(); ++volley)
            playVolley(game);
        game.waitFor<UILevelWin>();
        game.wait(kWinShown);
        shots.push_back(game.capture());
    }
    return shots;
}

bool outsideCorner(int x, int y, int width, int height) {
    const int dx = std::max({kCorner - x, x - (width - 1 - kCorner), 0});
    const int dy = std::max({kCorner - y, y - (height - 1 - kCorner), 0});
    return dx * dx + dy * dy > kCorner * kCorner;
}

platform::Bitmap sideBySide(const std::vector<platform::Bitmap>& shots) {
    const int width = static_cast<int>(kPhone.x) / kShrink;
    const int height = static_cast<int>(kPhone.y) / kShrink;
    const int count = static_cast<int>(shots.size());
    platform::Bitmap picture(count * width + (count + 1) * kGap, height + 2 * kGap, kSurround);
    for (int index = 0; index < count; ++index) {
        const platform::Bitmap small =
            platform::resized(shots[static_cast<std::size_t>(index)], width, height);
        const int left = kGap + index * (width + kGap);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (!outsideCorner(x, y, width, height))
                    picture.at(left + x, kGap + y) = small.at(x, y);
    }
    return picture;
}

} // namespace
} // namespace tavorin::test

int main(int argc, char** argv) {
    constexpr const char* kUsage =
        "Usage: tavorin-pictures PNG\n"
        "Draws the README's picture, four screens side by side on a tall phone, into "
        "the file PNG.\n";
    const std::string_view file = argc == 2 ? argv[1] : "";
    if (file == "--help" || file == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (file.empty() || file.starts_with('-')) {
        std::fputs(
            "tavorin-pictures: wants one argument, the PNG file to write, as docs/images/screens.png\n",
            stderr);
        return 2;
    }
    try {
        tavorin::replaceOutput(
            file, tavorin::platform::encodePng(tavorin::test::sideBySide(tavorin::test::screens())));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavorin-pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
