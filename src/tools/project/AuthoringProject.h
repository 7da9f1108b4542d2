// Where a level designer's files are.
#pragma once

#include <filesystem>
#include <string_view>

namespace tavorin {

/// Resources are named from here, and tables are written to folders under it.
constexpr std::string_view kResourceRoot = "Assets/Resources/";

struct AuthoringProject {
    /// An empty database path means levels.db in the folder.
    static AuthoringProject at(const std::filesystem::path& folder, const std::filesystem::path& database) {
        return {folder, database.empty() ? (folder / "levels.db").lexically_normal() : database};
    }

    /// A path that is given from the project's folder.
    std::filesystem::path file(const std::filesystem::path& path) const {
        return (folder / path).lexically_normal();
    }
    std::filesystem::path resource(std::string_view path) const { return file(kResourceRoot) / path; }
    /// The tools' own saved state. It is not the player's, whose saves no tool touches.
    std::filesystem::path dataFolder() const { return file("ToolData"); }

    std::filesystem::path folder;
    std::filesystem::path database;
};

/// The project that the running engine works on.
AuthoringProject& authoringProject();

} // namespace tavorin
