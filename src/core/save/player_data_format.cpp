#include "core/save/player_data_format.h"

#include <variant>

#include "platform/serialization/nrbf_reader.h"
#include "platform/serialization/nrbf_writer.h"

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
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string error;
        if (!ReadField(message, *object, fields[i], i, data, error)) {
            return {std::nullopt, "PlayerData: " + error};
        }
    }
    return {std::move(data), {}};
}

PlayerDataParse ParsePlayerData(std::span<const std::uint8_t> bytes) {
    nrbf::ParseResult parsed = nrbf::ParseMessage(bytes, kPlayerFileLimits);
    if (!parsed) return {std::nullopt, parsed.error};
    return PlayerDataFromMessage(*parsed.message);
}

}  // namespace pw
