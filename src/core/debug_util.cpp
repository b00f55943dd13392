/*
 * Passes debug lines to the info log only while IsDebug is set.
 */
#include "core/debug_util.h"

#include <string>

#include "platform/log/log.h"

namespace pw {

void DebugUtil::Log(std::string_view message) {
    // Unqualified, Log would name this member function.
    if (IsDebug) pw::Log::Info(message);
}

void DebugUtil::OnThrowException(std::string_view message) {
    Log("Exception: " + std::string(message));
}

}  // namespace pw
