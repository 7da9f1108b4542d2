// The user who owns nothing, for a test's child process that must meet the mode bits of files as a player
// does: the superuser passes them by.
#pragma once

#include <grp.h>
#include <unistd.h>

#include <cstdlib>

namespace tavorin::test {

/// The user and group that own nothing.
constexpr unsigned kNobody = 65534;

/// In a child process of a test: becomes that user when it is the superuser, and ends with 2 when it cannot.
inline void becomeNobody() {
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
        std::_Exit(2);
}

} // namespace tavorin::test
