#pragma once
// A parsed INI text: sections of keys with their values, looked up by exact name.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pw {

class IniFile {
public:
    // The value of the key in the section, or nothing when the section or key is missing.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
    // Whether a header opened the section (it may hold no keys).
    bool HasSection(std::string_view section) const;
    // How many distinct sections the text opened.
    std::size_t sectionCount() const { return sections_.size(); }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    template <typename Value>
    using NameMap = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;
    using Section = NameMap<std::string>;

    friend class IniParser;
    NameMap<Section> sections_;
};

}  // namespace pw
