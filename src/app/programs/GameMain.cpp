// The game's entry point.

#include "app/GameScene.h"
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

constexpr int kIconSize = 128;
/// What a window's side may be, and no inset more.
constexpr int kFewestPixels = 100;
constexpr int kMostPixels = 8192;

struct Options {
    std::string dataFolder;
    std::string assetFolder;
    std::vector<int> size;
    /// Top, right, bottom and left, as a phone lists them.
    std::vector<int> insets;
    std::string device = "android";
    bool verbose = false;
};

void declare(CLI::App& app, Options& options) {
    app.set_version_flag("--version", "Tavorin " + platform::programVersion());
    app.add_option("--data-dir", options.dataFolder, "Where saves live (default: the XDG data folder)")
        ->type_name("DIR");
    app.add_option("--assets", options.assetFolder, "Looked in before the shipped assets and levels.db")
        ->option_text("DIR")
        ->check(CLI::ExistingDirectory);
    app.add_option("--size", options.size, "The window's size (default: fits the screen)")
        ->option_text("WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(kFewestPixels, kMostPixels));
    app.add_option("--insets", options.insets,
                   "Pixels along each edge that a notch or a system bar would cover (default: none)")
        ->option_text("TOP,RIGHT,BOTTOM,LEFT")
        ->delimiter(',')
        ->expected(4)
        ->check(CLI::Range(0, kMostPixels));
    app.add_option("--device", options.device, "What the game takes the device for (default: android)")
        ->option_text("android|desktop")
        ->check(CLI::IsMember({"android", "desktop"}));
    app.add_flag("--verbose", options.verbose, "Write the log to stderr");
}

platform::Insets unsafeEdges(const Options& options) {
    if (options.insets.empty())
        return {};
    return {.left = options.insets[3],
            .top = options.insets[0],
            .right = options.insets[1],
            .bottom = options.insets[2]};
}

/// Throws when the edges leave no room for the game.
void checkInsets(const platform::Insets& edges, int width, int height) {
    if (edges.left + edges.right >= width || edges.top + edges.bottom >= height)
        throw std::runtime_error(
            fmt::format("--insets leave no safe area on a window of {}x{} pixels", width, height));
}

void play(const Options& options) {
    const auto dataFolder = options.dataFolder.empty() ? platform::defaultDataFolder()
                                                       : std::filesystem::path(options.dataFolder);
    platform::WindowOptions windowOptions{.title = "Tavorin"};
    if (!options.size.empty())
        windowOptions.size = {options.size[0], options.size[1]};
    platform::Desktop desktop(dataFolder, windowOptions, savedValueReads);

    platform::Host& host = desktop.host;
    host.device.unsafeEdges = unsafeEdges(options);
    const platform::PixelSize window = desktop.window.size();
    checkInsets(host.device.unsafeEdges, window.width, window.height);
    host.device.platform =
        options.device == "android" ? platform::OperatingSystem::Android : platform::OperatingSystem::Desktop;
    if (!options.assetFolder.empty())
        host.assets.insert(host.assets.begin(), std::make_shared<platform::AssetFolder>(options.assetFolder));
    host.verbose = options.verbose;

    Engine engine(host);
    if (const Sprite& icon = resources().sprite("Textures/app-icon"))
        desktop.window.setIcon(icon.rasterize(kIconSize, kIconSize));
    FrameRunner frames(engine, desktop.window);
    platform::fitToWindow(frames, desktop.window);
    buildGameScene(shippedLevelDatabase());
    platform::runMainLoop(frames, desktop.window);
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
        if (!options.size.empty())
            checkInsets(unsafeEdges(options), options.size[0], options.size[1]);
        play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "tavorin: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
