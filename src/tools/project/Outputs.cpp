/*
 * Writes files through the platform's functions and turns their system errors into one readable
 * line. Both public functions pass their work to write, which looks for an obstacle on the path
 * before it runs the work. Exceptions other than system errors pass through unchanged.
 */
#include "tools/project/Outputs.h"

#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <cerrno>
#include <functional>
#include <system_error>

namespace tavorin {
namespace {

namespace fs = std::filesystem;

/// What stands in the way of the file, when something on its path is not a folder.
std::string inTheWay(const fs::path& file) {
    std::error_code unreadable;
    if (fs::is_directory(file, unreadable))
        return "it is a folder";
    // Climbs to the nearest ancestor that exists, since missing folders are no obstacle. For
    // a/b/c.txt with a plain file at a, the answer is "a is not a folder".
    for (fs::path folder = file.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        const fs::file_status status = fs::status(folder, unreadable);
        if (fs::exists(status))
            return fs::is_directory(status) ? "" : folder.string() + " is not a folder";
        // A root is its own parent, so without this check the loop would not end.
        if (folder == folder.parent_path())
            break;
    }
    return "";
}

std::string because(const std::error_code& cause) {
    switch (cause.value()) {
    case EACCES:
    case EPERM:
        return "this user may not write there";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "there is no room on the disk";
    case EROFS:
        return "the disk may only be read";
    default:
        return cause.message();
    }
}

void write(const fs::path& file, const std::function<void()>& writing) {
    std::string reason = inTheWay(file);
    if (reason.empty()) {
        try {
            writing();
            return;
        } catch (const std::system_error& error) {
            reason = because(error.code());
        }
    }
    // Reached with an obstacle or after a caught error; a successful write has already returned.
    throw OutputError(fmt::format("cannot write {}: {}", file.string(), reason));
}

} // namespace

void replaceOutput(const fs::path& file, std::string_view content) {
    write(file, [&] { platform::replaceFile(file, content); });
}

void appendToOutput(const fs::path& file, std::string_view content) {
    write(file, [&] { platform::appendToFile(file, content); });
}

} // namespace tavorin
