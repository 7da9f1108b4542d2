// How the tools write their outputs.
#pragma once

#include <filesystem>
#include <string_view>

namespace tavorin {

/// Both write as the platform's files do, creating missing folders, and throw std::runtime_error with a line
/// that names the file and says in words why it could not be written.
void replaceOutput(const std::filesystem::path& file, std::string_view content);
void appendToOutput(const std::filesystem::path& file, std::string_view content);

} // namespace tavorin
