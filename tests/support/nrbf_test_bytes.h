#pragma once
// Hand-made MS-NRBF bytes for reader tests, independent of the game's writer.
#include <gtest/gtest.h>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace pw::test {

struct Bytes {
    std::vector<std::uint8_t> data;

    Bytes& u8(std::uint8_t v) {
        data.push_back(v);
        return *this;
    }
    Bytes& raw(std::initializer_list<std::uint8_t> bytes) {
        data.insert(data.end(), bytes);
        return *this;
    }
    Bytes& append(const std::vector<std::uint8_t>& bytes) {
        data.insert(data.end(), bytes.begin(), bytes.end());
        return *this;
    }
    Bytes& i32(std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            u8(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // A length-prefixed string; `prefixBytes` forces a longer (non-minimal) 7-bit prefix.
    Bytes& lps(std::string_view text, int prefixBytes = 0) {
        std::size_t length = text.size();
        int written = 0;
        do {
            std::uint8_t b = length & 0x7F;
            length >>= 7;
            ++written;
            if (length || written < prefixBytes) b |= 0x80;
            u8(b);
        } while (length || written < prefixBytes);
        data.insert(data.end(), text.begin(), text.end());
        return *this;
    }
    Bytes& header(std::int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
    Bytes& library(std::int32_t id, std::string_view name) { return u8(12).i32(id).lps(name); }
    Bytes& string(std::int32_t id, std::string_view text) { return u8(6).i32(id).lps(text); }
    Bytes& end() { return u8(11); }
};

// One member of a class record with members and types: its name, binary type, additional
// type byte (primitive type, or none when negative) and the bytes of its value.
struct MemberSpec {
    std::string name;
    std::uint8_t binary;
    int primitive;
    std::vector<std::uint8_t> value;
};

inline MemberSpec BoolMember(std::string name, bool v) {
    return {std::move(name), 0, 1, {std::uint8_t(v)}};
}
inline MemberSpec Int32Member(std::string name, std::int32_t v) {
    return {std::move(name), 0, 8, Bytes().i32(v).data};
}
inline MemberSpec StringMember(std::string name, std::int32_t id, std::string_view text) {
    return {std::move(name), 1, -1, Bytes().string(id, text).data};
}

// ClassWithMembersAndTypes record (after the library record with `libraryId`).
inline Bytes& ClassRecordBytes(Bytes& b, std::int32_t id, std::string_view name,
                               const std::vector<MemberSpec>& members, std::int32_t libraryId = 2) {
    b.u8(5).i32(id).lps(name).i32(static_cast<std::int32_t>(members.size()));
    for (const auto& m : members) b.lps(m.name);
    for (const auto& m : members) b.u8(m.binary);
    for (const auto& m : members) {
        if (m.primitive >= 0) b.u8(static_cast<std::uint8_t>(m.primitive));
    }
    b.i32(libraryId);
    for (const auto& m : members) b.append(m.value);
    return b;
}

inline constexpr std::string_view kAssembly =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The twelve members of a player record with default values and the given date.
inline std::vector<MemberSpec> PlayerMembers(std::string_view saveDate = "12/23/2026 6:30:00 AM") {
    return {BoolMember("sound", true),
            BoolMember("music", true),
            BoolMember("vibrations", true),
            StringMember("userId", 3, ""),
            StringMember("saveDate", 4, saveDate),
            Int32Member("completedLevels", 0),
            Int32Member("money", 100),
            Int32Member("currentHint", 0),
            BoolMember("adsDisabled_IAP", false),
            BoolMember("RODOAccepted", false),
            BoolMember("gameCompleted", false),
            BoolMember("gameRated", false)};
}

// A whole message whose root is a class record of these members.
inline std::vector<std::uint8_t> ClassMessage(const std::vector<MemberSpec>& members,
                                              std::string_view className = "PlayerData") {
    Bytes b;
    b.header().library(2, kAssembly);
    ClassRecordBytes(b, 1, className, members);
    return b.end().data;
}

// A missing fixture fails the calling test by name instead of reading as no bytes.
inline std::vector<std::uint8_t> ReadFixture(const std::string& name) {
    const std::string path = std::string(PW_FIXTURES_DIR) + "/save/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "missing test fixture " << path;
        return {};
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace pw::test
