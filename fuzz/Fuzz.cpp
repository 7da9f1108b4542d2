/*
 * Passes libFuzzer's bytes, unchanged, to the read that the target defines.
 */
#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavorin::fuzz::read({reinterpret_cast<const char*>(data), size});
    return 0;
}
