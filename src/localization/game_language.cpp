/*
 * Maps a device language to one the game ships, falling back to English, and remembers the mapped
 * value so that the overload without a parameter can repeat the choice.
 */
#include "localization/game_language.h"

#include <algorithm>

namespace pw {

SystemLanguage GameLanguage::GetSystemLanguageForDevice(SystemLanguage deviceLanguage) {
    SystemLanguage language = deviceLanguage;
    if (language == SystemLanguage::ChineseSimplified ||
        language == SystemLanguage::ChineseTraditional)
        language = SystemLanguage::Chinese;
    if (_isTestLanguage) language = _systemLanguageToTests;
    // Stored before the fallback: with the test switch off, ChineseTraditional is kept here as
    // Chinese while the caller gets English, as Chinese is not among the available languages.
    currentDeviceLanguageSystem = language;
    return GetPersonalizedSystemLanguageOrDefault(language);
}

SystemLanguage GameLanguage::GetPersonalizedSystemLanguageOrDefault(SystemLanguage language) {
    if (_isTestLanguage) language = _systemLanguageToTests;
    return IsAvailable(language) ? language : SystemLanguage::English;
}

SystemLanguage GameLanguage::GetPersonalizedSystemLanguageOrDefault() {
    return GetPersonalizedSystemLanguageOrDefault(currentDeviceLanguageSystem);
}

bool GameLanguage::IsAvailable(SystemLanguage language) {
    return std::find(availableLanguages.begin(), availableLanguages.end(), language) !=
           availableLanguages.end();
}

}  // namespace pw
