/*
 * Prefers the registered name and falls back to the demangled C++ name, or the raw one if
 * demangling fails.
 */
#include "core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/scene/type_info.h"

namespace pw {

std::string TypeDisplayName(const std::type_info& type) {
    if (const TypeInfo* info = Registry::FindByType(type)) return info->name;
    int status = 0;
    // __cxa_demangle returns malloc memory, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // The plain class name: namespaces (ours, anonymous ones) are left out.
    if (name.find('<') == std::string::npos) {
        // Templates are skipped: their last "::" may lie inside an argument.
        const size_t colon = name.rfind("::");
        if (colon != std::string::npos) name.erase(0, colon + 2);
    }
    return name;
}

}  // namespace pw
