// The game's entry point.

#include "app/GameScene.h"
#include "engine/Engine.h"
#include "engine/FrameRunner.h"
#include "engine/services/Resources.h"
#include "platform/Desktop.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace tavorin;

constexpr int kIconSize = 128;

struct Options {
    std::string dataFolder;
    std::string assetFolder;
    std::vector<int> size;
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
        ->check(CLI::Range(100, 8192));
    app.add_option("--device", options.device, "What the game takes the device for (default: android)")
        ->option_text("android|desktop")
        ->check(CLI::IsMember({"android", "desktop"}));
    app.add_flag("--verbose", options.verbose, "Write the log to stderr");
}

void play(const Options& options) {
    const auto dataFolder = options.dataFolder.empty() ? platform::defaultDataFolder()
                                                       : std::filesystem::path(options.dataFolder);
    platform::WindowOptions windowOptions{.title = "Tavorin"};
    if (!options.size.empty())
        windowOptions.size = {options.size[0], options.size[1]};
    platform::Desktop desktop(dataFolder, windowOptions);

    platform::Host& host = desktop.host;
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
        play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "tavorin: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
