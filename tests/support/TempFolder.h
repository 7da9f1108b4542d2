// A folder that exists for the length of a test.
#pragma once

#include "platform/storage/Files.h"

namespace tavorin::test {

using platform::TempFolder;

} // namespace tavorin::test
