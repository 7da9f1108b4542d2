// Another program with the store open: a process of its own, so that its locks meet the store's connections
// as they do in play, where SQLite waits for them.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace tavorin::test {

class OtherProgram {
public:
    /// Opens the file and runs the statements, and holds what they take until it ends. Only while this
    /// process has no connection to the file, since a connection must not be carried across a fork. Throws
    /// when the statements fail.
    OtherProgram(const std::filesystem::path& file, const std::vector<std::string>& statements);
    /// Ends it, and with it its locks.
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    /// Ends it now.
    void end();
    /// Ends it once the time has passed, on a thread that the caller keeps until then.
    std::jthread endAfter(std::chrono::milliseconds wait);

private:
    int mId = -1;
    int mRelease = -1;
};

} // namespace tavorin::test
