/*
 * Maps the format's numeric type codes to names for error texts, and decides which primitive codes
 * may describe a value in a stream. The functions keep no state and return views of string
 * literals, so the names stay valid for the whole run.
 */
#include "platform/serialization/nrbf_types.h"

namespace pw::nrbf {

// Takes the raw byte, since it is also asked about values that are no record type, such as 18 to
// 20. The reader compares the result with "unknown" to recognise these, so that text must not
// change on one side alone.
std::string_view RecordTypeName(std::uint8_t type) {
    switch (type) {
        case 0:
            return "SerializedStreamHeader";
        case 1:
            return "ClassWithId";
        case 2:
            return "SystemClassWithMembers";
        case 3:
            return "ClassWithMembers";
        case 4:
            return "SystemClassWithMembersAndTypes";
        case 5:
            return "ClassWithMembersAndTypes";
        case 6:
            return "BinaryObjectString";
        case 7:
            return "BinaryArray";
        case 8:
            return "MemberPrimitiveTyped";
        case 9:
            return "MemberReference";
        case 10:
            return "ObjectNull";
        case 11:
            return "MessageEnd";
        case 12:
            return "BinaryLibrary";
        case 13:
            return "ObjectNullMultiple256";
        case 14:
            return "ObjectNullMultiple";
        case 15:
            return "ArraySinglePrimitive";
        case 16:
            return "ArraySingleObject";
        case 17:
            return "ArraySingleString";
        case 21:
            return "MethodCall";
        case 22:
            return "MethodReturn";
        default:
            return "unknown";
    }
}

// Has no default case, so a compiler that warns about unhandled enumerators will point out a
// missing name.
std::string_view PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
        case PrimitiveType::Null:
            return "Null";
        case PrimitiveType::String:
            return "String";
    }
    // Reached when the argument holds a number without an enumerator, such as 4 cast to the type.
    return "unknown";
}

// Meant to be asked before a byte is cast to PrimitiveType. 8 (Int32) passes, while 0, 4 and 17 do
// not.
bool IsValuePrimitiveType(std::uint8_t type) {
    return type >= 1 && type <= 16 && type != 4;
}

}  // namespace pw::nrbf
