// Typed answers as the device keyboard's check compares them, and where the game's
// keyboard puts its keys.
#include <gtest/gtest.h>

#include "riddles/keypads/keypads_rules.h"

namespace pw::riddles {
namespace {

TEST(AnswerRules, TypedTextIsLowerCasedAndTrimmedBeforeTheCompare) {
    struct Case {
        const char* typed;
        const char* expected;
        bool match;
    };
    const Case cases[] = {
        {"  Cat ", "cat", true},
        {"cat", "cat", true},
        {"\tCAT\n", "cat", true},
        {"c at", "cat", false},
        {"Cat", "Cat", false},             // an expected answer in capitals never matches
        {"ŻÓŁW", "żółw", true},            // Polish
        {"STRAßE", "straße", true},        // German
        {"\u00a0КОТ\u3000", "кот", true},  // Russian, trimmed of wide spaces too
        {"   ", "", true},
        {"", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalisedAnswer(c.typed) == c.expected, c.match)
            << "'" << c.typed << "' -> '" << NormalisedAnswer(c.typed) << "'";
}

TEST(AnswerRules, AnExpectedAnswerThatCouldNeverMatchIsAnError) {
    EXPECT_TRUE(ExpectedAnswerErrors("cat").empty());
    EXPECT_TRUE(ExpectedAnswerErrors("żółw 2").empty());
    for (const char* bad : {"", "Cat", "ŻÓŁW", " cat", "cat\t"})
        EXPECT_EQ(ExpectedAnswerErrors(bad).size(), 1u) << "'" << bad << "'";
    const auto capital = ExpectedAnswerErrors("Cat");
    ASSERT_EQ(capital.size(), 1u);
    EXPECT_NE(capital[0].find("\"cat\""), std::string::npos) << capital[0];
}

TEST(KeyboardLayout, KeysFlowInCentredRowsFromTheTop) {
    // 96-wide keys 8 apart in a 1050-wide panel: 10 a row.
    const KeyGrid grid{96, 120, 8, 1050};
    EXPECT_EQ(KeysPerRow(grid), 10);
    struct Case {
        size_t index;
        float x, y;
    };
    // 27 keys: rows of 10, 10 and 7, centred; the middle row at y = 0.
    const Case cases[] = {
        {0, -4.5f * 104, 128},   {9, 4.5f * 104, 128},   {10, -4.5f * 104, 0},
        {20, -3.0f * 104, -128}, {26, 3.0f * 104, -128},
    };
    for (const Case& c : cases) {
        const KeyPosition p = KeyPlace(c.index, 27, grid);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.index;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.index;
    }
    // One key alone sits in the middle; a panel narrower than a key still takes one a row.
    EXPECT_FLOAT_EQ(KeyPlace(0, 1, grid).x, 0);
    EXPECT_FLOAT_EQ(KeyPlace(0, 1, grid).y, 0);
    EXPECT_EQ(KeysPerRow(KeyGrid{96, 120, 8, 50}), 1);
    EXPECT_EQ(KeysPerRow(KeyGrid{0, 0, 0, 50}), 1);
}

}  // namespace
}  // namespace pw::riddles
