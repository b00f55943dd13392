/*
 * Feeds serialized messages to ParseMessage and checks either the object graph that comes back or
 * the reason for refusing it. Some messages are fixture files; the others are assembled with
 * Bytes, whose chained calls append in stream order, so the order of a chain is the wire layout. A
 * ParseResult that tests true holds the message, and members that refer to other objects are
 * followed through Resolve, ResolveClass or ResolveString. A refused one carries an error text,
 * which the rejection tests match in part.
 */
#include "platform/serialization/nrbf_reader.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/nrbf_test_bytes.h"

namespace pw::nrbf {
namespace {

using test::Bytes;

// The returned reference points into the object that Root() hands out, so the ParseResult must
// stay alive for as long as the caller uses it. EXPECT_NE is used because gtest's ASSERT macros
// return without a value and do not compile in a function that returns one.
const ClassObject& RootClass(const Message& message) {
    const auto* root = std::get_if<ClassObject>(message.Root());
    EXPECT_NE(root, nullptr);
    return *root;
}

TEST(NrbfReader, ReadsAListOfIntWithItsArray) {
    const auto bytes = test::ReadFixture("other_class.dat");
    ParseResult parsed = ParseMessage(bytes);
    ASSERT_TRUE(parsed) << parsed.error;
    const ClassObject& list = RootClass(*parsed.message);
    EXPECT_TRUE(list.name().starts_with("System.Collections.Generic.List`1[[System.Int32"));
    // A class of the system library is written without a library id, so the optional stays empty.
    EXPECT_FALSE(list.info->libraryId.has_value());
    EXPECT_EQ(*list.Member("_size"), Value(Primitive::Int32(3)));
    // The _items member holds a reference and not the array itself, hence the Resolve before the
    // type check.
    const auto* items = std::get_if<ArrayObject>(parsed.message->Resolve(*list.Member("_items")));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->elementType.primitive, PrimitiveType::Int32);
    std::vector<Value> expected;
    // The backing array is longer than the list: _size is 3 while the array has four slots, and
    // the unused last one reads as 0.
    for (int v : {1, 2, 3, 0}) expected.emplace_back(Primitive::Int32(v));
    EXPECT_EQ(items->elements, expected);
}

TEST(NrbfReader, ReadsEveryPrimitiveType) {
    Bytes b;
    // Starts a class record with object id 1 and 14 members. The format lists all names first,
    // then all binary types, then the primitive types, then the library id, and only then the
    // values, so the order of the names below must match that of the type codes and the values.
    b.header().library(2, "Lib").u8(5).i32(1).lps("All").i32(14);
    for (auto name :
         {"b", "u8", "ch", "dec", "d", "i16", "i32", "i64", "s8", "f", "ts", "dt", "u16", "u32"}) {
        b.lps(name);
    }
    // Binary type 0 means primitive. Each such member then takes one further byte that says which
    // primitive it is.
    for (int i = 0; i < 14; ++i) b.u8(0);
    // Codes 1 to 15 without 4, which the format leaves unused; that gives 14 codes for the 14
    // names. The rejection test below feeds 4 on purpose.
    for (int t : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        b.u8(static_cast<std::uint8_t>(t));
    // Id of the library declared right after the header. It closes the class metadata, and the
    // values start after it.
    b.i32(2);
    // The char is stored as UTF-8, not as a fixed two bytes: C5 82 gives (5 << 6) | 2 = 0x142. The
    // decimal is stored as length-prefixed text.
    b.u8(1).u8(0xFE).raw({0xC5, 0x82}).lps("12.5");
    b.raw({0, 0, 0, 0, 0, 0, 0xF8, 0x3F});  // 1.5
    // Numbers are little-endian, so the byte 0x80 at the end of the eight is the top one and the
    // Int64 is 0x8000000000000001. The single 0x80 after it is the signed byte -128.
    b.raw({0xFF, 0xFF}).i32(-7).raw({1, 0, 0, 0, 0, 0, 0, 0x80}).u8(0x80);
    b.raw({0, 0, 0x20, 0x40});  // 2.5f
    // TimeSpan 5, then the DateTime as raw 64 bits with its top bits kept (0x40 is the highest
    // byte), then the two unsigned maxima. The -1 is written only for its bit pattern FF FF FF FF.
    b.raw({5, 0, 0, 0, 0, 0, 0, 0}).raw({9, 0, 0, 0, 0, 0, 0, 0x40}).raw({0xFF, 0xFF}).i32(-1);
    ParseResult parsed = ParseMessage(b.end().data);
    ASSERT_TRUE(parsed) << parsed.error;
    const ClassObject& all = RootClass(*parsed.message);
    // Returns just the stored value. The expectations build theirs with an exact C++ type, so
    // width and signedness are part of what is compared.
    auto value = [&](const char* name) { return std::get<Primitive>(*all.Member(name)).value; };
    EXPECT_EQ(value("b"), Primitive::Storage(true));
    EXPECT_EQ(value("u8"), Primitive::Storage(std::uint8_t{0xFE}));
    EXPECT_EQ(value("ch"), Primitive::Storage(char32_t{0x142}));  // "ł"
    EXPECT_EQ(std::get<Primitive>(*all.Member("dec")), Primitive::Decimal("12.5"));
    EXPECT_EQ(value("d"), Primitive::Storage(1.5));
    EXPECT_EQ(value("i16"), Primitive::Storage(std::int16_t{-1}));
    EXPECT_EQ(value("i32"), Primitive::Storage(std::int32_t{-7}));
    EXPECT_EQ(value("i64"), Primitive::Storage(std::int64_t(0x8000000000000001ull)));
    EXPECT_EQ(value("s8"), Primitive::Storage(std::int8_t{-128}));
    EXPECT_EQ(value("f"), Primitive::Storage(2.5f));
    EXPECT_EQ(value("ts"), Primitive::Storage(std::int64_t{5}));
    EXPECT_EQ(value("dt"), Primitive::Storage(std::uint64_t{0x4000000000000009ull}));
    EXPECT_EQ(value("u16"), Primitive::Storage(std::uint16_t{0xFFFF}));
    EXPECT_EQ(value("u32"), Primitive::Storage(std::uint32_t{0xFFFFFFFF}));
}

// Records a well-formed message may hold besides the plain class of the player file.
TEST(NrbfReader, ReadsNestedArraysReusedMetadataAndForwardReferences) {
    Bytes b;
    b.header().library(2, "Lib");
    // Root: untyped members, so every value is a record.
    b.u8(3)
        .i32(1)
        .lps("Root")
        .i32(5)
        .lps("point")
        .lps("again")
        .lps("grid")
        .lps("names")
        .lps("later")
        .i32(2);
    // Library 3 stands where the value of "point" is expected. It is not a value itself: the class
    // record after it fills the member.
    b.u8(12).i32(3).lps("Other");  // a library just before its first class
    // Object 4 has two Int32 members, x = 10 and y = -20. The 3 between the type bytes and the
    // values is the library id.
    b.u8(5).i32(4).lps("Point").i32(2).lps("x").lps("y").raw({0, 0, 8, 8}).i32(3).i32(10).i32(-20);
    // Object 5 takes names and types from object 4, so only its values 30 and 40 follow. Object 4
    // must come earlier in the stream.
    b.u8(1).i32(5).i32(4).i32(30).i32(40);  // ClassWithId: same metadata as object 4
    // 2x3 rectangular Int32 array.
    b.u8(7).i32(6).u8(2).i32(2).i32(2).i32(3).u8(0).u8(8);
    // The elements of a rectangular array come flat with the last dimension running fastest, 2 * 3
    // = 6 of them, so the count must agree with the lengths above.
    for (int v = 1; v <= 6; ++v) b.i32(v);
    // String array: a string, three nulls, a reference to it.
    b.u8(17).i32(7).i32(5).string(8, "Zażółć").u8(13).u8(3).u8(9).i32(8);
    // Object 9 is not known yet when this reference is read, so references can only be checked
    // once the whole message has been seen.
    b.u8(9).i32(9);  // refers to an object that follows at the top level
    b.string(9, "forward").end();
    ParseResult parsed = ParseMessage(b.data);
    ASSERT_TRUE(parsed) << parsed.error;
    const Message& m = *parsed.message;
    const ClassObject& root = RootClass(m);
    const ClassObject* point = m.ResolveClass(*root.Member("point"));
    const ClassObject* again = m.ResolveClass(*root.Member("again"));
    ASSERT_TRUE(point && again);
    EXPECT_EQ(point->name(), "Point");
    EXPECT_EQ(point->info->libraryId, 3);
    EXPECT_EQ(*again->Member("y"), Value(Primitive::Int32(40)));
    const auto* grid = std::get_if<ArrayObject>(m.Resolve(*root.Member("grid")));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->lengths, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(grid->elements.back(), Value(Primitive::Int32(6)));
    const auto* names = std::get_if<ArrayObject>(m.Resolve(*root.Member("names")));
    ASSERT_NE(names, nullptr);
    // The null run is expanded into single entries: 1 string + 3 nulls + 1 reference fill the
    // declared length of 5. The string inside the array also shows up as a reference to its id.
    EXPECT_EQ(names->elements,
              (std::vector<Value>{ObjectRef{8}, Null{}, Null{}, Null{}, ObjectRef{8}}));
    EXPECT_EQ(m.ResolveString(names->elements[4]), "Zażółć");
    EXPECT_EQ(m.ResolveString(*root.Member("later")), "forward");
    EXPECT_EQ(m.libraries.at(3), "Other");
}

TEST(NrbfReader, ReadsAClassNestingObjectsOfItsOwnClass) {
    // A linked list as the runtime writes it: the inner nodes reuse the outer node's metadata
    // before the outer node is complete.
    Bytes b;
    b.header().library(2, "Lib");
    // Type bytes 0 and 4 make "value" a primitive and "next" a class. The extra type data follows
    // in the same order: 8 for Int32, then class name and library id for "next".
    b.u8(5).i32(1).lps("Node").i32(2).lps("value").lps("next").raw({0, 4}).u8(8).lps("Node").i32(2);
    b.i32(2).i32(10);
    // Objects 3 and 4 name object 1 as the source of their metadata while object 1 is still
    // waiting for its "next" value. The metadata must therefore be registered before the member
    // values are read.
    b.u8(1).i32(3).i32(1).i32(20);
    b.u8(1).i32(4).i32(1).i32(30).u8(10);
    ParseResult parsed = ParseMessage(b.end().data);
    ASSERT_TRUE(parsed) << parsed.error;
    std::vector<Value> values;
    // Walks 10, 20, 30 and stops when the null in the last "next" resolves to no class.
    for (const ClassObject* node = &RootClass(*parsed.message); node;
         node = parsed.message->ResolveClass(*node->Member("next"))) {
        values.push_back(*node->Member("value"));
    }
    EXPECT_EQ(values, (std::vector<Value>{Primitive::Int32(10), Primitive::Int32(20),
                                          Primitive::Int32(30)}));
}

TEST(NrbfReader, AcceptsLengthPrefixesOfAnySize) {
    // 200 does not fit in the 7 bits of one prefix byte and needs two, so 3 and 5 ask for a prefix
    // longer than necessary, which must read as the same length.
    const std::string text(200, 'x');
    for (int prefixBytes : {0, 2, 3, 5}) {
        Bytes b;
        b.header().u8(6).i32(1).lps(text, prefixBytes).end();
        ParseResult parsed = ParseMessage(b.data);
        ASSERT_TRUE(parsed) << prefixBytes << ": " << parsed.error;
        EXPECT_EQ(std::get<StringObject>(*parsed.message->Root()).value, text);
    }
}

TEST(NrbfReader, NestingDepthIsBounded) {
    // Builds a chain in which each object is the "next" value of the one before it, with a single
    // null closing the innermost. Ids are i + 1, so they stay unique and the root is object 1.
    auto nested = [](int depth) {
        Bytes b;
        b.header().library(2, "L");
        for (int i = 0; i < depth; ++i) {
            b.u8(5).i32(i + 1).lps("Node").i32(1).lps("next").u8(2).i32(2);
        }
        b.u8(10);
        return b.end().data;
    };
    EXPECT_TRUE(ParseMessage(nested(60)));
    // Far fewer levels than this would exhaust the stack of a reader that recursed without a
    // limit, so the refusal has to come from a depth check during reading.
    ParseResult deep = ParseMessage(nested(100000));
    ASSERT_FALSE(deep);
    EXPECT_NE(deep.error.find("nested too deeply"), std::string::npos) << deep.error;
}

TEST(NrbfReader, NullRunsCannotInflateTheMessage) {
    Bytes b;
    // An array of 2^31 - 1 elements filled by one null record takes only a few bytes. A check
    // against the remaining input cannot catch it, which is why the number of values has its own
    // limit.
    b.header().u8(16).i32(1).i32(0x7FFFFFFF).u8(14).i32(0x7FFFFFFF).end();
    ParseResult parsed = ParseMessage(b.data);
    ASSERT_FALSE(parsed);
    EXPECT_NE(parsed.error.find("values in the message"), std::string::npos) << parsed.error;
    ReadLimits small;
    // The limit is inclusive: an array of 4 elements passes and one of 5 fails.
    small.maxValues = 4;
    Bytes ok;
    ok.header().u8(16).i32(1).i32(4).u8(14).i32(4).end();
    EXPECT_TRUE(ParseMessage(ok.data, small));
    Bytes over;
    over.header().u8(16).i32(1).i32(5).u8(14).i32(5).end();
    EXPECT_FALSE(ParseMessage(over.data, small));
}

// One malformed message and a part of the error it must produce. The name only labels a failure in
// the test output.
struct RejectCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* error;  // part of the reason
};

// Writes the header and leaves the rest to body, including the end record. A case can thus break
// off in the middle of a record, and then the expected error must be raised before the reader asks
// for the next byte.
std::vector<std::uint8_t> Msg(const std::function<void(Bytes&)>& body) {
    Bytes b;
    b.header();
    body(b);
    return b.data;
}

TEST(NrbfReader, RejectsMalformedMessagesWithAReason) {
    const std::string text = "abc";
    const std::vector<RejectCase> cases = {
        {"empty", {}, "empty data"},
        {"garbage",
         {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'},
         "not a serialization stream"},
        {"header only", Msg([](Bytes&) {}), "no message end"},
        {"version 2.0", Bytes().u8(0).i32(1).i32(-1).i32(2).i32(0).end().data, "version 2.0"},
        {"unknown record 18", Msg([](Bytes& b) { b.u8(18); }), "unknown record type 18"},
        {"unknown record 200", Msg([](Bytes& b) { b.u8(200); }), "unknown record type 200"},
        {"method call", Msg([](Bytes& b) { b.u8(21); }), "MethodCall records are not supported"},
        {"second header", Msg([](Bytes& b) { b.header(); }), "unexpected SerializedStreamHeader"},
        {"null at top level", Msg([](Bytes& b) { b.u8(10).end(); }), "unexpected ObjectNull"},
        {"primitive at top level", Msg([](Bytes& b) { b.u8(8).u8(8).i32(1).end(); }),
         "unexpected MemberPrimitiveTyped record at the top level"},
        {"no root", Msg([](Bytes& b) { b.string(5, "x").end(); }), "root object 1 is missing"},
        {"trailing bytes", Msg([](Bytes& b) { b.string(1, "x").end().u8(0); }), "1 bytes after"},
        {"object id twice", Msg([](Bytes& b) { b.string(1, "x").string(1, "y").end(); }),
         "object id 1 defined twice"},
        {"library id twice", Msg([](Bytes& b) { b.library(2, "a").library(2, "b"); }),
         "library id 2 defined twice"},
        {"unknown library", Msg([](Bytes& b) { b.u8(5).i32(1).lps("C").i32(0).i32(9).end(); }),
         "unknown library id 9"},
        {"reference to nothing", Msg([](Bytes& b) { b.u8(16).i32(1).i32(1).u8(9).i32(42).end(); }),
         "reference to missing object 42"},
        {"prefix longer than 5 bytes", Msg([](Bytes& b) {
             // Five bytes of 7 bits already cover 35 bits. The fifth still has its continuation
             // bit set, so a sixth would be needed.
             b.u8(6).i32(1).raw({0x80, 0x80, 0x80, 0x80, 0x80, 0x00});
         }),
         "length prefix out of range"},
        {"length above 2^31-1", Msg([](Bytes& b) {
             // Four groups of seven ones give 0x0FFFFFFF and the final 8 << 28 adds 0x80000000.
             // The sum 0x8FFFFFFF is more than a signed 32-bit length can hold.
             b.u8(6).i32(1).raw({0xFF, 0xFF, 0xFF, 0xFF, 0x08});
         }),
         "length prefix out of range"},
        {"string past the end", Msg([](Bytes& b) {
             // C8 01 decodes to 72 + (1 << 7) = 200, but a single byte follows.
             b.u8(6).i32(1).raw({0xC8, 0x01, 'a'});
         }),
         "string of 200 bytes runs past the end"},
        {"invalid UTF-8", Msg([](Bytes& b) {
             // C3 opens a two-byte sequence, and 28 is not a continuation byte.
             b.u8(6).i32(1).raw({2, 0xC3, 0x28}).end();
         }),
         "not valid UTF-8"},
        {"overlong UTF-8", Msg([](Bytes& b) {
             // C0 AF spells "/" in two bytes although one is enough. UTF-8 forbids such overlong
             // forms.
             b.u8(6).i32(1).raw({2, 0xC0, 0xAF}).end();
         }),
         "not valid UTF-8"},
        {"negative member count",
         Msg([](Bytes& b) { b.library(2, "L").u8(5).i32(1).lps("C").i32(-1); }),
         "member count is negative"},
        {"member count past the end",
         Msg([](Bytes& b) { b.library(2, "L").u8(5).i32(1).lps("C").i32(1000000).lps("a"); }),
         "member count 1000000 runs past the end"},
        {"member twice", Msg([](Bytes& b) {
             // The data stops before the library id, so the duplicate name must be noticed before
             // that id is read.
             b.library(2, "L").u8(5).i32(1).lps("C").i32(2).lps("a").lps("a").raw({0, 0, 8, 8});
         }),
         "has member a twice"},
        {"invalid binary type",
         Msg([](Bytes& b) { b.library(2, "L").u8(5).i32(1).lps("C").i32(1).lps("a").u8(8); }),
         "invalid binary type 8"},
        {"invalid primitive type",
         Msg([](Bytes& b) { b.library(2, "L").u8(5).i32(1).lps("C").i32(1).lps("a").u8(0).u8(4); }),
         "invalid primitive type 4"},
        {"primitive type String", Msg([](Bytes& b) { b.u8(15).i32(1).i32(1).u8(18); }),
         "invalid primitive type 18"},
        {"boolean byte 2", Msg([](Bytes& b) {
             // The member is a Boolean, for which only the bytes 0 and 1 are valid.
             b.library(2, "L").u8(5).i32(1).lps("C").i32(1).lps("a").u8(0).u8(1).i32(2).u8(2).end();
         }),
         "boolean byte 2"},
        {"class record in a string member", Msg([](Bytes& b) {
             b.library(2, "L").u8(5).i32(1).lps("C").i32(1).lps("s").u8(1).i32(2);
             b.u8(5).i32(3).lps("D").i32(0).i32(2).end();
         }),
         "declared member type does not allow it"},
        {"primitive record in a string member", Msg([](Bytes& b) {
             // Binary type 1 declares a string member, yet a typed primitive, Int32 1, comes as
             // its value.
             b.library(2, "L").u8(5).i32(1).lps("C").i32(1).lps("s").u8(1).i32(2).u8(8).u8(8).i32(
                 1);
         }),
         "MemberPrimitiveTyped record where"},
        {"message end inside an object", Msg([](Bytes& b) {
             b.library(2, "L").u8(5).i32(1).lps("C").i32(1).lps("s").u8(1).i32(2).end();
         }),
         "unexpected MessageEnd record inside an object"},
        {"unknown record inside an object", Msg([](Bytes& b) { b.u8(16).i32(1).i32(1).u8(19); }),
         "unknown record type 19"},
        {"null run past the members", Msg([](Bytes& b) {
             // Both members are strings, so nulls are allowed here. Only the run length of 3
             // against 2 members is wrong.
             b.library(2, "L").u8(5).i32(1).lps("C").i32(2).lps("a").lps("b").raw({1, 1}).i32(2);
             b.u8(13).u8(3).end();
         }),
         "null run goes past the last member"},
        {"null run over a primitive", Msg([](Bytes& b) {
             // Here the run length fits, but b is an Int32, which has no null form.
             b.library(2, "L").u8(5).i32(1).lps("C").i32(2).lps("a").lps("b").raw({1, 0, 8}).i32(2);
             b.u8(13).u8(2).end();
         }),
         "null run covers primitive member b"},
        {"empty null run", Msg([](Bytes& b) { b.u8(16).i32(1).i32(1).u8(13).u8(0); }),
         "empty null run"},
        {"negative null count", Msg([](Bytes& b) { b.u8(16).i32(1).i32(1).u8(14).i32(-3); }),
         "null count is negative"},
        {"array past the end", Msg([](Bytes& b) { b.u8(15).i32(1).i32(1000000).u8(8).i32(1); }),
         "array of 1000000 Int32 runs past the end"},
        {"negative array length", Msg([](Bytes& b) { b.u8(15).i32(1).i32(-1).u8(8); }),
         "array length is negative"},
        {"array rank 0", Msg([](Bytes& b) { b.u8(7).i32(1).u8(0).i32(0); }),
         "array rank 0 out of range"},
        {"array type 6", Msg([](Bytes& b) { b.u8(7).i32(1).u8(6); }), "invalid array type 6"},
        {"array dimensions overflow", Msg([](Bytes& b) {
             // The product of the three lengths is close to 2^93 and does not fit in 64 bits. The
             // limit must hold while multiplying, because a wrapped product could look small.
             b.u8(7).i32(1).u8(2).i32(3).i32(0x7FFFFFFF).i32(0x7FFFFFFF).i32(0x7FFFFFFF).u8(2);
         }),
         "values in the message"},
        {"class metadata not seen", Msg([](Bytes& b) { b.u8(1).i32(1).i32(7); }),
         "class metadata of object 7 not seen"},
        {"char not UTF-8", Msg([](Bytes& b) { b.u8(15).i32(1).i32(1).u8(3).u8(0xFF).end(); }),
         "char is not valid UTF-8"},
    };
    // Each case must fail, contain its expected reason and begin with the byte position. The case
    // name is printed so that a failure can be found in the table.
    for (const auto& c : cases) {
        ParseResult parsed = ParseMessage(c.bytes);
        EXPECT_FALSE(parsed) << c.name;
        EXPECT_NE(parsed.error.find(c.error), std::string::npos)
            << c.name << ": got \"" << parsed.error << "\"";
        EXPECT_TRUE(parsed.error.starts_with("at byte ")) << c.name << ": " << parsed.error;
    }
}

TEST(NrbfReader, EveryTruncationOfAValidMessageIsRejected) {
    for (const char* name :
         {"defaults.dat", "progress.dat", "null_strings.dat", "other_class.dat"}) {
        const auto bytes = test::ReadFixture(name);
        // The whole file must parse first; otherwise the failures below would prove nothing about
        // the cutting.
        ASSERT_TRUE(ParseMessage(bytes)) << name;
        // Runs from the empty input up to one byte short. Even the longest cut must fail, since it
        // lacks the record that ends the message.
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            ParseResult parsed = ParseMessage(std::span(bytes).first(size));
            EXPECT_FALSE(parsed) << name << " cut to " << size;
            EXPECT_FALSE(parsed.error.empty());
        }
    }
}

}  // namespace
}  // namespace pw::nrbf
