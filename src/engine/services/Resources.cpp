/*
 * Finds assets by trying the host's places in order and, within each, a list of extensions. Text
 * and raw content are looked up anew on every call, while pictures are kept after their first
 * load. Listing a folder gathers names from all places and then loads each through that same
 * store.
 */
#include "engine/services/Resources.h"

#include "engine/Engine.h"
#include "engine/services/Log.h"
#include "platform/Host.h"
#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <array>
#include <set>
#include <span>

namespace tavorin {
namespace {

constexpr std::array<std::string_view, 1> kAsNamed{""};
constexpr std::array<std::string_view, 3> kTextExtensions{".txt", ".csv", ".json"};
constexpr std::array<std::string_view, 3> kPictureExtensions{".svg", ".png", ".jpg"};

struct Found {
    std::string content;
    // Points into one of the constant arrays above, so it stays valid when the result is moved or
    // returned.
    std::string_view extension;
};

/// A place earlier in the list wins over a better extension in a later one, so that a place that is looked
/// in first can replace a picture with one of another kind.
std::optional<Found> locate(std::string_view path, std::span<const std::string_view> extensions) {
    // With x.png in the first place and x.svg in the second, x.png is found, although .svg stands
    // earlier in the list.
    for (const auto& place : host().assets) {
        for (const std::string_view extension : extensions) {
            if (auto content = place->read(std::string(path).append(extension)))
                return Found{std::move(*content), extension};
        }
    }
    return std::nullopt;
}

/// A file name's stem, and its extension with the dot.
std::pair<std::string_view, std::string_view> splitName(std::string_view name) {
    // Only the last dot counts: "a.b.png" gives "a.b" and ".png".
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::pair(name, std::string_view())
                                         : std::pair(name.substr(0, dot), name.substr(dot));
}

Sprite loadSprite(std::string_view path) {
    if (auto found = locate(path, kPictureExtensions)) {
        if (found->extension == ".svg")
            return Sprite::fromSvg(std::move(found->content));
        // A picture that is found but cannot be decoded ends like a missing one, with the log line
        // and an empty sprite. Later places are not tried for it.
        if (auto bitmap = platform::decodePicture(found->content))
            return Sprite::fromBitmap(std::move(*bitmap));
    }
    Log::error("cannot load the picture " + std::string(path));
    return {};
}

} // namespace

std::optional<std::string> Resources::read(std::string_view path) const {
    auto found = locate(path, kAsNamed);
    return found ? std::optional(std::move(found->content)) : std::nullopt;
}

std::optional<std::filesystem::path> Resources::file(std::string_view path) const {
    for (const auto& place : host().assets) {
        if (auto file = place->file(path))
            return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::text(std::string_view path) const {
    auto found = locate(path, kTextExtensions);
    return found ? std::optional(std::move(found->content)) : std::nullopt;
}

const Sprite& Resources::sprite(std::string_view path) {
    const auto known = mSprites.find(path);
    // A failed load is stored as an empty sprite, so it is logged once and not tried again.
    // Inserting into a std::map leaves references to other entries valid, so callers may keep
    // theirs while more pictures load.
    return known != mSprites.end() ? known->second : mSprites.emplace(path, loadSprite(path)).first->second;
}

std::vector<Sprite> Resources::sprites(std::string_view folder) {
    // The set sorts the names and merges equal stems: a.svg in one place and a.png in another give
    // one entry.
    std::set<std::string, std::less<>> names;
    for (const auto& place : host().assets) {
        for (const std::string& name : place->list(folder)) {
            if (const auto [stem, extension] = splitName(name);
                std::ranges::count(kPictureExtensions, extension))
                names.emplace(stem);
        }
    }
    std::vector<Sprite> all;
    all.reserve(names.size());
    for (const std::string& name : names)
        all.push_back(sprite(std::string(folder) + "/" + name));
    return all;
}

Resources& resources() {
    return engineState<Resources>();
}

} // namespace tavorin
