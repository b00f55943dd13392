#pragma once
// Enumerations and values of the .NET binary serialization format (MS-NRBF).
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace pw::nrbf {

// The first byte of every record.
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

// How a class member or array element is typed.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The primitive types; 4 is unused by the format.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// A name for messages ("ClassWithMembersAndTypes"), or "unknown".
std::string_view RecordTypeName(std::uint8_t type);
std::string_view PrimitiveTypeName(PrimitiveType type);
// Whether a primitive value of this type can stand in a stream (not Null, String or 4).
bool IsValuePrimitiveType(std::uint8_t type);

// One primitive value with its type. TimeSpan is held as Int64 ticks, DateTime as its raw
// 64 bits, Char as a code point; a Decimal has no number here, only its text.
struct Primitive {
    using Storage = std::variant<std::monostate, bool, std::uint8_t, std::int8_t, std::int16_t,
                                 std::uint16_t, std::int32_t, std::uint32_t, std::int64_t,
                                 std::uint64_t, float, double, char32_t>;
    Primitive() = default;
    Primitive(PrimitiveType type, Storage value) : type(type), value(value) {}

    static Primitive Bool(bool v) { return {PrimitiveType::Boolean, v}; }
    static Primitive Int32(std::int32_t v) { return {PrimitiveType::Int32, v}; }
    static Primitive Decimal(std::string text) {
        Primitive p(PrimitiveType::Decimal, std::monostate{});
        p.decimal = std::move(text);
        return p;
    }

    PrimitiveType type = PrimitiveType::Boolean;
    Storage value = false;
    std::string decimal;  // Decimal only

    bool operator==(const Primitive&) const = default;
};

}  // namespace pw::nrbf
