#pragma once
// A type's name as the log shows it: the registered component name, else the class name
// without our namespace.
#include <string>
#include <typeinfo>

namespace pw {

std::string TypeDisplayName(const std::type_info& type);

template <class T>
std::string TypeDisplayName() {
    return TypeDisplayName(typeid(T));
}

}  // namespace pw
