/*
 * Demangles a type's name and keeps what follows the last colon.
 */
#include "engine/scene/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tavorin {

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Without a colon rfind() gives npos, and npos + 1 wraps round to 0, which keeps the whole
    // name.
    return name.substr(name.rfind(':') + 1);
}

} // namespace tavorin
