#include "platform/storage/Preferences.h"

#include <utility>

namespace tavorin::platform {
namespace {

namespace fs = std::filesystem;

fs::path moveAside(const fs::path& file) {
    std::string target = file.string() + ".damaged";
    for (int copy = 2; fs::exists(target); ++copy)
        target = file.string() + ".damaged" + std::to_string(copy);
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(file.string() + suffix))
            fs::rename(file.string() + suffix, target + suffix);
    }
    return target;
}

} // namespace

Preferences::Preferences(const fs::path& file) {
    try {
        open(file);
    } catch (const DatabaseError& error) {
        if (!error.damaged())
            throw;
        mDatabase.reset();
        mMovedAside = moveAside(file);
        // Whatever was read before the damage showed goes into the new file.
        for (const auto& [key, value] : mEntries)
            mPending.insert(key);
        open(file);
    }
}

void Preferences::open(const fs::path& file) {
    mDatabase.emplace(file, Database::Access::Create);
    // Another program that is only looking at the file locks it for a moment.
    mDatabase->execute("PRAGMA busy_timeout = 5000");
    // A commit is then one append without a wait for the disk: cheap enough to happen inside a frame.
    mDatabase->execute("PRAGMA journal_mode = WAL");
    mDatabase->execute("PRAGMA synchronous = NORMAL");
    mDatabase->execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)");
    mDatabase->query("SELECT * FROM prefs", {},
                     [this](const SqlRow& row) { mEntries[row.text("key")] = row.value("value"); });
    // A frame must not wait like that; a save that finds the file locked is made up for by the next.
    mDatabase->execute("PRAGMA busy_timeout = 0");
}

bool Preferences::has(std::string_view key) const {
    return mEntries.contains(key);
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const auto entry = mEntries.find(key);
    const auto* number = entry == mEntries.end() ? nullptr : std::get_if<std::int64_t>(&entry->second);
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const auto entry = mEntries.find(key);
    if (entry == mEntries.end())
        return std::string(fallback);
    const auto* text = std::get_if<std::string>(&entry->second);
    return text ? *text : std::to_string(std::get<std::int64_t>(entry->second));
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, std::int64_t{value});
}

void Preferences::setString(std::string_view key, std::string value) {
    set(key, std::move(value));
}

void Preferences::set(std::string_view key, SqlValue value) {
    mEntries.insert_or_assign(std::string(key), std::move(value));
    mPending.emplace(key);
}

void Preferences::flush() {
    if (mPending.empty())
        return;
    mDatabase->transaction([this] {
        for (const std::string& key : mPending)
            mDatabase->execute("INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)",
                               {key, mEntries[key]});
    });
    mPending.clear();
}

} // namespace tavorin::platform
