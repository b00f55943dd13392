/*
 * Turns a player record into an NRBF message and back. Writing walks the field table and adds one
 * typed member per field. Reading first tries a fast parser that accepts just the byte layout the
 * game writes; when that declines, the general reader builds a message and each field is looked up
 * and checked for its type. A decline of the fast parser is not an error, so the reasons a caller
 * sees come from the second path.
 */
#include "core/save/player_data_format.h"

#include <algorithm>
#include <variant>

#include "platform/serialization/nrbf_reader.h"
#include "platform/serialization/nrbf_writer.h"
#include "platform/serialization/utf8.h"

namespace pw {

void SerializePlayerData(const PlayerData& data, std::vector<std::uint8_t>& out) {
    nrbf::ClassRecord record(kPlayerDataClassName, kPlayerDataAssembly);
    record.Reserve(PlayerDataFields().size());
    for (const auto& field : PlayerDataFields()) {
        switch (field.kind) {
            case PlayerDataField::Kind::Bool:
                record.AddBool(field.name, data.*field.boolField);
                break;
            case PlayerDataField::Kind::Int32:
                record.AddInt32(field.name, data.*field.intField);
                break;
            case PlayerDataField::Kind::Text:
                record.AddString(field.name, data.*field.textField);
                break;
        }
    }
    nrbf::WriteMessage(record, out);
}

std::vector<std::uint8_t> SerializePlayerData(const PlayerData& data) {
    std::vector<std::uint8_t> out;
    SerializePlayerData(data, out);
    return out;
}

namespace {

// Sets the field from its member; false with the reason when the member does not fit.
bool ReadField(const nrbf::Message& message, const nrbf::ClassObject& root,
               const PlayerDataField& field, std::size_t index, PlayerData& data,
               std::string& error) {
    const nrbf::Value* value = root.Member(field.name, index);
    if (!value) {
        error = "no member " + std::string(field.name);
        return false;
    }
    // Null when the member is not a primitive, so the cases that need one test it first. A case
    // that breaks out of the switch ends in the type error below.
    const auto* primitive = std::get_if<nrbf::Primitive>(value);
    switch (field.kind) {
        case PlayerDataField::Kind::Bool:
            if (!primitive || primitive->type != nrbf::PrimitiveType::Boolean) break;
            data.*field.boolField = std::get<bool>(primitive->value);
            return true;
        case PlayerDataField::Kind::Int32:
            if (!primitive || primitive->type != nrbf::PrimitiveType::Int32) break;
            data.*field.intField = std::get<std::int32_t>(primitive->value);
            return true;
        case PlayerDataField::Kind::Text:
            // A null string is read as empty text, since the record's text fields have no null
            // state.
            if (std::holds_alternative<nrbf::Null>(*value)) {
                (data.*field.textField).clear();
                return true;
            }
            if (auto text = message.ResolveString(*value)) {
                data.*field.textField = std::string(*text);
                return true;
            }
            break;
    }
    // Indexed by Kind, so the order must match the enum: Bool 0, Int32 1, Text 2.
    static constexpr std::string_view kKinds[] = {"a Boolean", "an Int32", "a string"};
    error = "member " + std::string(field.name) + " is not " +
            std::string(kKinds[static_cast<int>(field.kind)]);
    return false;
}

}  // namespace

PlayerDataParse PlayerDataFromMessage(const nrbf::Message& message) {
    const nrbf::Object* root = message.Root();
    const auto* object = root ? std::get_if<nrbf::ClassObject>(root) : nullptr;
    if (!object) return {std::nullopt, "the root object is not a class record"};
    if (object->name() != kPlayerDataClassName) {
        return {std::nullopt, "the root object is a " + object->name() + ", not a PlayerData"};
    }
    PlayerData data;
    const auto fields = PlayerDataFields();
    // The first field that fails ends the parse, and the half-filled record is dropped.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string error;
        if (!ReadField(message, *object, fields[i], i, data, error)) {
            return {std::nullopt, "PlayerData: " + error};
        }
    }
    return {std::move(data), {}};
}

namespace {

// The 265 bytes every player file in the game's own layout starts with (header, library,
// class metadata), taken from the writer itself.
const std::vector<std::uint8_t>& CanonicalPrefix() {
    // Built once, on first use. The length has to follow the class name, the assembly name and the
    // field table, because ParseCanonical reads the first value right behind these bytes.
    static const std::vector<std::uint8_t> prefix = [] {
        std::vector<std::uint8_t> bytes = SerializePlayerData(PlayerData{});
        bytes.resize(265);
        return bytes;
    }();
    return prefix;
}

// Reads a file in exactly the layout the game writes, without building the general object
// model; nullopt for anything else, which then goes through the full reader.
std::optional<PlayerData> ParseCanonical(std::span<const std::uint8_t> b) {
    const auto& prefix = CanonicalPrefix();
    if (b.size() < prefix.size() || !std::equal(prefix.begin(), prefix.end(), b.begin()))
        return std::nullopt;
    std::size_t at = prefix.size();
    auto boolAt = [&](bool& out) {
        if (at >= b.size() || b[at] > 1) return false;
        out = b[at++] == 1;
        return true;
    };
    // Bytes 1 to 4 hold the object id, low byte first, so id 3 is 03 00 00 00. Byte 5 is the
    // length: a text of 19 bytes takes 6 + 19 = 25 in all.
    auto stringAt = [&](std::uint8_t id, std::string& out) {
        // A string object record with a one-byte length; longer ones take the full reader.
        if (at + 6 > b.size() || b[at] != 0x06 || b[at + 1] != id || b[at + 2] || b[at + 3] ||
            b[at + 4] || b[at + 5] >= 0x80)
            return false;
        const std::size_t length = b[at + 5];
        at += 6;
        if (at + length > b.size()) return false;
        std::string_view text(reinterpret_cast<const char*>(b.data() + at), length);
        if (!nrbf::IsValidUtf8(text)) return false;
        out.assign(text);
        at += length;
        return true;
    };
    auto intAt = [&](std::int32_t& out) {
        if (at + 4 > b.size()) return false;
        // Low byte first: 2C 01 00 00 gives 44 + 256 = 300, and FF FF FF FF gives -1. Widening to
        // unsigned before the shift keeps a top byte of 0x80 or more from overflowing a signed
        // int.
        const std::uint32_t v = std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 |
                                std::uint32_t(b[at + 2]) << 16 | std::uint32_t(b[at + 3]) << 24;
        out = static_cast<std::int32_t>(v);
        at += 4;
        return true;
    };
    PlayerData d;
    // Each step moves at forward, and && runs them left to right up to the first failure, so this
    // must be the file order. Exactly one byte, the 0x0B end record, must remain. With both texts
    // empty that makes 265 + 3 + 12 + 12 + 4 + 1 = 297 bytes.
    const bool ok = boolAt(d.sound) && boolAt(d.music) && boolAt(d.vibrations) &&
                    stringAt(3, d.userId) && stringAt(4, d.saveDate) && intAt(d.completedLevels) &&
                    intAt(d.money) && intAt(d.currentHint) && boolAt(d.adsDisabled_IAP) &&
                    boolAt(d.RODOAccepted) && boolAt(d.gameCompleted) && boolAt(d.gameRated) &&
                    at + 1 == b.size() && b[at] == 0x0B;
    if (!ok) return std::nullopt;
    return d;
}

}  // namespace

PlayerDataParse ParsePlayerData(std::span<const std::uint8_t> bytes) {
    if (auto fast = ParseCanonical(bytes)) return {std::move(fast), ""};
    // A valid file in another layout, such as one with a text of 128 bytes or more, is read here.
    nrbf::ParseResult parsed = nrbf::ParseMessage(bytes, kPlayerFileLimits);
    if (!parsed) return {std::nullopt, parsed.error};
    return PlayerDataFromMessage(*parsed.message);
}

}  // namespace pw
