/*
 * Turns marked-up text into a flat list of glyphs, each carrying its own resolved colour,
 * boldness, slant and size, so that whoever draws them needs no knowledge of tags. One pass from
 * left to right keeps the current style in two stacks and two counters: an accepted tag changes
 * that state, and a character copies it. Whatever is not accepted as a tag takes the character
 * path, beginning with its opening bracket.
 */
#include "platform/ui/rich_text.h"

#include <charconv>
#include <optional>

namespace pw {

namespace {
// The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4 is 0xE,
// so three.
size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray byte stands alone
}

std::optional<Color> NamedColor(std::string_view v) {
    if (v.starts_with('#')) return FromHex(v);
    struct Named {
        std::string_view name;
        Color color;
    } static constexpr names[] = {{"white", Color::white()}, {"black", Color::black()},
                                  {"red", Color::red()},     {"green", Color::green()},
                                  {"blue", Color::blue()},   {"yellow", Color::yellow()},
                                  {"cyan", Color::cyan()},   {"magenta", Color::magenta()},
                                  {"grey", Color::gray()},   {"gray", Color::gray()}};
    for (auto& n : names)
        if (n.name == v) return n.color;
    return std::nullopt;
}

// Strips one pair of matching quotes; a mismatched pair or a lone quote comes back unchanged. The
// result is a view into the caller's text.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}
}  // namespace

std::vector<TextGlyph> ParseRichText(std::string_view text, Color baseColor, bool rich) {
    std::vector<TextGlyph> out;
    // The base colour and size 0 stay at the bottom of the stacks, since closing tags pop only
    // what lies above them; back() is therefore valid throughout.
    std::vector<Color> colors{baseColor};
    std::vector<float> sizes{0};
    // Counters, not flags, so that nesting balances: two b tags and one /b leave the text bold. A
    // closing tag with nothing open is shown as text.
    int bold = 0, italic = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                if (tag == "br" || tag == "br/" || tag == "br /") {
                    out.push_back({"\n", colors.back(), bold > 0, italic > 0, sizes.back()});
                } else if (!rich) {
                    known = false;
                } else if (tag == "b") {
                    ++bold;
                } else if (tag == "/b" && bold > 0) {
                    --bold;
                } else if (tag == "i") {
                    ++italic;
                } else if (tag == "/i" && italic > 0) {
                    --italic;
                } else if (tag.starts_with("color=")) {
                    auto c = NamedColor(Unquote(tag.substr(6)));
                    if (c)
                        colors.push_back(*c);
                    else
                        known = false;
                } else if (tag == "/color" && colors.size() > 1) {
                    colors.pop_back();
                } else if (tag.starts_with("size=")) {
                    std::string_view v = Unquote(tag.substr(5));
                    float s = 0;
                    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
                    // A size that does not parse, or is not above zero, leaves the tag as text; 0
                    // is reserved for the text's own size.
                    if (ec == std::errc() && s > 0)
                        sizes.push_back(s);
                    else
                        known = false;
                } else if (tag == "/size" && sizes.size() > 1) {
                    sizes.pop_back();
                } else {
                    known = false;
                }
                // A rejected tag gives up only its opening bracket as a glyph, and parsing resumes
                // at the next character, so a valid tag further inside the rejected stretch is
                // still found.
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Capped at the bytes left, so a sequence cut off by the end of the text does not reach
        // past it.
        const size_t n = std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
        out.push_back(
            {std::string(text.substr(i, n)), colors.back(), bold > 0, italic > 0, sizes.back()});
        i += n;
    }
    return out;
}

std::string VisibleText(const std::vector<TextGlyph>& glyphs) {
    std::string s;
    for (auto& g : glyphs) s += g.character;
    return s;
}

}  // namespace pw
