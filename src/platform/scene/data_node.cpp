#include "platform/scene/data_node.h"

#include <limits>

// RapidJSON: scene files are large and loaded often; its DOM parses several times faster
// than the general-purpose library and keeps object members in file order.
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace pw {
namespace {
using Value = rapidjson::Value;
const Value& J(const void* v) {
    return *static_cast<const Value*>(v);
}

bool IsInfinityText(const Value& v) {
    if (!v.IsString()) return false;
    std::string_view s(v.GetString(), v.GetStringLength());
    return s == "inf" || s == "-inf" || s == "Infinity" || s == "-Infinity";
}
}  // namespace

DataNode DataNode::Parse(std::string_view text, std::string* error) {
    DataNode n;
    auto doc = std::make_shared<rapidjson::Document>();
    // Default precision: the full-precision path of the system library reads past its table
    // of powers of ten for some long numbers with a large negative exponent.
    doc->Parse(text.data(), text.size());
    if (doc->HasParseError()) {
        if (error) {
            // Line and column of the offset, for people.
            size_t offset = doc->GetErrorOffset(), line = 1, column = 1;
            for (size_t i = 0; i < offset && i < text.size(); ++i, ++column)
                if (text[i] == '\n') ++line, column = 0;
            *error = std::string(rapidjson::GetParseError_En(doc->GetParseError())) + " at line " +
                     std::to_string(line) + ", column " + std::to_string(column);
        }
        return n;
    }
    n.value_ = doc.get();
    n.doc_ = std::move(doc);
    return n;
}

DataNode::Kind DataNode::kind() const {
    if (!value_) return Kind::Missing;
    const Value& v = J(value_);
    switch (v.GetType()) {
        case rapidjson::kNullType:
            return Kind::Null;
        case rapidjson::kFalseType:
        case rapidjson::kTrueType:
            return Kind::Bool;
        case rapidjson::kNumberType:
            return v.IsInt64() || v.IsUint64() ? Kind::Integer : Kind::Float;
        case rapidjson::kStringType:
            return Kind::String;
        case rapidjson::kArrayType:
            return Kind::Array;
        case rapidjson::kObjectType:
            return Kind::Object;
    }
    return Kind::Null;
}

bool DataNode::asBool() const {
    return value_ && J(value_).IsBool() && J(value_).GetBool();
}

int64_t DataNode::asInt() const {
    if (!value_) return 0;
    const Value& v = J(value_);
    if (v.IsInt64()) return v.GetInt64();
    if (v.IsUint64()) return static_cast<int64_t>(std::min<uint64_t>(v.GetUint64(), INT64_MAX));
    if (v.IsDouble()) return static_cast<int64_t>(v.GetDouble());
    return 0;
}

bool DataNode::isFloatLike() const {
    return isNumber() || (value_ && IsInfinityText(J(value_)));
}

double DataNode::asFloat() const {
    if (!value_) return 0;
    const Value& v = J(value_);
    if (v.IsNumber()) return v.GetDouble();
    if (IsInfinityText(v))
        return v.GetString()[0] == '-' ? -std::numeric_limits<double>::infinity()
                                       : std::numeric_limits<double>::infinity();
    return 0;
}

std::string DataNode::asString() const {
    if (!isString()) return "";
    return std::string(J(value_).GetString(), J(value_).GetStringLength());
}

size_t DataNode::size() const {
    if (!value_) return 0;
    const Value& v = J(value_);
    if (v.IsArray()) return v.Size();
    if (v.IsObject()) return v.MemberCount();
    return 0;
}

DataNode DataNode::at(size_t index) const {
    DataNode n;
    if (!isArray() || index >= size()) return n;
    n.doc_ = doc_;
    n.value_ = &J(value_)[static_cast<rapidjson::SizeType>(index)];
    return n;
}

bool DataNode::has(std::string_view key) const {
    if (!isObject()) return false;
    const Value& v = J(value_);
    for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it)
        if (std::string_view(it->name.GetString(), it->name.GetStringLength()) == key) return true;
    return false;
}

DataNode DataNode::operator[](std::string_view key) const {
    DataNode n;
    n.doc_ = doc_;
    if (isObject()) {
        const Value& v = J(value_);
        for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
            if (std::string_view(it->name.GetString(), it->name.GetStringLength()) == key) {
                n.value_ = &it->value;
                return n;
            }
        }
    }
    n.parent_ = value_ ? value_ : parent_;
    n.missingKey_ = value_ ? std::string(key) : missingKey_ + "/" + std::string(key);
    return n;
}

std::vector<std::string> DataNode::keys() const {
    std::vector<std::string> out;
    if (!isObject()) return out;
    const Value& v = J(value_);
    out.reserve(v.MemberCount());
    for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it)
        out.emplace_back(it->name.GetString(), it->name.GetStringLength());
    return out;
}

namespace {
// Depth-first search for the value's address; appends the pointer segments on the way.
bool FindPath(const Value& at, const void* target, std::string& out) {
    if (&at == target) return true;
    const size_t mark = out.size();
    if (at.IsObject()) {
        for (auto it = at.MemberBegin(); it != at.MemberEnd(); ++it) {
            out.append("/").append(it->name.GetString(), it->name.GetStringLength());
            if (FindPath(it->value, target, out)) return true;
            out.resize(mark);
        }
    } else if (at.IsArray()) {
        for (rapidjson::SizeType i = 0; i < at.Size(); ++i) {
            out.append("/").append(std::to_string(i));
            if (FindPath(at[i], target, out)) return true;
            out.resize(mark);
        }
    }
    return false;
}
}  // namespace

std::string DataNode::path() const {
    std::string out;
    if (!doc_) return "/" + missingKey_;
    const Value& root = *static_cast<const rapidjson::Document*>(doc_.get());
    const void* target = value_ ? value_ : parent_;
    if (target) FindPath(root, target, out);
    if (!value_) out.append("/").append(missingKey_);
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
