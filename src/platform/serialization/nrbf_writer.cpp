/*
 * Serializes one class record into a single binary message appended to a byte vector. The Add
 * methods collect members in order; WriteMessage then computes an upper bound for the whole
 * message, reserves that room through Sink, writes the records front to back and trims the excess.
 * Sink does no bounds checks, so the size estimate and the writing code have to change together.
 * Strings pass through the UTF-8 helpers on their way out, and object ids are handed out as
 * records are written.
 */
#include "platform/serialization/nrbf_writer.h"

#include <bit>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/serialization/utf8.h"

namespace pw::nrbf {
namespace {

// Raw copies numbers in memory order, so the bytes match the format only on a little-endian host.
static_assert(std::endian::native == std::endian::little, "the format is little-endian");

// The most bytes a length-prefixed string can take: a bad UTF-8 byte becomes three.
std::size_t MaxLengthPrefixed(std::string_view text) {
    // Five bytes are enough for a 7-bit encoded length of up to 35 bits.
    return 5 + 3 * text.size();
}

// Writes into room reserved at the end of a byte vector; the room is an upper bound and is
// trimmed to what was written by Finish.
class Sink {
public:
    // Appends after whatever the vector already holds. p_ points into the vector's buffer, so
    // nothing else may grow the vector until Finish has run.
    Sink(std::vector<std::uint8_t>& out, std::size_t room) : out_(out) {
        const std::size_t start = out.size();
        out.resize(start + room);
        p_ = out.data() + start;
    }
    void U8(std::uint8_t v) { *p_++ = v; }
    void Type(RecordType type) { U8(static_cast<std::uint8_t>(type)); }
    template <class T>
    void Raw(T v) {
        std::memcpy(p_, &v, sizeof(T));
        p_ += sizeof(T);
    }
    void I32(std::int32_t v) { Raw(v); }
    void Bytes(const void* data, std::size_t size) {
        // An empty view may carry a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (size) std::memcpy(p_, data, size);
        p_ += size;
    }
    void LengthPrefixed(std::string_view text) {
        // The prefix counts the bytes that follow, so repair has to come before the length is
        // taken. The repaired copy is valid, so the call below recurses only once.
        if (!IsValidUtf8(text)) {
            const std::string repaired = RepairUtf8(text);
            LengthPrefixed(repaired);
            return;
        }
        std::size_t length = text.size();
        // Low seven bits go first, and the high bit says that more follow. A length of 300 gives
        // 0xAC 0x02; zero still writes one 0x00 byte, which is why the test is at the end.
        do {
            std::uint8_t b = length & 0x7F;
            length >>= 7;
            if (length) b |= 0x80;
            U8(b);
        } while (length);
        Bytes(text.data(), text.size());
    }
    void Primitive(const ClassRecord::Member& m) {
        // A Decimal travels as text, so it is taken from m.text and its variant is not looked at.
        if (m.primitive == PrimitiveType::Decimal) {
            LengthPrefixed(m.text);
            return;
        }
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>) {
                    // Only a Decimal has no number, and it was written above.
                } else if constexpr (std::is_same_v<T, bool>) {
                    U8(v ? 1 : 0);
                } else if constexpr (std::is_same_v<T, char32_t>) {
                    // A character is written as its bare UTF-8 bytes, one to four of them, with no
                    // length in front.
                    const std::string text = EncodeUtf8(v);
                    Bytes(text.data(), text.size());
                } else {
                    // The width comes from the type held in the variant, not from m.primitive, so
                    // the two must agree: an int32_t writes four bytes.
                    Raw(v);
                }
            },
            m.value);
    }
    // Cuts the unused part of the reservation. Without this call the message would be followed by
    // leftover zero bytes.
    void Finish() { out_.resize(static_cast<std::size_t>(p_ - out_.data())); }

private:
    std::vector<std::uint8_t>& out_;
    std::uint8_t* p_;
};

// Has to cover every byte WriteMessage can emit: 17 for the header record, then the library and
// class records with their strings. The library part is counted even for a system class, which
// only leaves room to spare.
std::size_t MaxMessageSize(const ClassRecord& root) {
    std::size_t size =
        17 + 6 + MaxLengthPrefixed(root.library()) + 9 + MaxLengthPrefixed(root.name());
    for (const auto& m : root.members()) {
        // Two bytes for the member's type codes, although only a primitive uses the second.
        size += 2 + MaxLengthPrefixed(m.name);
        if (m.binary == BinaryType::Primitive) {
            // Eight bytes cover the widest number and a four-byte UTF-8 character.
            size += m.primitive == PrimitiveType::Decimal ? MaxLengthPrefixed(m.text) : 8;
        } else {
            // A written string costs a type byte and a four-byte id besides its text; a null or a
            // reference fits in the same room.
            size += 5 + MaxLengthPrefixed(m.text);
        }
    }
    return size + 4 + 1;
}

}  // namespace

// Members are built positionally here and in the other Add methods, so reordering the fields of
// Member would break them all.
ClassRecord& ClassRecord::AddPrimitive(std::string_view member, const Primitive& value) {
    members_.push_back(
        {member, BinaryType::Primitive, value.type, value.value, value.decimal, kUnique, false});
    return *this;
}

ClassRecord& ClassRecord::AddBool(std::string_view member, bool value) {
    members_.push_back(
        {member, BinaryType::Primitive, PrimitiveType::Boolean, value, {}, kUnique, false});
    return *this;
}

ClassRecord& ClassRecord::AddInt32(std::string_view member, std::int32_t value) {
    members_.push_back(
        {member, BinaryType::Primitive, PrimitiveType::Int32, value, {}, kUnique, false});
    return *this;
}

ClassRecord& ClassRecord::AddString(std::string_view member, std::string_view text, int identity) {
    members_.push_back(
        {member, BinaryType::String, PrimitiveType::String, {}, text, identity, false});
    return *this;
}

// The member is still declared as a string in the class record; the null shows only when values
// are written.
ClassRecord& ClassRecord::AddNullString(std::string_view member) {
    members_.push_back({member, BinaryType::String, PrimitiveType::String, {}, {}, kUnique, true});
    return *this;
}

void AppendLengthPrefixed(std::string_view text, std::vector<std::uint8_t>& out) {
    Sink sink(out, MaxLengthPrefixed(text));
    sink.LengthPrefixed(text);
    sink.Finish();
}

void WriteMessage(const ClassRecord& root, std::vector<std::uint8_t>& out) {
    const auto& members = root.members();
    Sink sink(out, MaxMessageSize(root));

    // Ids are given in writing order: the root takes 1, a library 2, and the first string 3, or 2
    // when there is no library.
    std::int32_t nextId = 1;
    const std::int32_t rootId = nextId++;
    sink.Type(RecordType::SerializedStreamHeader);
    sink.I32(rootId);
    sink.I32(-1);  // header id
    sink.I32(1);   // major version
    sink.I32(0);   // minor version

    const bool system = root.library().empty();
    std::int32_t libraryId = 0;
    if (!system) {
        libraryId = nextId++;
        sink.Type(RecordType::BinaryLibrary);
        sink.I32(libraryId);
        sink.LengthPrefixed(root.library());
    }

    sink.Type(system ? RecordType::SystemClassWithMembersAndTypes
                     : RecordType::ClassWithMembersAndTypes);
    sink.I32(rootId);
    sink.LengthPrefixed(root.name());
    sink.I32(static_cast<std::int32_t>(members.size()));
    // The description is laid out by column: all names, then all type codes, then the extra codes.
    // For an Int32 and a string that is two names, two binary types and one primitive type.
    for (const auto& m : members) sink.LengthPrefixed(m.name);
    for (const auto& m : members) sink.U8(static_cast<std::uint8_t>(m.binary));
    for (const auto& m : members) {
        if (m.binary == BinaryType::Primitive) sink.U8(static_cast<std::uint8_t>(m.primitive));
    }
    if (!system) sink.I32(libraryId);

    // identity -> object id of the string written for it; a message holds few strings.
    std::pair<int, std::int32_t> fixed[8];
    std::vector<std::pair<int, std::int32_t>> more;
    std::size_t shared = 0;
    // The returned pointer aims into fixed or more, so it is used before another identity is
    // stored.
    auto find = [&](int identity) -> const std::int32_t* {
        // Unused slots hold identity 0, which is also a legal identity, so the search must stop at
        // shared.
        for (std::size_t i = 0; i < shared && i < 8; ++i) {
            if (fixed[i].first == identity) return &fixed[i].second;
        }
        for (const auto& w : more) {
            if (w.first == identity) return &w.second;
        }
        return nullptr;
    };
    // Values follow in the same order as the names, since nothing in them says which member they
    // belong to.
    for (const auto& m : members) {
        if (m.binary == BinaryType::Primitive) {
            sink.Primitive(m);
            continue;
        }
        // Tested before identities, so a null uses up no object id.
        if (m.null) {
            sink.Type(RecordType::ObjectNull);
            continue;
        }
        // With identities 5, 5 and ids starting at 3, the first member writes string 3 and the
        // second only a reference to 3.
        if (m.identity != ClassRecord::kUnique) {
            if (const std::int32_t* id = find(m.identity)) {
                sink.Type(RecordType::MemberReference);
                sink.I32(*id);
                continue;
            }
        }
        const std::int32_t id = nextId++;
        if (m.identity != ClassRecord::kUnique) {
            if (shared < 8) {
                fixed[shared] = {m.identity, id};
            } else {
                more.emplace_back(m.identity, id);
            }
            // Goes on counting past eight, which sends later identities to the vector.
            ++shared;
        }
        sink.Type(RecordType::BinaryObjectString);
        sink.I32(id);
        sink.LengthPrefixed(m.text);
    }
    sink.Type(RecordType::MessageEnd);
    sink.Finish();
}

std::vector<std::uint8_t> WriteMessage(const ClassRecord& root) {
    std::vector<std::uint8_t> out;
    WriteMessage(root, out);
    return out;
}

}  // namespace pw::nrbf
