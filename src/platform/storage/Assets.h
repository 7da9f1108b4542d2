// The assets that ship with the program, read by path whatever holds them: folders on a desktop, the app's
// package on a phone.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::platform {

/// One place that holds assets. Paths are relative, with "/" between their parts and the extension
/// included, such as "Sound/shoot.wav"; a path that climbs out with ".." names nothing.
class Assets {
public:
    virtual ~Assets() = default;

    /// The whole content; nothing when there is no such asset or it cannot be read.
    virtual std::optional<std::string> read(std::string_view path) const = 0;

    /// The names, with their extensions, of the files directly in a folder; none when there is no such
    /// folder.
    virtual std::vector<std::string> list(std::string_view folder) const = 0;

    /// A file of this machine with the asset's content, for a library that opens files by itself (the level
    /// database). A place that is no folder copies the asset out to a file first.
    virtual std::optional<std::filesystem::path> file(std::string_view path) const = 0;
};

/// Searched in order: the first place that holds a path wins.
using AssetPlaces = std::vector<std::shared_ptr<const Assets>>;

/// A folder of this machine, or one file of it, placed at a path among the assets.
class AssetFolder final : public Assets {
public:
    /// Placed at "", the folder holds every path; at "Fonts", the paths under "Fonts/". A file placed at
    /// "levels.db" is that path and no other.
    explicit AssetFolder(const std::filesystem::path& source, std::string at = "");

    std::optional<std::string> read(std::string_view path) const override;
    std::vector<std::string> list(std::string_view folder) const override;
    std::optional<std::filesystem::path> file(std::string_view path) const override;

private:
    /// Where the path would be on this machine, whether or not it is there.
    std::optional<std::filesystem::path> locate(std::string_view path) const;

    std::filesystem::path mSource;
    std::string mAt;
};

/// What the desktop programs ship: the assets folder, the level database and the typeface's files.
AssetPlaces shippedAssets();

} // namespace tavorin::platform
