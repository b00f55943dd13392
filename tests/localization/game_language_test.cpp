/*
 * Checks how a device's language becomes one of the game's languages, and how the language name
 * becomes a resource path. GetSystemLanguageForDevice returns the game language and also stores
 * the device's language in a static, from which a later call without an argument gets its answer.
 * The test switch is static as well, so a test that turns it on has to turn it off again for those
 * that follow.
 */
#include "localization/game_language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/language_resources.h"

namespace pw {
namespace {

TEST(GameLanguage, ListsTheSevenLanguagesInOrder) {
    std::vector<std::string_view> names;
    for (SystemLanguage language : GameLanguage::availableLanguages)
        names.push_back(SystemLanguageName(language));
    EXPECT_EQ(names, (std::vector<std::string_view>{"English", "German", "Portuguese", "Spanish",
                                                    "Russian", "Polish", "French"}));
}

TEST(GameLanguage, MapsDeviceLanguages) {
    struct Case {
        SystemLanguage device;
        SystemLanguage game;
        SystemLanguage seen;  // currentDeviceLanguageSystem afterwards
    };
    using L = SystemLanguage;
    // A language the game lacks gives English, yet the device's own language is remembered, as
    // with Italian. Simplified and Traditional Chinese are both remembered as plain Chinese.
    const Case cases[] = {
        {L::English, L::English, L::English},
        {L::German, L::German, L::German},
        {L::Portuguese, L::Portuguese, L::Portuguese},
        {L::Spanish, L::Spanish, L::Spanish},
        {L::Russian, L::Russian, L::Russian},
        {L::Polish, L::Polish, L::Polish},
        {L::French, L::French, L::French},
        {L::Italian, L::English, L::Italian},
        {L::Ukrainian, L::English, L::Ukrainian},
        {L::Chinese, L::English, L::Chinese},
        {L::ChineseSimplified, L::English, L::Chinese},
        {L::ChineseTraditional, L::English, L::Chinese},
        {L::Unknown, L::English, L::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(SystemLanguageName(c.device)));
        // This call has to come first, because the two checks after it read the state it leaves
        // behind.
        EXPECT_EQ(GameLanguage::GetSystemLanguageForDevice(c.device), c.game);
        EXPECT_EQ(GameLanguage::currentDeviceLanguageSystem, c.seen);
        EXPECT_EQ(GameLanguage::GetPersonalizedSystemLanguageOrDefault(), c.game);
    }
}

TEST(GameLanguage, TestSwitchTreatsEveryDeviceAsGerman) {
    // The results are collected while the switch is on and compared after it is off, so the static
    // is back to normal before the checks.
    GameLanguage::_isTestLanguage = true;
    const SystemLanguage polish = GameLanguage::GetSystemLanguageForDevice(SystemLanguage::Polish);
    const SystemLanguage italian =
        GameLanguage::GetPersonalizedSystemLanguageOrDefault(SystemLanguage::Italian);
    GameLanguage::_isTestLanguage = false;
    EXPECT_EQ(polish, SystemLanguage::German);
    // The switch also replaces the remembered device language: Polish was passed in, but German is
    // stored.
    EXPECT_EQ(GameLanguage::currentDeviceLanguageSystem, SystemLanguage::German);
    EXPECT_EQ(italian, SystemLanguage::German);
}

// The language name goes into the path unchanged, and the path has no file extension.
TEST(LanguageResources, NamesFilesAfterTheLanguage) {
    EXPECT_EQ(LanguageFileResource("Polish"), "Languages/Strings_Polish");
    EXPECT_EQ(HintsFileResource("Portuguese"), "DataFiles/Hints_Portuguese");
    EXPECT_EQ(GoalsFileResource("Russian"), "DataFiles/Goals_Russian");
}

}  // namespace
}  // namespace pw
