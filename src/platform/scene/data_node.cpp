#include "platform/scene/data_node.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace pw {
namespace {
using json = nlohmann::json;
const json& J(const void* v) {
    return *static_cast<const json*>(v);
}
}  // namespace

DataNode DataNode::Parse(std::string_view text, std::string* error) {
    DataNode n;
    try {
        auto doc = std::make_shared<json>(json::parse(text.begin(), text.end()));
        n.value_ = doc.get();
        n.doc_ = std::move(doc);
    } catch (const json::parse_error& e) {
        if (error) *error = e.what();
    }
    return n;
}

DataNode::Kind DataNode::kind() const {
    if (!value_) return Kind::Missing;
    switch (J(value_).type()) {
        case json::value_t::null:
            return Kind::Null;
        case json::value_t::boolean:
            return Kind::Bool;
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
            return Kind::Integer;
        case json::value_t::number_float:
            return Kind::Float;
        case json::value_t::string:
            return Kind::String;
        case json::value_t::array:
            return Kind::Array;
        case json::value_t::object:
            return Kind::Object;
        default:
            return Kind::Null;
    }
}

bool DataNode::asBool() const {
    return isBool() && J(value_).get<bool>();
}

int64_t DataNode::asInt() const {
    if (kind() == Kind::Integer) return J(value_).get<int64_t>();
    if (kind() == Kind::Float) return static_cast<int64_t>(J(value_).get<double>());
    return 0;
}

bool DataNode::isFloatLike() const {
    if (isNumber()) return true;
    if (!isString()) return false;
    const auto& s = J(value_).get_ref<const std::string&>();
    return s == "inf" || s == "-inf" || s == "Infinity" || s == "-Infinity";
}

double DataNode::asFloat() const {
    if (isNumber()) return J(value_).get<double>();
    if (isString()) {
        const auto& s = J(value_).get_ref<const std::string&>();
        if (s == "inf" || s == "Infinity") return std::numeric_limits<double>::infinity();
        if (s == "-inf" || s == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    return 0;
}

std::string DataNode::asString() const {
    return isString() ? J(value_).get<std::string>() : "";
}

size_t DataNode::size() const {
    if (!value_) return 0;
    const json& j = J(value_);
    return j.is_array() || j.is_object() ? j.size() : 0;
}

DataNode DataNode::at(size_t index) const {
    DataNode n;
    if (!isArray() || index >= size()) return n;
    n.doc_ = doc_;
    n.value_ = &J(value_)[index];
    n.path_ = path_ + "/" + std::to_string(index);
    return n;
}

bool DataNode::has(std::string_view key) const {
    return isObject() && J(value_).contains(key);
}

DataNode DataNode::operator[](std::string_view key) const {
    DataNode n;
    n.path_ = path_ + "/" + std::string(key);
    if (!isObject()) return n;
    auto it = J(value_).find(key);
    if (it == J(value_).end()) return n;
    n.doc_ = doc_;
    n.value_ = &*it;
    return n;
}

std::vector<std::string> DataNode::keys() const {
    std::vector<std::string> out;
    if (!isObject()) return out;
    for (auto it = J(value_).begin(); it != J(value_).end(); ++it) out.push_back(it.key());
    return out;
}

std::string_view DataNode::kindName() const {
    switch (kind()) {
        case Kind::Missing:
            return "nothing";
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "a bool";
        case Kind::Integer:
            return "an integer";
        case Kind::Float:
            return "a number";
        case Kind::String:
            return "a string";
        case Kind::Array:
            return "a list";
        case Kind::Object:
            return "an object";
    }
    return "nothing";
}

}  // namespace pw
