// How the tools write their outputs.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace tavorin {

/// A line that names the file and says in words why it could not be written.
class OutputError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Both write as the platform's files do, creating missing folders, and throw OutputError.
void replaceOutput(const std::filesystem::path& file, std::string_view content);
void appendToOutput(const std::filesystem::path& file, std::string_view content);

} // namespace tavorin
