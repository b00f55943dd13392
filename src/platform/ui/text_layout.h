#pragma once
// How an interface text sits in its rectangle, the same headless and in the window.
//
// The rule: lines break at spaces (and at "<br>"). When the lines come out wider or taller
// than the rectangle, the whole text shrinks a pixel at a time, down to its minimum size.
// If it does not fit even then, words too long for a line are broken between characters,
// and lines that still do not fit below the rectangle are left out. Either of those last
// two counts as overflowing: the text component warns, and the text-fit test fails.
#include <string>
#include <vector>

#include "platform/ui/font_metrics.h"
#include "platform/ui/rich_text.h"

namespace pw {

// Characters of one size, style and colour side by side.
struct TextRun {
    std::string text;
    int size = 0;   // pixels
    int style = 0;  // FontStyleBits
    Color color;
    int width = 0;  // pixels
};

struct TextLine {
    std::vector<TextRun> runs;
    int width = 0, height = 0;
};

// What to fit: sizes in the text's units, the box in pixels at `scale` pixels per unit.
struct TextBox {
    float fontSize = 36;
    float minFontSize = 18;
    float scale = 1;
    float width = 0, height = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    int height = 0;       // of the lines kept, pixels
    float fontSize = 0;   // the size used, in the text's units
    bool shrunk = false;  // smaller than its own size
    bool brokeWords = false;
    bool clipped = false;  // lines left out
    bool overflows() const { return brokeWords || clipped; }
};

TextLayout LayoutText(const std::vector<TextGlyph>& glyphs, const TextBox& box,
                      const FontMetrics& metrics = InterfaceFontMetrics());

// The width a line may take in a box `width` pixels wide: a pixel and a hundredth less, the
// room the drawn font's hinting may take beyond the table's measure.
float UsableLineWidth(float width);

}  // namespace pw
