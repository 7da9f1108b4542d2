// Class names at run time, for naming templates and nodes after their classes.
#pragma once

#include <string>
#include <typeinfo>

namespace tavorin {

/// Without namespaces.
std::string typeName(const std::type_info& type);

template <class T>
std::string typeName() {
    return typeName(typeid(T));
}

} // namespace tavorin
