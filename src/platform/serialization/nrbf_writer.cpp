#include "platform/serialization/nrbf_writer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/serialization/utf8.h"

namespace pw::nrbf {
namespace {

void AppendU8(std::uint8_t value, std::vector<std::uint8_t>& out) {
    out.push_back(value);
}

template <class T>
void AppendRaw(T value, std::vector<std::uint8_t>& out) {
    std::uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    // The format is little-endian.
    if constexpr (std::endian::native == std::endian::big) {
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i)
            std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
    }
    out.insert(out.end(), bytes, bytes + sizeof(T));
}

void AppendI32(std::int32_t value, std::vector<std::uint8_t>& out) {
    AppendRaw(value, out);
}

void AppendPrimitive(const Primitive& p, std::vector<std::uint8_t>& out) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                AppendU8(v ? 1 : 0, out);
            } else if constexpr (std::is_same_v<T, std::string>) {
                AppendLengthPrefixed(v, out);  // Decimal
            } else if constexpr (std::is_same_v<T, char32_t>) {
                std::string text = EncodeUtf8(v);
                out.insert(out.end(), text.begin(), text.end());
            } else {
                AppendRaw(v, out);
            }
        },
        p.value);
}

}  // namespace

ClassRecord& ClassRecord::AddPrimitive(std::string_view member, Primitive value) {
    members_.push_back({member, BinaryType::Primitive, std::move(value), {}, kUnique, false});
    return *this;
}

ClassRecord& ClassRecord::AddBool(std::string_view member, bool value) {
    return AddPrimitive(member, Primitive::Bool(value));
}

ClassRecord& ClassRecord::AddInt32(std::string_view member, std::int32_t value) {
    return AddPrimitive(member, Primitive::Int32(value));
}

ClassRecord& ClassRecord::AddString(std::string_view member, std::string_view text, int identity) {
    members_.push_back({member, BinaryType::String, {}, text, identity, false});
    return *this;
}

ClassRecord& ClassRecord::AddNullString(std::string_view member) {
    members_.push_back({member, BinaryType::String, {}, {}, kUnique, true});
    return *this;
}

void AppendLengthPrefixed(std::string_view text, std::vector<std::uint8_t>& out) {
    if (!IsValidUtf8(text)) {
        const std::string repaired = RepairUtf8(text);
        AppendLengthPrefixed(repaired, out);
        return;
    }
    std::size_t length = text.size();
    do {
        std::uint8_t b = length & 0x7F;
        length >>= 7;
        if (length) b |= 0x80;
        out.push_back(b);
    } while (length);
    out.insert(out.end(), text.begin(), text.end());
}

void WriteMessage(const ClassRecord& root, std::vector<std::uint8_t>& out) {
    const auto& members = root.members();
    out.reserve(out.size() + 64 + root.name().size() + root.library().size() + members.size() * 24);

    std::int32_t nextId = 1;
    const std::int32_t rootId = nextId++;
    AppendU8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader), out);
    AppendI32(rootId, out);
    AppendI32(-1, out);  // header id
    AppendI32(1, out);   // major version
    AppendI32(0, out);   // minor version

    const bool system = root.library().empty();
    std::int32_t libraryId = 0;
    if (!system) {
        libraryId = nextId++;
        AppendU8(static_cast<std::uint8_t>(RecordType::BinaryLibrary), out);
        AppendI32(libraryId, out);
        AppendLengthPrefixed(root.library(), out);
    }

    AppendU8(static_cast<std::uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                              : RecordType::ClassWithMembersAndTypes),
             out);
    AppendI32(rootId, out);
    AppendLengthPrefixed(root.name(), out);
    AppendI32(static_cast<std::int32_t>(members.size()), out);
    for (const auto& m : members) AppendLengthPrefixed(m.name, out);
    for (const auto& m : members) AppendU8(static_cast<std::uint8_t>(m.binary), out);
    for (const auto& m : members) {
        if (m.binary == BinaryType::Primitive)
            AppendU8(static_cast<std::uint8_t>(m.value.type), out);
    }
    if (!system) AppendI32(libraryId, out);

    // identity -> object id of the string written for it; a message holds few strings.
    std::vector<std::pair<int, std::int32_t>> written;
    for (const auto& m : members) {
        if (m.binary == BinaryType::Primitive) {
            AppendPrimitive(m.value, out);
            continue;
        }
        if (m.null) {
            AppendU8(static_cast<std::uint8_t>(RecordType::ObjectNull), out);
            continue;
        }
        if (m.identity != ClassRecord::kUnique) {
            auto it = std::find_if(written.begin(), written.end(),
                                   [&](const auto& w) { return w.first == m.identity; });
            if (it != written.end()) {
                AppendU8(static_cast<std::uint8_t>(RecordType::MemberReference), out);
                AppendI32(it->second, out);
                continue;
            }
        }
        const std::int32_t id = nextId++;
        if (m.identity != ClassRecord::kUnique) written.emplace_back(m.identity, id);
        AppendU8(static_cast<std::uint8_t>(RecordType::BinaryObjectString), out);
        AppendI32(id, out);
        AppendLengthPrefixed(m.text, out);
    }
    AppendU8(static_cast<std::uint8_t>(RecordType::MessageEnd), out);
}

std::vector<std::uint8_t> WriteMessage(const ClassRecord& root) {
    std::vector<std::uint8_t> out;
    WriteMessage(root, out);
    return out;
}

}  // namespace pw::nrbf
