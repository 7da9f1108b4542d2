// The game's entry point.

#include "app/GameScene.h"
#include "core/levels/GridText.h"
#include "core/records/SavedState.h"
#include "engine/Engine.h"
#include "engine/FrameRunner.h"
#include "engine/services/Resources.h"
#include "platform/Desktop.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

namespace {

using namespace tavorin;

// Used for both sides of the window icon, in pixels.
constexpr int kIconSize = 128;
/// What a window's side may be, and no inset more.
constexpr int kFewestPixels = 100;
// Also bounds each inset, so the sum of two opposite insets is at most 16384 and cannot overflow
// an int.
constexpr int kMostPixels = 8192;

// The command line as text. An empty string means that the option was not given: the data folder
// then falls back to the default one, no asset folder is added, the window options keep their own
// size, and the insets are zero.
struct Options {
    std::string dataFolder;
    std::string assetFolder;
    /// WIDTHxHEIGHT, and TOP,RIGHT,BOTTOM,LEFT as a phone lists them, checked by the parser.
    std::string size;
    std::string insets;
    std::string device = "android";
    bool verbose = false;
};

/// The numbers of a text such as 540x1200, or none where it is not that many whole numbers from the least to
/// kMostPixels.
std::optional<std::vector<int>> numbersIn(const std::string& text, char delimiter, std::size_t count,
                                          int least) {
    // With 'x', a count of 2 and a least of 100, "540x1200" gives {540, 1200}. "540x90" fails on
    // its second number, and "540x1200x300" passes the loop but fails the count at the end.
    std::vector<int> numbers;
    for (const std::string& part : split(text, delimiter)) {
        const std::optional<int> number = tryParseInt(part);
        if (!number || *number < least || *number > kMostPixels)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

/// Says what the option wants when its value is not that.
CLI::Validator numbers(const std::string& wanted, char delimiter, std::size_t count, int least) {
    // CLI11 takes an empty string as acceptance and any other as the error message. The lambda
    // captures by copy because it runs during parsing, long after the arguments of this call are
    // gone.
    return {[=](const std::string& text) {
                return numbersIn(text, delimiter, count, least)
                           ? std::string()
                           : fmt::format("wants {}, whole numbers from {} to {}, not \"{}\"", wanted, least,
                                         kMostPixels, text);
            },
            ""};
}

// Binds the options to the fields of the given object by reference, so that object must outlive
// the parsing.
void declare(CLI::App& app, Options& options) {
    app.set_version_flag("--version", "Tavorin " + platform::programVersion());
    // One line that says what was wanted, with no word of --help after it.
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("tavorin: {}\n", error.what()); });
    app.add_option("--data-dir", options.dataFolder, "Where saves live (default: the XDG data folder)")
        ->type_name("DIR");
    app.add_option("--assets", options.assetFolder, "Looked in before the shipped assets and levels.db")
        ->option_text("DIR")
        ->check(CLI::Validator(
            [](std::string& folder) {
                // ExistingDirectory returns an empty string for a folder that exists. Its own
                // message is dropped in favour of one that says what the folder is for.
                return CLI::ExistingDirectory(folder).empty()
                           ? std::string()
                           : fmt::format("wants a folder that holds the game's assets, not \"{}\"", folder);
            },
            ""));
    app.add_option("--size", options.size, "The window's size (default: fits the screen)")
        ->option_text("WxH")
        ->check(numbers("WIDTHxHEIGHT, as 540x1200", 'x', 2, kFewestPixels));
    app.add_option("--insets", options.insets,
                   "Pixels along each edge that a notch or a system bar would cover (default: none)")
        ->option_text("TOP,RIGHT,BOTTOM,LEFT")
        ->check(numbers("TOP,RIGHT,BOTTOM,LEFT, as 65,0,30,0", ',', 4, 0));
    app.add_option("--device", options.device, "What the game takes the device for (default: android)")
        ->option_text("android|desktop")
        ->check(CLI::IsMember({"android", "desktop"}));
    app.add_flag("--verbose", options.verbose, "Write the log to stderr");
}

// value() relies on the parser having accepted the text, so the delimiter, count and least number
// must match those given to the --insets check. "65,0,30,0" becomes top 65, right 0, bottom 30 and
// left 0.
platform::Insets unsafeEdges(const Options& options) {
    if (options.insets.empty())
        return {};
    const std::vector<int> edges = numbersIn(options.insets, ',', 4, 0).value();
    return {.left = edges[3], .top = edges[0], .right = edges[1], .bottom = edges[2]};
}

// No value means that the player named no size. As with the insets, the arguments to numbersIn
// must match those of the --size check.
std::optional<platform::PixelSize> windowSize(const Options& options) {
    if (options.size.empty())
        return std::nullopt;
    const std::vector<int> sides = numbersIn(options.size, 'x', 2, kFewestPixels).value();
    return platform::PixelSize{sides[0], sides[1]};
}

/// Throws when the edges leave no room for the game.
void checkInsets(const platform::Insets& edges, int width, int height) {
    // A sum equal to the side is refused too: on a window 100 pixels high, a top of 60 and a
    // bottom of 40 leave nothing.
    if (edges.left + edges.right >= width || edges.top + edges.bottom >= height)
        throw std::runtime_error(
            fmt::format("--insets leave no safe area on a window of {}x{} pixels", width, height));
}

// The host is filled in before the engine is built on it, and the engine must exist before
// resources() or shippedLevelDatabase() is used. The locals are destroyed in reverse order, so the
// frame runner goes before the engine and the engine before the desktop.
void play(const Options& options) {
    const auto dataFolder = options.dataFolder.empty() ? platform::defaultDataFolder()
                                                       : std::filesystem::path(options.dataFolder);
    platform::WindowOptions windowOptions{.title = "Tavorin"};
    if (const auto size = windowSize(options))
        windowOptions.size = *size;
    platform::Desktop desktop(dataFolder, windowOptions, savedValueReads);

    platform::Host& host = desktop.host;
    host.device.unsafeEdges = unsafeEdges(options);
    // The insets are checked against the size the window really has, which also covers a run
    // without --size.
    const platform::PixelSize window = desktop.window.size();
    checkInsets(host.device.unsafeEdges, window.width, window.height);
    // The parser lets only "android" and "desktop" through, so whatever is not the first must be
    // the second.
    host.device.platform =
        options.device == "android" ? platform::OperatingSystem::Android : platform::OperatingSystem::Desktop;
    // Goes to the front of the list so that its files are found before the shipped ones.
    if (!options.assetFolder.empty())
        host.assets.insert(host.assets.begin(), std::make_shared<platform::AssetFolder>(options.assetFolder));
    host.verbose = options.verbose;

    Engine engine(host);
    // Without such a sprite the window simply keeps the icon it has.
    if (const Sprite& icon = resources().sprite("Textures/app-icon"))
        desktop.window.setIcon(icon.rasterize(kIconSize, kIconSize));
    FrameRunner frames(engine, desktop.window);
    platform::fitToWindow(frames, desktop.window);
    buildGameScene(shippedLevelDatabase());
    platform::runMainLoop(frames, desktop.window);
    // Runs after the main loop has returned, while the engine and the scene still exist.
    desktop.saveBeforeQuit();
}

} // namespace

int main(int argc, char** argv) {
    try {
        CLI::App app("Tavorin: aim, fire a volley, and break the bricks before they reach the line.",
                     "tavorin");
        Options options;
        declare(app, options);
        CLI11_PARSE(app, argc, argv);
        // With a size given, impossible insets are refused here, before any window opens. Without
        // one, only play() can tell.
        if (const auto size = windowSize(options))
            checkInsets(unsafeEdges(options), size->width, size->height);
        play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Failures from play(), such as an unusable level database, end here as one line on
        // stderr. Parse errors, --help and --version do not: CLI11_PARSE returns from main by
        // itself.
        std::cerr << "tavorin: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
