/*
 * Opens language text held in memory and checks what each lookup returns and logs. The fixture
 * opens a good file before every test; the tests then look up texts, close the file or open an
 * unusable one in its place. Log lines are compared in full and in order, so every lookup must log
 * exactly what is listed.
 */
#include "localization/localized_strings.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"

namespace pw {
namespace {

// Starts with a byte order mark and a comment line, both of which must be skipped. [Greeting]
// appears twice and its first text wins, so "shadowed" must never come back.
constexpr std::string_view kFile =
    "\xEF\xBB\xBF; Polish texts\r\n"
    "[Greeting]\r\n"
    "text = Dzień dobry#świecie ^!\r\n"
    "[Empty]\r\n"
    "text =\r\n"
    "[Greeting]\r\n"
    "text = shadowed\r\n"
    "[RODO_InfoPanel_MainText]\r\n"
    "text = First<br>Second#^\r\n";

class LocalizedStringsTest : public testing::Test {
protected:
    // Both members exist before this body runs, so the log would also catch a complaint from this
    // Open.
    LocalizedStringsTest() { strings.Open("Languages/Strings_Polish", kFile); }
    LocalizedStrings strings;
    LogCapture log;
};

TEST_F(LocalizedStringsTest, LookupsApplyTheirMarkers) {
    EXPECT_EQ(strings.GetString("Greeting"), "Dzień dobry#świecie ^!");
    EXPECT_EQ(strings.GetStringWithNewLines("Greeting"), "Dzień dobry\nświecie ^!");
    // The space in front of '!' is already in the file, so replacing '^' gives two spaces.
    EXPECT_EQ(strings.GetStringWithSpaces("Greeting"), "Dzień dobry#świecie  !");
    EXPECT_EQ(strings.GetStringWithNewLinesAndSpaces("Greeting"), "Dzień dobry\nświecie  !");
    // The rich lookup turns only <br> into a line break and leaves '#' and '^' alone.
    EXPECT_EQ(strings.GetRichString("RODO_InfoPanel_MainText"), "First\nSecond#^");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LocalizedStringsTest, MissingOrEmptyTextsAreLogged) {
    EXPECT_EQ(strings.GetString("Empty"), "");
    EXPECT_EQ(strings.GetStringWithNewLines("Nowhere"), "");
    // Section names are case sensitive: "greeting" does not find [Greeting].
    EXPECT_EQ(strings.GetRichString("greeting"), "");
    EXPECT_EQ(log.lines(), (std::vector<LogLine>{
                               {LogLevel::Warning, "MISSING LANG: sectionName=Empty -> "},
                               {LogLevel::Warning, "MISSING LANG: sectionName=Nowhere -> "},
                               {LogLevel::Warning, "MISSING LANG: sectionName=greeting -> "}}));
}

TEST_F(LocalizedStringsTest, ClosedFileAnswersEmptyWithEachLookupsError) {
    strings.Close();
    EXPECT_FALSE(strings.isOpen());
    EXPECT_EQ(strings.GetString("Greeting"), "");
    EXPECT_EQ(strings.GetStringWithNewLines("Greeting"), "");
    EXPECT_EQ(strings.GetStringWithSpaces("Greeting"), "");
    EXPECT_EQ(strings.GetStringWithNewLinesAndSpaces("Greeting"), "");
    EXPECT_EQ(strings.GetRichString("Greeting"), "");
    // The rich lookup shares its message with the plain one, so the first and last lines are
    // equal.
    EXPECT_EQ(log.texts(LogLevel::Error),
              (std::vector<std::string>{
                  "Error occurred while geting localized string",
                  "Error occurred while geting localized string with new line characters",
                  "Error occurred while geting localized string with space characters",
                  "Error occurred while geting localized string with new line and space characters",
                  "Error occurred while geting localized string"}));
    EXPECT_EQ(log.lines().size(), 5u);

    // A closed object can be opened again and then answers normally.
    strings.Open("Languages/Strings_Polish", kFile);
    EXPECT_EQ(strings.GetString("Greeting"), "Dzień dobry#świecie ^!");
}

TEST_F(LocalizedStringsTest, UnusableFileLogsOnceAndLeavesEveryTextEmpty) {
    struct Case {
        std::optional<std::string_view> text;
        const char* error;
    };
    // In the second text 0xF1 starts a multi-byte sequence but a space follows. It is byte 22 from
    // zero: 11 for the first line, 7 for "text = " and 4 for "Dzie".
    const Case cases[] = {
        {std::nullopt,
         "Language file Languages/Strings_Polish not found; every text will be empty"},
        {"[Greeting]\ntext = Dzie\xF1 dobry",
         "Language file Languages/Strings_Polish is not valid UTF-8 at line 2 (byte 22); every "
         "text will be empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        log.clear();
        strings.Open("Languages/Strings_Polish", c.text);
        // An unusable file still counts as open, so lookups warn about a missing text and do not
        // log the closed-file error.
        EXPECT_TRUE(strings.isOpen());
        EXPECT_EQ(strings.GetString("Greeting"), "");
        EXPECT_EQ(log.lines(), (std::vector<LogLine>{
                                   {LogLevel::Error, c.error},
                                   {LogLevel::Warning, "MISSING LANG: sectionName=Greeting -> "}}));
    }
}

}  // namespace
}  // namespace pw
