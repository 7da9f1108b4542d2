// The store kept from opening by a folder in its place, until a file is put back.
#pragma once

#include <filesystem>

namespace tavorin::test {

/// Moves the store's file, if there is one, beside it and puts a folder in its place, which no start can
/// open.
class FolderInItsPlace {
public:
    explicit FolderInItsPlace(std::filesystem::path file);

    /// In one step, the folder swapped for the file that was there, or for another, and then removed.
    void putBack() const { putBack(mAway); }
    void putBack(const std::filesystem::path& from) const;

private:
    std::filesystem::path mFile;
    std::filesystem::path mAway;
};

} // namespace tavorin::test
