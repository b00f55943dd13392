// The keypad's entry, its case-blind comparison and the clear-down after a wrong code.
#include <gtest/gtest.h>

#include "riddles/keypads/keypads_rules.h"

namespace pw::riddles {
namespace {

TEST(KeypadRules, ComparisonIgnoresCaseInEveryLanguage) {
    struct Case {
        const char* entered;
        const char* code;
        bool match;
    };
    const Case cases[] = {
        {"AB12", "ab12", true},     {"ab12", "AB12", true}, {"ab13", "ab12", false},
        {"ab1", "ab12", false},     {"ŻÓŁĆ", "żółć", true},  // Polish
        {"ĄĘŚŃŹ", "ąęśńź", true},                       // Polish, both runs of Latin Extended-A
        {"ÄÖÜ", "äöü", true},                           // German
        {"ПРИВЕТ", "привет", true},                     // Russian
        {"ЁЖ", "ёж", true},         {"×", "÷", false},  // signs are not letters of one case pair
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodesMatch(c.entered, c.code), c.match) << c.entered << " vs " << c.code;
}

TEST(KeypadRules, LengthsCountCharactersNotBytes) {
    EXPECT_EQ(CharacterCount("ab12"), 4u);
    EXPECT_EQ(CharacterCount("żółw"), 4u);
    EXPECT_EQ(CharacterCount("кот"), 3u);
    EXPECT_EQ(CharacterCount(""), 0u);
}

TEST(KeypadRules, EntryFillsLeftToRightAndReportsWhenFull) {
    KeypadEntry e = StartEntry(3, "-");
    EXPECT_EQ(EntryText(e), "---");
    EXPECT_FALSE(EnterCharacter(e, "7"));
    EXPECT_FALSE(EnterCharacter(e, "10"));  // a key's text fills one field, however long
    EXPECT_EQ(e.cursor, 2);
    EXPECT_TRUE(EnterCharacter(e, "Ж"));
    EXPECT_EQ(EntryText(e), "710Ж");
    EXPECT_EQ(e.cursor, 3);
    EXPECT_FALSE(EnterCharacter(e, "9"));  // no field left
    EXPECT_EQ(EntryText(e), "710Ж");

    e = StartEntry(2, "-");
    e.blocked = true;
    EXPECT_FALSE(EnterCharacter(e, "1"));
    EXPECT_EQ(EntryText(e), "--");
}

TEST(KeypadRules, DeleteStepsBackEvenWhileBlocked) {
    KeypadEntry e = StartEntry(3, "_");
    RemoveLastCharacter(e, "_");  // at field 0: nothing
    EXPECT_EQ(e.cursor, 0);
    EnterCharacter(e, "1");
    EnterCharacter(e, "2");
    EnterCharacter(e, "3");
    e.blocked = true;  // full and compared
    RemoveLastCharacter(e, "_");
    EXPECT_EQ(e.cursor, 2);
    EXPECT_EQ(EntryText(e), "12_");
    RemoveLastCharacter(e, "_");
    EXPECT_EQ(EntryText(e), "1__");
    EXPECT_EQ(e.cursor, 1);
}

TEST(KeypadRules, ClearDownEmptiesRightToLeftOneStaggerApart) {
    // Four fields, 0.25 s apart: field 3 first, field 0 last.
    EXPECT_FLOAT_EQ(ClearDownDelay(3, 4, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(ClearDownDelay(2, 4, 0.25f), 0.5f);
    EXPECT_FLOAT_EQ(ClearDownDelay(0, 4, 0.25f), 1.0f);
}

TEST(KeypadRules, MultipleCodesTakeTheFirstMatchAndMustShareALength) {
    const std::vector<std::string> codes = {"123", "321", "123"};
    EXPECT_EQ(MatchingCode("321", codes), std::optional<size_t>(1));
    EXPECT_EQ(MatchingCode("123", codes), std::optional<size_t>(0));
    EXPECT_EQ(MatchingCode("999", codes), std::nullopt);

    EXPECT_TRUE(TargetCodeErrors({"123", "321"}).empty());
    EXPECT_TRUE(TargetCodeErrors({"żółw", "abcd"}).empty());  // four characters each
    EXPECT_EQ(TargetCodeErrors({}).size(), 1u);
    EXPECT_EQ(TargetCodeErrors({""}).size(), 1u);
    const auto mixed = TargetCodeErrors({"123", "4567"});
    ASSERT_EQ(mixed.size(), 1u);
    EXPECT_NE(mixed[0].find("never be entered"), std::string::npos) << mixed[0];
}

}  // namespace
}  // namespace pw::riddles
