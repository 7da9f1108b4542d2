#include "engine/services/Resources.h"

#include "engine/Engine.h"
#include "engine/services/Log.h"
#include "platform/Host.h"
#include "platform/graphics/Bitmap.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <array>
#include <set>
#include <span>

namespace tavorin {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 1> kAsNamed{""};
constexpr std::array<std::string_view, 3> kTextExtensions{".txt", ".csv", ".json"};
constexpr std::array<std::string_view, 3> kPictureExtensions{".svg", ".png", ".jpg"};

std::optional<fs::path> locate(std::string_view path, std::span<const std::string_view> extensions) {
    for (const fs::path& folder : host().assetFolders) {
        for (const std::string_view extension : extensions) {
            fs::path file = folder / std::string(path).append(extension);
            if (std::error_code error; fs::is_regular_file(file, error))
                return file;
        }
    }
    return std::nullopt;
}

Sprite loadSprite(std::string_view path) {
    const auto file = locate(path, kPictureExtensions);
    if (auto content = file ? platform::readFile(*file) : std::nullopt) {
        if (file->extension() == ".svg")
            return Sprite::fromSvg(std::move(*content));
        if (auto bitmap = platform::decodePicture(*content))
            return Sprite::fromBitmap(std::move(*bitmap));
    }
    Log::error("cannot load the picture " + std::string(path));
    return {};
}

} // namespace

std::optional<fs::path> Resources::file(std::string_view path) const {
    return locate(path, kAsNamed);
}

std::optional<std::string> Resources::text(std::string_view path) const {
    const auto found = locate(path, kTextExtensions);
    return found ? platform::readFile(*found) : std::nullopt;
}

const Sprite& Resources::sprite(std::string_view path) {
    const auto known = mSprites.find(path);
    return known != mSprites.end() ? known->second : mSprites.emplace(path, loadSprite(path)).first->second;
}

std::vector<Sprite> Resources::sprites(std::string_view folder) {
    std::set<std::string> names;
    for (const fs::path& assets : host().assetFolders) {
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(assets / folder, missing)) {
            if (std::count(kPictureExtensions.begin(), kPictureExtensions.end(),
                           entry.path().extension().string()))
                names.insert(entry.path().stem().string());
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
