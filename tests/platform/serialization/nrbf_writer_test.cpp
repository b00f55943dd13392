/*
 * Builds ClassRecord objects, serializes them with WriteMessage and checks the result in two ways:
 * against bytes assembled by hand, and by reading it back with ParseMessage. The byte comparison
 * fixes ids and record order, while reading back shows that the values survive.
 * AppendLengthPrefixed is also tested alone for its prefix and its handling of text that is not
 * UTF-8.
 */
#include "platform/serialization/nrbf_writer.h"

#include <gtest/gtest.h>

#include "support/nrbf_test_bytes.h"
#include "platform/serialization/nrbf_reader.h"

namespace pw::nrbf {
namespace {

TEST(NrbfWriter, GivesIdsInOrderOfFirstAppearanceAndReferencesASharedString) {
    ClassRecord record("Pair", "Lib");
    // Both strings with key 7 become one object. The root has id 1 and the library 2, so "same"
    // gets 3, "b" is written as a reference to 3, and "own" gets 4. The Int32 takes no id.
    record.AddString("a", "same", 7)
        .AddInt32("n", 5)
        .AddString("b", "same", 7)
        .AddString("c", "own");
    test::Bytes expected;
    expected.header().library(2, "Lib");
    test::ClassRecordBytes(expected, 1, "Pair",
                           {test::StringMember("a", 3, "same"),
                            test::Int32Member("n", 5),
                            {"b", 1, -1, test::Bytes().u8(9).i32(3).data},
                            test::StringMember("c", 4, "own")});
    EXPECT_EQ(WriteMessage(record), expected.end().data);

    ParseResult parsed = ParseMessage(WriteMessage(record));
    ASSERT_TRUE(parsed) << parsed.error;
    const auto& root = std::get<ClassObject>(*parsed.message->Root());
    EXPECT_EQ(parsed.message->ResolveString(*root.Member("b")), "same");
    EXPECT_EQ(parsed.message->ResolveString(*root.Member("c")), "own");
}

TEST(NrbfWriter, WritesSystemClassesNullsAndEveryPrimitive) {
    const std::vector<std::pair<std::string_view, Primitive>> primitives = {
        {"d", {PrimitiveType::Double, 0.25}}, {"c", {PrimitiveType::Char, char32_t{0x44F}}},
        {"m", Primitive::Decimal("-1.5")},    {"t", {PrimitiveType::TimeSpan, std::int64_t{-9}}},
        {"b", Primitive::Bool(false)},
    };
    ClassRecord record("System.Thing", "");
    record.AddNullString("s");
    for (const auto& [name, value] : primitives) record.AddPrimitive(name, value);
    const auto bytes = WriteMessage(record);
    // The header is one record byte and four Int32 values, 1 + 16 = 17 bytes, so index 17 is the
    // first byte after it.
    EXPECT_EQ(bytes[17], 4);  // no library: SystemClassWithMembersAndTypes right after the header
    ParseResult parsed = ParseMessage(bytes);
    ASSERT_TRUE(parsed) << parsed.error;
    const auto& root = std::get<ClassObject>(*parsed.message->Root());
    EXPECT_EQ(*root.Member("s"), Value(Null{}));
    for (const auto& [name, value] : primitives)
        EXPECT_EQ(*root.Member(name), Value(value)) << name;
}

TEST(NrbfWriter, LengthPrefixesAndBrokenText) {
    std::vector<std::uint8_t> out;
    AppendLengthPrefixed(std::string(200, 'x'), out);
    // 200 characters plus a two-byte prefix: the low seven bits 72 with the continuation bit give
    // C8, the rest gives 01.
    EXPECT_EQ(out.size(), 202u);
    EXPECT_EQ(out[0], 0xC8);
    EXPECT_EQ(out[1], 0x01);
    out.clear();
    // 16384 is 2^14, the first length that needs a third prefix byte.
    AppendLengthPrefixed(std::string(16384, 'x'), out);
    EXPECT_EQ((std::vector<std::uint8_t>(out.begin(), out.begin() + 3)),
              (std::vector<std::uint8_t>{0x80, 0x80, 0x01}));
    // Bytes that are not UTF-8 must not make the file unreadable.
    out.clear();
    // The literal is split because "b" is a hex digit and would otherwise be taken into the \xFF
    // escape.
    AppendLengthPrefixed(
        "a\xFF"
        "b",
        out);
    // The bad byte becomes the three bytes of U+FFFD. The prefix counts the text after
    // replacement, 1 + 3 + 1 = 5.
    EXPECT_EQ(out, (std::vector<std::uint8_t>{5, 'a', 0xEF, 0xBF, 0xBD, 'b'}));
    // Each bad byte is replaced separately, so 100 bytes grow to 300 and the prefix from one byte
    // to two. A length taken before the replacement would be wrong here.
    const std::string broken(100, '\xFF');
    ClassRecord record("Broken", "Lib");
    record.AddString("s", broken);
    ParseResult parsed = ParseMessage(WriteMessage(record));
    ASSERT_TRUE(parsed) << parsed.error;
    std::string expected;
    for (int i = 0; i < 100; ++i) expected += "\xEF\xBF\xBD";
    EXPECT_EQ(
        parsed.message->ResolveString(*std::get<ClassObject>(*parsed.message->Root()).Member("s")),
        expected);
}

}  // namespace
}  // namespace pw::nrbf
