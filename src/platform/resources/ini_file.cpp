/*
 * Looks up parsed INI values by exact section and key; the maps accept string views, so a lookup
 * builds no std::string.
 */
#include "platform/resources/ini_file.h"

namespace pw {

std::optional<std::string_view> IniFile::Find(std::string_view section,
                                              std::string_view key) const {
    auto s = sections_.find(section);
    if (s == sections_.end()) return std::nullopt;
    auto k = s->second.find(key);
    if (k == s->second.end()) return std::nullopt;
    // The view points into this object's storage and must not outlive it.
    return std::string_view(k->second);
}

bool IniFile::HasSection(std::string_view section) const {
    return sections_.find(section) != sections_.end();
}

}  // namespace pw
