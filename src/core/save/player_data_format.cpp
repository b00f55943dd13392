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

std::string ReadField(const nrbf::Message& message, const nrbf::ClassObject& root,
                      const PlayerDataField& field, PlayerData& data) {
    const nrbf::Value* value = root.Member(field.name);
    if (!value) return "no member " + std::string(field.name);
    const auto* primitive = std::get_if<nrbf::Primitive>(value);
    switch (field.kind) {
        case PlayerDataField::Kind::Bool:
            if (!primitive || primitive->type != nrbf::PrimitiveType::Boolean) break;
            data.*field.boolField = std::get<bool>(primitive->value);
            return {};
        case PlayerDataField::Kind::Int32:
            if (!primitive || primitive->type != nrbf::PrimitiveType::Int32) break;
            data.*field.intField = std::get<std::int32_t>(primitive->value);
            return {};
        case PlayerDataField::Kind::Text:
            if (std::holds_alternative<nrbf::Null>(*value)) {
                (data.*field.textField).clear();
                return {};
            }
            if (auto text = message.ResolveString(*value)) {
                data.*field.textField = std::string(*text);
                return {};
            }
            break;
    }
    static constexpr std::string_view kKinds[] = {"a Boolean", "an Int32", "a string"};
    return "member " + std::string(field.name) + " is not " +
           std::string(kKinds[static_cast<int>(field.kind)]);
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
    for (const auto& field : PlayerDataFields()) {
        std::string error = ReadField(message, *object, field, data);
        if (!error.empty()) return {std::nullopt, "PlayerData: " + error};
    }
    return {std::move(data), {}};
}

PlayerDataParse ParsePlayerData(std::span<const std::uint8_t> bytes) {
    nrbf::ParseResult parsed = nrbf::ParseMessage(bytes);
    if (!parsed) return {std::nullopt, parsed.error};
    return PlayerDataFromMessage(*parsed.message);
}

}  // namespace pw
