#pragma once
// Choosing the game language at start or by force, with the log lines the game writes.
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/system_language.h"

namespace pw {

// Logged (information) before the chosen language's name.
inline constexpr std::string_view kLanguageChosenLogPrefix = "Język w którym wyświetlamy teksty: ";
// Logged (warning) when a forced language is not supported.
inline constexpr std::string_view kLanguageNotSupportedLog = "GRA NIE WSPIERA TEGO JEZYKA";

// A chosen language and its name, which is part of every language-dependent file name.
struct LanguageChoice {
    SystemLanguage language = SystemLanguage::English;
    std::string name = "English";
    bool operator==(const LanguageChoice&) const = default;
};

// The language for a device language (see GameLanguage), logged.
LanguageChoice ChooseLanguageForDevice(SystemLanguage deviceLanguage);
// The forced language when supported (logged as chosen); else logs the refusal and answers
// nothing, and the caller keeps its language.
std::optional<LanguageChoice> ChooseForcedLanguage(SystemLanguage language);

}  // namespace pw
