#pragma once
// Rich text: "<br>" line breaks, <color=#RRGGBB|name>, <b>, <i> and <size=n>, turned into
// the characters the frontend draws. Unknown or unclosed tags stay as plain text.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"

namespace pw {

struct TextGlyph {
    std::string character;  // one UTF-8 character, or "\n"
    Color color;
    bool bold = false;
    bool italic = false;
    float size = 0;  // 0: the text's own size
};

// With rich off only "<br>" is special; every other character stays as written.
std::vector<TextGlyph> ParseRichText(std::string_view text, Color baseColor, bool rich = true);
// The characters alone.
std::string VisibleText(const std::vector<TextGlyph>& glyphs);

}  // namespace pw
