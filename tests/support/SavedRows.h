// Entries written straight into a store's file, as the store itself writes them.
#pragma once

#include "platform/storage/Database.h"

#include <filesystem>

namespace tavorin::test {

/// With a checksum and the sequence of a save after every one the file holds.
void writeEntry(const std::filesystem::path& file, const std::string& key, const platform::SqlValue& value);

} // namespace tavorin::test
