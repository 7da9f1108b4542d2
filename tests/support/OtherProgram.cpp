/*
 * Forks a child that opens the database and keeps it open, with two pipes between them. The child
 * writes one byte to the first once its statements have run, then blocks reading the second, whose
 * closing tells it to leave.
 */
#include "support/OtherProgram.h"

#include "platform/storage/Database.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace tavorin::test {

OtherProgram::OtherProgram(const std::filesystem::path& file, const std::vector<std::string>& statements) {
    int ready[2];
    int release[2];
    if (pipe(ready) != 0 || pipe(release) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot start the other program");
    mId = fork();
    if (mId == 0) {
        close(ready[0]);
        close(release[1]);
        char held = 'h';
        try {
            platform::Database database(file, platform::Database::Access::Create);
            for (const std::string& statement : statements)
                database.execute(statement);
            (void)!write(ready[1], &held, 1);
            // Until the test ends it, or ends itself.
            (void)!read(release[0], &held, 1);
        } catch (const std::exception&) {
            // The test hears of it as the pipe closes unwritten.
        }
        // Skips the exit handlers and static destructors that the fork copied from the test.
        std::_Exit(0);
    }
    // With its own writing end closed, the parent reads end of file instead of blocking when the
    // child fails.
    close(ready[1]);
    close(release[0]);
    mRelease = release[1];
    char held = 0;
    const bool holds = mId > 0 && read(ready[0], &held, 1) == 1;
    close(ready[0]);
    if (!holds) {
        // A throwing constructor runs no destructor, so the pipe and the child are dealt with
        // here.
        end();
        throw std::runtime_error("the other program could not open " + file.string());
    }
}

OtherProgram::~OtherProgram() {
    end();
}

// The thread uses this object and ignores stop requests, so it must be joined before the object
// goes, and joining lasts the whole wait.
std::jthread OtherProgram::endAfter(std::chrono::milliseconds wait) {
    return std::jthread([this, wait] {
        std::this_thread::sleep_for(wait);
        end();
    });
}

// Closing the pipe ends the child's read, and waitpid returns only when its locks are gone. The
// fields go back to -1, so a second call does nothing.
void OtherProgram::end() {
    if (mRelease >= 0)
        close(mRelease);
    mRelease = -1;
    if (mId > 0)
        waitpid(mId, nullptr, 0);
    mId = -1;
}

} // namespace tavorin::test
