#pragma once
// The languages the game ships and how a device's language maps onto them.
#include <array>

#include "platform/device/system_language.h"

namespace pw {

struct GameLanguage {
    // The supported languages, in the order the game lists them.
    static constexpr std::array<SystemLanguage, 7> availableLanguages = {
        SystemLanguage::English, SystemLanguage::German,  SystemLanguage::Portuguese,
        SystemLanguage::Spanish, SystemLanguage::Russian, SystemLanguage::Polish,
        SystemLanguage::French};

    // The language every device is treated as while _isTestLanguage is set.
    static constexpr SystemLanguage _systemLanguageToTests = SystemLanguage::German;
    // Off in the game; a developer switch to try the texts of _systemLanguageToTests.
    static inline bool _isTestLanguage = false;
    // The device language as the last mapping saw it (Chinese variants folded, the test
    // switch applied), supported or not; Unknown before the first mapping.
    static inline SystemLanguage currentDeviceLanguageSystem = SystemLanguage::Unknown;

    // The game language for a device language: Chinese variants fold into Chinese, then
    // GetPersonalizedSystemLanguageOrDefault. Records currentDeviceLanguageSystem.
    static SystemLanguage GetSystemLanguageForDevice(SystemLanguage deviceLanguage);
    // German under the test switch, else the language when supported, else English.
    static SystemLanguage GetPersonalizedSystemLanguageOrDefault(SystemLanguage language);
    // The same for currentDeviceLanguageSystem.
    static SystemLanguage GetPersonalizedSystemLanguageOrDefault();
    // Whether the language is one of availableLanguages.
    static bool IsAvailable(SystemLanguage language);
};

}  // namespace pw
