/*
 * Finds, reads and lists assets in a folder or single file of this machine that stands at a path
 * among the assets. Lookups go through locate(), which turns an asset's path into a real one;
 * file() then requires a file to be there, and read() loads it.
 */
#include "platform/storage/Assets.h"

#include "platform/storage/Files.h"

#include <algorithm>

namespace tavorin::platform {
namespace {

namespace fs = std::filesystem;

/// Relative and staying inside the place that it is looked up in.
bool safe(std::string_view path) {
    // The system would end the name at a zero byte and so open a different file.
    if (path.starts_with('/') || path.find('\0') != std::string_view::npos)
        return false;
    const fs::path parts(path);
    return std::none_of(parts.begin(), parts.end(), [](const fs::path& part) { return part == ".."; });
}

} // namespace

// Made absolute, so that a later change of the working directory does not move it.
AssetFolder::AssetFolder(const fs::path& source, std::string at)
    : mSource(fs::absolute(source)), mAt(std::move(at)) {}

std::optional<fs::path> AssetFolder::locate(std::string_view path) const {
    if (!safe(path))
        return std::nullopt;
    if (mAt.empty())
        return path.empty() ? mSource : mSource / path;
    if (path == mAt)
        return mSource;
    // For "Fonts", "Fonts/a.ttf" leaves "a.ttf", while "Fontsy/a.ttf" fails the test for the
    // slash.
    if (path.size() > mAt.size() && path.starts_with(mAt) && path[mAt.size()] == '/')
        return mSource / path.substr(mAt.size() + 1);
    return std::nullopt;
}

std::optional<std::string> AssetFolder::read(std::string_view path) const {
    const auto found = file(path);
    return found ? readFile(*found) : std::nullopt;
}

std::vector<std::string> AssetFolder::list(std::string_view folder) const {
    std::vector<std::string> names;
    const auto found = locate(folder);
    if (!found)
        return names;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(*found, missing)) {
        if (std::error_code unreadable; entry.is_regular_file(unreadable))
            names.push_back(entry.path().filename().string());
    }
    // A directory is iterated in no particular order.
    std::ranges::sort(names);
    return names;
}

std::optional<fs::path> AssetFolder::file(std::string_view path) const {
    auto found = path.empty() ? std::nullopt : locate(path);
    return found && isFile(*found) ? found : std::nullopt;
}

AssetPlaces shippedAssets() {
    const fs::path shipped = shippedFolder();
    return {std::make_shared<AssetFolder>(shipped / "assets"),
            std::make_shared<AssetFolder>(shipped / "levels.db", "levels.db"),
            std::make_shared<AssetFolder>(TAVORIN_FONT_DIR, "Fonts")};
}

} // namespace tavorin::platform
