/*
 * Turns INI text into an IniFile, or into an error with the place of invalid UTF-8. ParseIni
 * checks the encoding first, since trimming relies on it, then drops a byte order mark and feeds
 * the lines to IniParser in order. The parser remembers the open section between lines. The first
 * header of a name and the first value of a key win, and lines that fit neither form are skipped.
 */
#include "platform/resources/ini_parser.h"

#include <array>

#include "platform/resources/ini_utf8.h"

namespace pw {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Unicode White_Space minus the line breaks, so that a no-break or ideographic space pasted
// in front of a header does not turn it into an ignored line.
constexpr std::array<std::string_view, 23> kWhiteSpace = {" ",
                                                          "\t",
                                                          "\v",
                                                          "\f",
                                                          "\xC2\x85",
                                                          "\xC2\xA0",
                                                          "\xE1\x9A\x80",
                                                          "\xE2\x80\x80",
                                                          "\xE2\x80\x81",
                                                          "\xE2\x80\x82",
                                                          "\xE2\x80\x83",
                                                          "\xE2\x80\x84",
                                                          "\xE2\x80\x85",
                                                          "\xE2\x80\x86",
                                                          "\xE2\x80\x87",
                                                          "\xE2\x80\x88",
                                                          "\xE2\x80\x89",
                                                          "\xE2\x80\x8A",
                                                          "\xE2\x80\xA8",
                                                          "\xE2\x80\xA9",
                                                          "\xE2\x80\xAF",
                                                          "\xE2\x81\x9F",
                                                          "\xE3\x80\x80"};

// A quick test on one byte: the multi-byte entries of the table start with 0xC2, 0xE1, 0xE2 or
// 0xE3, so ordinary ASCII text skips the scan.
bool MayStartWhiteSpace(unsigned char byte) {
    return byte == ' ' || byte == '\t' || byte == '\v' || byte == '\f' || byte >= 0xC2;
}

std::size_t LeadingWhiteSpace(std::string_view text) {
    if (text.empty() || !MayStartWhiteSpace(static_cast<unsigned char>(text.front()))) return 0;
    for (std::string_view space : kWhiteSpace)
        if (text.starts_with(space)) return space.size();
    return 0;
}

std::size_t TrailingWhiteSpace(std::string_view text) {
    if (text.empty()) return 0;
    const auto last = static_cast<unsigned char>(text.back());
    // The last byte of a multi-byte character is 0x80 or above, so this shortcut can rule out
    // ASCII only.
    if (last < 0x80 && !MayStartWhiteSpace(last)) return 0;
    // The text is valid UTF-8, so a matching suffix is always a whole character.
    for (std::string_view space : kWhiteSpace)
        if (text.ends_with(space)) return space.size();
    return 0;
}

// Strips one character per pass, so mixed runs of white space go too. The result is a view into
// the same text, empty when the text is all white space.
std::string_view Trim(std::string_view text) {
    while (std::size_t n = LeadingWhiteSpace(text)) text.remove_prefix(n);
    while (std::size_t n = TrailingWhiteSpace(text)) text.remove_suffix(n);
    return text;
}

std::size_t LineAt(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
        } else if (text[i] == '\r') {
            ++line;
            if (i + 1 < offset && text[i + 1] == '\n') ++i;
        }
    }
    return line;
}

}  // namespace

std::string IniError::Describe() const {
    return "not valid UTF-8 at line " + std::to_string(line) + " (byte " + std::to_string(offset) +
           ")";
}

class IniParser {
public:
    explicit IniParser(IniFile& file) : file_(file) {}

    void Line(std::string_view line) {
        line = Trim(line);
        // The name between the brackets is not trimmed, so "[ a ]" opens " a ". "[]" is too short
        // for a header and is skipped for want of an equals sign.
        if (line.size() >= 3 && line.front() == '[' && line.back() == ']') {
            auto [it, opened] =
                file_.sections_.try_emplace(std::string(line.substr(1, line.size() - 2)));
            // After a repeated header the null pointer makes the following keys drop, leaving the
            // first section as it was. The pointer stays valid as more sections are added, because
            // unordered_map does not move its elements when it rehashes.
            current_ = opened ? &it->second : nullptr;
            return;
        }
        if (current_ == nullptr) return;
        // Only the first equals sign splits: "a=b=c" gives key "a" with value "b=c". The value may
        // be empty, the key may not.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return;
        const std::string_view key = Trim(line.substr(0, equals));
        if (key.empty()) return;
        if (current_->find(key) != current_->end()) return;
        current_->emplace(std::string(key), std::string(Trim(line.substr(equals + 1))));
    }

private:
    IniFile& file_;
    // Where key lines go: none before the first header and after a repeated one.
    IniFile::Section* current_ = nullptr;
};

IniParseResult ParseIni(std::string_view text) {
    IniParseResult result;
    if (auto bad = FindInvalidUtf8(text)) {
        // Both numbers refer to the text as passed in, with any byte order mark still counted.
        result.error = IniError{LineAt(text, *bad), *bad};
        return result;
    }
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    IniParser parser(result.file);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            // Text without a final line break still delivers its last line here; after a final
            // break this is an empty line, which the parser ignores.
            parser.Line(text.substr(start));
            break;
        }
        parser.Line(text.substr(start, end - start));
        start = end + 1;
        // CRLF is one break: in "a\r\nb" end is 1, and start moves to 2 and then to 3.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return result;
}

}  // namespace pw
