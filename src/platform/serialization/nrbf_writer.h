#pragma once
// Writes MS-NRBF messages whose root is one class record with primitive and string members,
// laid out as the .NET binary formatter lays them out: the library record before the class,
// object ids in order of first appearance, a member reference for a repeated string object.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/serialization/nrbf_types.h"

namespace pw::nrbf {

// One class record to write: its name, its library and its members in order.
class ClassRecord {
public:
    // Members whose string identity is unique are never shared.
    static constexpr int kUnique = -1;

    // An empty library writes a system class. The views must outlive the record.
    ClassRecord(std::string_view name, std::string_view library) : name_(name), library_(library) {}

    // A primitive member; a Decimal's text must outlive the record too.
    ClassRecord& AddPrimitive(std::string_view member, const Primitive& value);
    ClassRecord& AddBool(std::string_view member, bool value);
    ClassRecord& AddInt32(std::string_view member, std::int32_t value);
    // A string member. Members given the same non-negative identity hold one string object:
    // the first is written out, the later ones as references to it.
    ClassRecord& AddString(std::string_view member, std::string_view text, int identity = kUnique);
    // A string member holding null.
    ClassRecord& AddNullString(std::string_view member);

    // Reserves room for the members to come.
    void Reserve(std::size_t members) { members_.reserve(members); }

    struct Member {
        std::string_view name;
        BinaryType binary = BinaryType::Primitive;
        PrimitiveType primitive = PrimitiveType::Boolean;
        Primitive::Storage value;
        std::string_view text;  // a string member's value, or a Decimal's text
        int identity = kUnique;
        bool null = false;
    };

    std::string_view name() const { return name_; }
    std::string_view library() const { return library_; }
    const std::vector<Member>& members() const { return members_; }

private:
    std::string_view name_;
    std::string_view library_;
    std::vector<Member> members_;
};

// Appends one whole message, header to message end, whose root object is `root`.
void WriteMessage(const ClassRecord& root, std::vector<std::uint8_t>& out);
std::vector<std::uint8_t> WriteMessage(const ClassRecord& root);

// The format's length-prefixed string: the byte length 7-bit encoded, then the bytes.
// Text that is not valid UTF-8 is written with U+FFFD in place of each bad sequence.
void AppendLengthPrefixed(std::string_view text, std::vector<std::uint8_t>& out);

}  // namespace pw::nrbf
