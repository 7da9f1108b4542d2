// Entries written straight into a store's file, as the store itself writes them.
#pragma once

#include "platform/storage/Database.h"

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace tavorin::test {

/// With a checksum and the sequence of a save after every one the file holds.
void writeEntry(const std::filesystem::path& file, const std::string& key, const platform::SqlValue& value);

/// Every byte string of the file replaced, as its storage might give it back; how many there were.
std::size_t replaceAll(const std::filesystem::path& file, std::string_view from, std::string_view to);

} // namespace tavorin::test
