// The key-value store that holds all saved state.
#pragma once

#include "platform/storage/Database.h"

#include <map>
#include <optional>
#include <set>

namespace tavorin::platform {

/// Entries are read once and kept in memory; changes reach the file with flush().
class Preferences {
public:
    /// A file that is no usable database is moved aside and a new one begun. Throws DatabaseError when
    /// even that is impossible.
    explicit Preferences(const std::filesystem::path& file);

    bool has(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string value);

    /// Once it has returned, the changes survive a kill. When it throws DatabaseError they stay pending.
    void flush();

    /// Where a damaged file went at opening, if there was one.
    const std::optional<std::filesystem::path>& movedAside() const { return mMovedAside; }

private:
    void open(const std::filesystem::path& file);
    void set(std::string_view key, SqlValue value);

    std::optional<Database> mDatabase;
    std::map<std::string, SqlValue, std::less<>> mEntries;
    std::set<std::string> mPending;
    std::optional<std::filesystem::path> mMovedAside;
};

} // namespace tavorin::platform
