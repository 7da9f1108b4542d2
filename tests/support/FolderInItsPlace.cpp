#include "support/FolderInItsPlace.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace tavorin::test {

namespace fs = std::filesystem;

FolderInItsPlace::FolderInItsPlace(fs::path file) : mFile(std::move(file)), mAway(mFile.string() + ".away") {
    if (fs::exists(mFile))
        fs::rename(mFile, mAway);
    fs::create_directory(mFile);
}

void FolderInItsPlace::putBack(const fs::path& from) const {
    // Swapped in one step: a game that tried to open the store between a removal and a rename would make a
    // new one there, whose log would then stand beside the file put back.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, mFile.c_str(), RENAME_EXCHANGE) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot put back " + mFile.string());
    fs::remove_all(from);
}

} // namespace tavorin::test
