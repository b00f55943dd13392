/*
 * Checks how a language is picked, either from the device or by force, and compares the whole
 * captured log so that an extra or missing line fails too. The device's choice always yields a
 * language here, while a forced one may yield none.
 */
#include "localization/language_selection.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"

namespace pw {
namespace {

TEST(LanguageSelection, DeviceLanguageIsChosenAndLogged) {
    LogCapture log;
    EXPECT_EQ(ChooseLanguageForDevice(SystemLanguage::Polish),
              (LanguageChoice{SystemLanguage::Polish, "Polish"}));
    // An unsupported device language falls back to English, and the log names the language chosen,
    // not the device's.
    EXPECT_EQ(ChooseLanguageForDevice(SystemLanguage::ChineseTraditional),
              (LanguageChoice{SystemLanguage::English, "English"}));
    EXPECT_EQ(log.lines(), (std::vector<LogLine>{
                               {LogLevel::Info, "Język w którym wyświetlamy teksty: Polish"},
                               {LogLevel::Info, "Język w którym wyświetlamy teksty: English"}}));
}

TEST(LanguageSelection, ForcedLanguageMustBeSupported) {
    LogCapture log;
    EXPECT_EQ(ChooseForcedLanguage(SystemLanguage::French),
              (LanguageChoice{SystemLanguage::French, "French"}));
    // A refused language gives nullopt and only the warning, so the caller can keep what it has.
    EXPECT_EQ(ChooseForcedLanguage(SystemLanguage::Italian), std::nullopt);
    EXPECT_EQ(ChooseForcedLanguage(SystemLanguage::ChineseSimplified), std::nullopt);
    EXPECT_EQ(log.lines(),
              (std::vector<LogLine>{{LogLevel::Info, "Język w którym wyświetlamy teksty: French"},
                                    {LogLevel::Warning, "GRA NIE WSPIERA TEGO JEZYKA"},
                                    {LogLevel::Warning, "GRA NIE WSPIERA TEGO JEZYKA"}}));
}

}  // namespace
}  // namespace pw
