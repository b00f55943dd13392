#include "platform/serialization/json_text.h"

namespace pw {

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        // Where char is signed, bytes from 0x80 up would be negative and fall under the
        // control-byte test below.
        const auto c = static_cast<unsigned char>(ch);
        // A lone surrogate read from a \u escape arrives as the three bytes ED A0..BF xx,
        // which no UTF-8 reader takes back: it is written as the escape again.
        if (c == 0xED && i + 2 < text.size() &&
            (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0xA0) {
            const unsigned cp = 0xD000u | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                                (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(cp >> shift) & 15];
            // Skips two bytes; the loop's own step passes the third.
            i += 2;
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

std::string JsonString(std::string_view text) {
    std::string out;
    AppendJsonString(out, text);
    return out;
}

}  // namespace pw
