/*
 * Turns a device language or a forced one into a language with its name and logs the outcome.
 */
#include "localization/language_selection.h"

#include "localization/game_language.h"
#include "platform/log/log.h"

namespace pw {
namespace {

LanguageChoice Chosen(SystemLanguage language) {
    LanguageChoice choice{language, std::string(SystemLanguageName(language))};
    Log::Info(std::string(kLanguageChosenLogPrefix) + choice.name);
    return choice;
}

}  // namespace

LanguageChoice ChooseLanguageForDevice(SystemLanguage deviceLanguage) {
    return Chosen(GameLanguage::GetSystemLanguageForDevice(deviceLanguage));
}

std::optional<LanguageChoice> ChooseForcedLanguage(SystemLanguage language) {
    // No fallback here: a forced Chinese is refused, where a device set to Chinese gets English
    // while the test switch is off.
    if (!GameLanguage::IsAvailable(language)) {
        Log::Warning(kLanguageNotSupportedLog);
        return std::nullopt;
    }
    return Chosen(language);
}

}  // namespace pw
