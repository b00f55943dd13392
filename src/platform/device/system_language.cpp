/*
 * Converts between languages and their names through the shared table, where a name's index equals
 * its enum value, so neither direction needs a switch.
 */
#include "platform/device/system_language.h"

#include <array>

namespace pw {
std::string_view SystemLanguageName(SystemLanguage language) {
    return kSystemLanguageNames[static_cast<size_t>(language)];
}

std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
    for (size_t i = 0; i < kSystemLanguageNames.size(); ++i)
        if (kSystemLanguageNames[i] == name) return static_cast<SystemLanguage>(i);
    return std::nullopt;
}

}  // namespace pw
