// Assets by path, looked up in the host's asset places in order.
#pragma once

#include "engine/draw/Sprite.h"
#include "platform/storage/Assets.h"

#include <map>
#include <optional>
#include <vector>

namespace tavorin {

class Resources {
public:
    /// The content of the asset at a path that includes its extension.
    std::optional<std::string> read(std::string_view path) const;

    /// A file of this machine with the content of the asset at a path that includes its extension, for a
    /// library that opens files by itself.
    std::optional<std::filesystem::path> file(std::string_view path) const;

    /// A text named without its extension, which is .txt, .csv or .json.
    std::optional<std::string> text(std::string_view path) const;

    /// A picture named without its extension, which is .svg, .png or .jpg. A missing one is logged and empty.
    const Sprite& sprite(std::string_view path);

    /// Every picture of a folder, ordered by name.
    std::vector<Sprite> sprites(std::string_view folder);

private:
    std::map<std::string, Sprite, std::less<>> mSprites;
};

Resources& resources();

} // namespace tavorin
