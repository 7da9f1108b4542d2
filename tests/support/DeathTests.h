// How a test's death tests start their child.
#pragma once

#include <gtest/gtest.h>

namespace tavorin::test {

/// A death test's child that is forked may inherit a lock that another thread held at that moment, such as
/// the log's syncer in the allocator, and wait for it for ever. After this call, the test's children start
/// the program afresh instead, and run the test up to their statement: only for a test whose statement needs
/// nothing that the parent made.
inline void runDeathTestsAfresh() {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
}

} // namespace tavorin::test
