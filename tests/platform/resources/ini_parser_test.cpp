/*
 * Runs the INI parser over tables of small texts, one table for what is accepted and one for what
 * is refused. ParseIni returns a file and an optional error: the accepted texts are checked by
 * looking up the key "text" in one section, the refused ones by the exact error. Odd lines such as
 * an unclosed bracket are not errors but are passed over, whereas invalid UTF-8 makes the whole
 * text fail.
 */
#include "platform/resources/ini_parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pw {
namespace {

using namespace std::string_literals;

// The text is a std::string and not a char pointer so that a row can contain a zero byte. An empty
// expected value means the key is there with nothing after the equals sign, which differs from
// std::nullopt.
struct RuleCase {
    const char* name;
    std::string text;
    std::string section;
    std::optional<std::string> expected;  // the value of key "text", nothing when missing
};

// Where names repeat, the first one wins: a second [A] is skipped with all its keys, even if the
// first had none. A line that is no proper header, such as [] or [B, leaves the current section
// open, so the keys after it still belong to [A].
TEST(IniParser, FileRules) {
    const RuleCase cases[] = {
        {"plain key line", "[A]\ntext=hello", "A", "hello"},
        {"line, key and value trimmed", "  [A]  \n\t text  =  two words \t\n", "A", "two words"},
        {"inner blanks kept", "[A]\ntext = a  b", "A", "a  b"},
        {"markers stay raw", "[A]\ntext = one#two^three<br>", "A", "one#two^three<br>"},
        {"value split at first equals", "[A]\ntext = a=b", "A", "a=b"},
        {"empty value kept", "[A]\ntext =", "A", ""},
        {"line starting with equals ignored", "[A]\n=text\n = text", "A", std::nullopt},
        {"key line needs the exact key", "[A]\nText=x\ntext2=y\nte xt=z", "A", std::nullopt},
        {"first key wins", "[A]\ntext=1\ntext=2", "A", "1"},
        {"repeated section ignored", "[A]\ntext=1\n[A]\ntext=2", "A", "1"},
        {"repeated empty section ignored", "[A]\n[B]\n[A]\ntext=2", "A", std::nullopt},
        {"keys after repeated section skipped", "[A]\n[A]\ntext=2\n[B]\ntext=b", "B", "b"},
        {"section name keeps blanks", "[ A ]\ntext=x", " A ", "x"},
        {"trimmed name does not match", "[ A ]\ntext=x", "A", std::nullopt},
        {"section names case-sensitive", "[A]\ntext=x", "a", std::nullopt},
        {"keys before first section ignored", "text=x\n[A]", "A", std::nullopt},
        {"no nameless section", "text=x\n[]\ntext=y", "", std::nullopt},
        {"[] is no header", "[A]\n[]\ntext=x", "A", "x"},
        {"unclosed bracket is no header", "[A]\n[B\ntext=x", "A", "x"},
        {"header wins over key line", "[a=b]\ntext=x", "a=b", "x"},
        {"brackets inside name", "[[x]]\ntext=y", "[x]", "y"},
        {"no comment syntax in values", "[A]\ntext = yes ; # not a comment", "A",
         "yes ; # not a comment"},
        {"comment lines ignored", "; top\n[A]\n; text = no\n# text = no\ntext=yes", "A", "yes"},
        {"quotes kept", "[A]\ntext = \"q\"", "A", "\"q\""},
        {"backslash kept", "[A]\ntext = a\\nb", "A", "a\\nb"},
        {"CR LF breaks, no CR left", "[A]\r\ntext=x\r\n", "A", "x"},
        {"CR alone breaks", "[A]\rtext=x\r", "A", "x"},
        {"mixed breaks", "[A]\r\n[B]\rtext=b\n[C]\n\rtext=c", "B", "b"},
        {"blank CR LF lines", "[A]\r\n\r\n\r\ntext=x", "A", "x"},
        {"leading byte order mark skipped", "\xEF\xBB\xBF[A]\ntext=x", "A", "x"},
        {"byte order mark only at start", "[A]\ntext=\xEF\xBB\xBFx", "A", "\xEF\xBB\xBFx"},
        {"second byte order mark is text", "\xEF\xBB\xBF\xEF\xBB\xBF[A]\ntext=x", "A",
         std::nullopt},
        {"unicode spaces trimmed", "\xC2\xA0[A]\xE3\x80\x80\ntext =\xE2\x80\xAF x\xC2\xA0", "A",
         "x"},
        {"multi-byte text kept", "[Zażółć]\ntext = Привет 😀", "Zażółć", "Привет 😀"},
        {"nul is text", "[A]\ntext=a\0b"s, "A", "a\0b"s},
        {"empty text", "", "A", std::nullopt},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const IniParseResult parsed = ParseIni(c.text);
        ASSERT_FALSE(parsed.error);
        const std::optional<std::string_view> found = parsed.file.Find(c.section, "text");
        // The found view is copied into a string to match the expected type; the comparison goes
        // by length, so a zero byte inside a value counts.
        EXPECT_EQ(found ? std::optional<std::string>(*found) : std::nullopt, c.expected);
    }
}

TEST(IniParser, SectionsAreCountedOnce) {
    const IniParseResult parsed = ParseIni("x=1\n[A]\n[B]\n[A]\n[]\n[ ]");
    // The three are A, B and the one named by a single blank. The second [A] adds nothing, [] is
    // no header, and x=1 stands before any section.
    EXPECT_EQ(parsed.file.sectionCount(), 3u);
    EXPECT_TRUE(parsed.file.HasSection("B"));
    EXPECT_TRUE(parsed.file.HasSection(" "));
    EXPECT_FALSE(parsed.file.HasSection(""));
}

struct BadCase {
    const char* name;
    std::string text;
    IniError error;
};

TEST(IniParser, RejectsInvalidUtf8AsAWhole) {
    const BadCase cases[] = {
        {"stray continuation", "[A]\ntext=\x80", {2, 9}},
        {"overlong two-byte", "[A]\ntext=\xC0\xAF", {2, 9}},
        {"overlong three-byte", "\xE0\x80\x80", {1, 0}},
        {"overlong four-byte", "\xF0\x80\x80\x80", {1, 0}},
        {"surrogate", "[A]\r\ntext=x\r\n\xED\xA0\x80", {3, 13}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {1, 0}},
        {"never a lead byte", "a\xF5\x80\x80\x80", {1, 1}},
        {"cut short at the end", "[A]\rtext=\xE2\x82", {2, 9}},
        {"cut short by ASCII", "[A]\n\ntext=\xE2\x28\xA1", {3, 10}},
        {"UTF-16 text", "\xFF\xFE[\0A\0]\0"s, {1, 0}},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const IniParseResult parsed = ParseIni(c.text);
        ASSERT_TRUE(parsed.error);
        EXPECT_EQ(*parsed.error, c.error);
        // Sections read before the bad byte are not kept: several rows have a valid [A] ahead of
        // it and still end with none.
        EXPECT_EQ(parsed.file.sectionCount(), 0u);
    }
}

TEST(IniParser, DescribesWhereTheTextBreaks) {
    EXPECT_EQ((IniError{3, 17}).Describe(), "not valid UTF-8 at line 3 (byte 17)");
}

}  // namespace
}  // namespace pw
