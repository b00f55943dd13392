/*
 * Measures text in whole pixels from per-face glyph tables. Width decodes the UTF-8, finds each
 * glyph by binary search and sums the advances, so glyphs must be sorted by code, and hinted
 * advances by code and then pixel size. The style is clamped to 0..3 to pick a face.
 */
#include "platform/ui/font_metrics.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pw {

// Needs i to be inside s. Malformed or cut-off input yields 0xFFFD and moves on one byte, so a
// caller's loop always advances.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80           ? 1
                  : (c >> 5) == 0x6  ? 2
                  : (c >> 4) == 0xE  ? 3
                  : (c >> 3) == 0x1E ? 4
                                     : 0;
    if (n == 0 || i + n > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Strips the length bits from the lead byte. For C3 A9, the mask 0x1F leaves 3, and the second
    // byte's 0x29 makes it 0xE9.
    char32_t code = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n; ++k) {
        const unsigned char more = static_cast<unsigned char>(s[i + k]);
        if ((more & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        code = (code << 6) | (more & 0x3F);
    }
    i += n;
    return code;
}

const GlyphMetric& TableFontMetrics::Glyph(char32_t code, int style) const {
    const FaceMetrics& face = faces_[std::clamp(style, 0, 3)];
    const GlyphMetric* end = face.glyphs + face.count;
    const GlyphMetric* it = std::lower_bound(
        face.glyphs, end, code, [](const GlyphMetric& g, char32_t c) { return g.code < c; });
    return it != end && it->code == code ? *it : face.missing;
}

int TableFontMetrics::Advance(const GlyphMetric& g, int pixelSize, int style) const {
    const FaceMetrics& face = faces_[std::clamp(style, 0, 3)];
    const HintedAdvance* end = face.hinted + face.hintedCount;
    const HintedAdvance* it = std::lower_bound(
        face.hinted, end, std::make_pair(g.code, pixelSize),
        [](const HintedAdvance& h, std::pair<char32_t, int> key) {
            return h.code != key.first ? h.code < key.first : h.pixelSize < key.second;
        });
    // An advance stored for exactly this size wins over scaling.
    if (g.code != 0 && it != end && it->code == g.code && it->pixelSize == pixelSize)
        return it->advance;
    // 1300 units at 16 pixels and 2048 per em is 10.16, so 10.
    return static_cast<int>(std::lround(double(g.advance) * pixelSize / face.unitsPerEm));
}

int TableFontMetrics::Width(std::string_view utf8, int pixelSize, int style) const {
    const FaceMetrics& face = faces_[std::clamp(style, 0, 3)];
    const double scale = double(pixelSize) / face.unitsPerEm;
    // Pen position by whole-pixel advances; the run spans its pens and its glyphs' ink.
    long pen = 0, minX = 0, maxX = 0;
    for (size_t i = 0; i < utf8.size();) {
        const GlyphMetric& g = Glyph(NextCodePoint(utf8, i), style);
        // Glyphs without ink, such as spaces, still move the pen.
        if (g.xMax > g.xMin) {
            minX = std::min(minX, pen + static_cast<long>(std::floor(g.xMin * scale)));
            maxX = std::max(maxX, pen + static_cast<long>(std::ceil(g.xMax * scale)));
        }
        pen += Advance(g, pixelSize, style);
        maxX = std::max(maxX, pen);
    }
    // Ink left of the origin widens the run: from -1 to 10 is 11.
    return static_cast<int>(maxX - minX);
}

int TableFontMetrics::LineSkip(int pixelSize, int style) const {
    const FaceMetrics& face = faces_[std::clamp(style, 0, 3)];
    // The small subtraction keeps rounding error from lifting an exact 12 to 13.
    return static_cast<int>(std::ceil(double(face.height) * pixelSize / face.unitsPerEm - 1e-9));
}

const FontMetrics& InterfaceFontMetrics() {
    static const TableFontMetrics metrics(kDejaVuSansFaces);
    return metrics;
}

}  // namespace pw
