#pragma once
// How wide interface texts are: the glyph metrics of the faces the desktop renderer draws
// with (DejaVu Sans regular, bold, oblique, bold oblique), so that the layout of a text is the
// same headless and in the window. The table is written by scripts/make-font-metrics from the
// font files; a backend test holds it to what the font library measures.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pw {

// Style bits of a run: 1 bold, 2 italic.
enum FontStyleBits : int { kFontBold = 1, kFontItalic = 2 };

// One character's advance and horizontal ink extent, in font units.
struct GlyphMetric {
    char32_t code = 0;
    uint16_t advance = 0;
    int16_t xMin = 0, xMax = 0;
};

// Where the font's hinting gives a character another whole-pixel advance at a size.
struct HintedAdvance {
    char32_t code = 0;
    uint16_t pixelSize = 0;
    uint16_t advance = 0;  // pixels
};

struct FaceMetrics {
    int unitsPerEm = 2048;
    int height = 0;                       // ascender - descender + line gap, font units
    GlyphMetric missing;                  // what a character outside the table is drawn as
    const GlyphMetric* glyphs = nullptr;  // by code
    size_t count = 0;
    const HintedAdvance* hinted = nullptr;  // by code, then size
    size_t hintedCount = 0;
};

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Pixel width of a run of UTF-8 text at `pixelSize` (one em) in `style`.
    virtual int Width(std::string_view utf8, int pixelSize, int style) const = 0;
    // Pixels from one line's top to the next one's.
    virtual int LineSkip(int pixelSize, int style) const = 0;
};

// Measures from a table of faces by style: the sum of the whole-pixel advances (scaled and
// rounded, or the hinted exception), widened where the ink of a glyph reaches past the pen
// (as the font library does).
class TableFontMetrics final : public FontMetrics {
public:
    explicit TableFontMetrics(const FaceMetrics (&faces)[4]) : faces_(faces) {}
    int Width(std::string_view utf8, int pixelSize, int style) const override;
    int LineSkip(int pixelSize, int style) const override;
    const GlyphMetric& Glyph(char32_t code, int style) const;
    int Advance(const GlyphMetric& g, int pixelSize, int style) const;

private:
    const FaceMetrics (&faces_)[4];
};

extern const FaceMetrics kDejaVuSansFaces[4];
// The metrics interface texts are laid out with.
const FontMetrics& InterfaceFontMetrics();

// The next code point of UTF-8 text from `i` (advanced past it); U+FFFD for a broken byte.
char32_t NextCodePoint(std::string_view utf8, size_t& i);

}  // namespace pw
