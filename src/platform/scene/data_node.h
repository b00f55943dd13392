#pragma once
// Read-only view of one value of a scene or template file, with its JSON path for errors.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

class DataNode {
public:
    enum class Kind { Missing, Null, Bool, Integer, Float, String, Array, Object };

    // Deepest nesting of lists and objects a file may have.
    static constexpr size_t kMaxNesting = 256;

    DataNode() = default;
    // Parses a JSON text; on failure kind() is Missing and error holds the reason (a value
    // nested deeper than kMaxNesting: "nested too deeply ... at <path>").
    static DataNode Parse(std::string_view text, std::string* error);

    Kind kind() const;
    bool exists() const { return kind() != Kind::Missing; }
    bool isNumber() const { return kind() == Kind::Integer || kind() == Kind::Float; }
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }
    bool isBool() const { return kind() == Kind::Bool; }

    bool asBool() const;
    int64_t asInt() const;
    // Also reads "inf", "-inf", "Infinity" and "-Infinity" (JSON has no infinities).
    double asFloat() const;
    // True for numbers and for the infinity strings above.
    bool isFloatLike() const;
    std::string asString() const;

    size_t size() const;
    DataNode at(size_t index) const;
    bool has(std::string_view key) const;
    DataNode operator[](std::string_view key) const;
    std::vector<std::string> keys() const;

    // JSON pointer of this value ("/objects/0/components/1/size"); "" for the root. The
    // document indexes its values' parents on the first call, so loading pays nothing for
    // paths until one is asked for, and each later one costs its depth.
    std::string path() const;
    // "a number", "a string", ... for messages.
    std::string_view kindName() const;

private:
    std::shared_ptr<const void> doc_;  // keeps the parsed document alive
    const void* value_ = nullptr;
    // For a missing member: the object it was asked of, and the key.
    const void* parent_ = nullptr;
    std::string missingKey_;
};

}  // namespace pw
