// Feeds arbitrary text to the scene file layout tool. What it accepts must come out as JSON
// of the same meaning, and laying that out again must change nothing.
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/scene/json_format.h"

namespace {
// The document written compactly, members in their order (== on documents would match
// duplicate keys by name, not by place).
bool Compact(std::string_view text, std::string& out) {
    rapidjson::Document d;
    // Default precision: the library's full-precision path reads outside its power table
    // for some long numbers with a large negative exponent.
    d.Parse(text.data(), text.size());
    if (d.HasParseError()) return false;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    d.Accept(writer);
    out.assign(buffer.GetString(), buffer.GetSize());
    return true;
}

bool SameMeaning(std::string_view a, std::string_view b) {
    std::string ca, cb;
    if (!Compact(b, cb)) return false;
    return !Compact(a, ca) || ca == cb;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    pw::JsonFormatOptions narrow;
    narrow.width = 12;
    for (const pw::JsonFormatOptions& options : {pw::JsonFormatOptions{}, narrow}) {
        auto once = pw::FormatJson(text, &error, options);
        if (!once) {
            if (error.empty()) std::abort();
            continue;
        }
        if (!SameMeaning(text, *once)) std::abort();
        auto twice = pw::FormatJson(*once, &error, options);
        if (!twice || *twice != *once) std::abort();
    }
    return 0;
}
