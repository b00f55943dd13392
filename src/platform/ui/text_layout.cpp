/*
 * Fits styled glyphs into a box by trial. LayoutText walks down the pixel sizes and makes a
 * Wrapper for each; Wrap decides the line breaks as lists of glyph indices, and Build turns those
 * into measured runs and lines. Only when no size fits does it wrap once more at the smallest
 * size, now breaking words, and drop lines from the bottom. Font sizes are in the text's units
 * while measured widths and heights are in pixels, with the box's scale between them.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <cmath>

namespace pw {
namespace {

using Indices = std::vector<size_t>;

// One attempt at one size. It refers to the caller's glyphs and metrics without owning them, so it
// must not outlive the layout call.
struct Wrapper {
    const std::vector<TextGlyph>& glyphs;
    const FontMetrics& metrics;
    float baseSize;  // units
    float pixelsPerUnit;
    float shrink;  // runs of their own size shrink with the text

    int SizeOf(const TextGlyph& g) const {
        // With text of 36 units shrunk to 18, shrink is 0.5, so a glyph with its own size of 20 is
        // taken as 10 units, which is 20 pixels at scale 2.
        const float units = g.size > 0 ? g.size * shrink : baseSize;
        return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
    }
    static int StyleOf(const TextGlyph& g) {
        return (g.bold ? kFontBold : 0) | (g.italic ? kFontItalic : 0);
    }

    std::vector<TextRun> Runs(const Indices& line) const {
        std::vector<TextRun> runs;
        for (size_t i : line) {
            const TextGlyph& g = glyphs[i];
            const int size = SizeOf(g), style = StyleOf(g);
            // Sizes are compared in whole pixels, so glyphs whose unit sizes round to the same
            // pixel size share a run.
            if (runs.empty() || runs.back().size != size || runs.back().style != style ||
                !(runs.back().color == g.color))
                runs.push_back({"", size, style, g.color});
            runs.back().text += g.character;
        }
        // Measured only once the runs are complete, because the width is asked for the whole
        // string and not added up by character.
        for (TextRun& r : runs) r.width = metrics.Width(r.text, r.size, r.style);
        return runs;
    }
    int Width(const Indices& line) const {
        int w = 0;
        for (const TextRun& r : Runs(line)) w += r.width;
        return w;
    }
    bool IsSpace(size_t i) const { return glyphs[i].character == " "; }

    // Lines broken at spaces; with breakWords also inside words that do not fit alone.
    std::vector<Indices> Wrap(float limit, bool breakWords, bool* broke) const {
        // Starts with one empty line so that back() is valid; each newline adds another, so text
        // ending in a newline ends in an empty line.
        std::vector<Indices> lines(1);
        size_t i = 0;
        while (i < glyphs.size()) {
            if (glyphs[i].character == "\n") {
                lines.emplace_back();
                ++i;
                continue;
            }
            // A piece is a word together with the spaces before it: "ab cd" gives "ab" and " cd".
            // The glyph at i is not a newline here, so j moves at least one step and the loop
            // advances.
            size_t j = i;
            while (j < glyphs.size() && IsSpace(j)) ++j;
            while (j < glyphs.size() && !IsSpace(j) && glyphs[j].character != "\n") ++j;
            Indices& line = lines.back();
            // The line is measured with the piece already joined, in a copy, so that the original
            // stays intact if the result is too wide.
            Indices joined = line;
            for (size_t k = i; k < j; ++k) joined.push_back(k);
            // An empty line takes the piece whatever its width. A word too long for a line
            // therefore stays whole here and is either rejected by Fits or split below.
            if (!line.empty() && Width(joined) > limit) {
                Indices next;
                for (size_t k = i; k < j; ++k)
                    if (!next.empty() || !IsSpace(k)) next.push_back(k);  // no leading spaces
                // Adding a line can reallocate the vector, so the reference named line must not be
                // used after this.
                lines.push_back(std::move(next));
            } else {
                line = std::move(joined);
            }
            // The overlong last line is taken out and refilled character by character. With a
            // limit of 30 and characters 10 wide, "abcdefg" becomes "abc", "def" and "g".
            if (breakWords && Width(lines.back()) > limit) {
                Indices whole = std::move(lines.back());
                lines.pop_back();
                Indices part;
                for (size_t k : whole) {
                    Indices more = part;
                    more.push_back(k);
                    // A part holding nothing accepts its character even if that alone is too wide;
                    // otherwise empty lines would be produced.
                    if (!part.empty() && Width(more) > limit) {
                        lines.push_back(std::move(part));
                        part.clear();
                        // A space that falls on the break is swallowed, and such a break does not
                        // count as breaking a word.
                        if (IsSpace(k)) continue;
                        more = {k};
                        if (broke) *broke = true;
                    }
                    part = std::move(more);
                }
                lines.push_back(std::move(part));
            }
            i = j;
        }
        return lines;
    }

    TextLayout Build(const std::vector<Indices>& wrapped) const {
        TextLayout out;
        for (const Indices& indices : wrapped) {
            TextLine line;
            line.runs = Runs(indices);
            for (const TextRun& r : line.runs) {
                line.width += r.width;
                line.height = std::max(line.height, metrics.LineSkip(r.size, r.style));
            }
            // A blank line has no run to take a height from, so it gets that of the base size in
            // plain style and still occupies room.
            if (line.runs.empty()) {
                const int size =
                    std::max(1, static_cast<int>(std::lround(baseSize * pixelsPerUnit)));
                line.height = metrics.LineSkip(size, 0);
            }
            out.height += line.height;
            out.lines.push_back(std::move(line));
        }
        out.fontSize = baseSize;
        return out;
    }
};

bool Fits(const TextLayout& l, float limit, float height) {
    // Line heights are whole pixels, so the half pixel lets a height of 40 fit a box of 39.6.
    // Widths get no such allowance.
    if (l.height > height + 0.5f) return false;
    for (const TextLine& line : l.lines)
        if (line.width > limit) return false;
    return true;
}

}  // namespace

float UsableLineWidth(float width) {
    // A box 200 wide leaves 197; very narrow boxes stop at 0 instead of going negative.
    return std::max(0.0f, width - 1 - width * 0.01f);
}

TextLayout LayoutText(const std::vector<TextGlyph>& glyphs, const TextBox& box,
                      const FontMetrics& metrics) {
    // Also protects the divisions by font size and scale below, and keeps the bounds of the clamp
    // in order.
    if (glyphs.empty() || box.fontSize <= 0 || box.scale <= 0) return {};
    const float limit = UsableLineWidth(box.width);
    const float full = box.fontSize * box.scale;
    const int fullPixels = std::max(1, static_cast<int>(std::lround(full)));
    // A minimum above the text's own size is lowered to it, which means no shrinking at all.
    const float minSize = std::clamp(box.minFontSize, 0.0f, box.fontSize);
    const int minPixels =
        std::min(fullPixels, std::max(1, static_cast<int>(std::lround(minSize * box.scale))));

    // The largest whole pixel size whose lines fit, from the text's own size down.
    for (int px = fullPixels; px >= minPixels; --px) {
        // At full size the exact font size is kept, because going back from pixels would change
        // it: 36 at scale 0.7 rounds to 25 pixels, and 25 / 0.7 is about 35.7.
        const float size = px == fullPixels ? box.fontSize : px / box.scale;
        Wrapper w{glyphs, metrics, size, box.scale, size / box.fontSize};
        TextLayout l = w.Build(w.Wrap(limit, false, nullptr));
        if (Fits(l, limit, box.height)) {
            l.shrunk = px < fullPixels;
            return l;
        }
    }
    const float size = minPixels == fullPixels ? box.fontSize : minPixels / box.scale;
    Wrapper w{glyphs, metrics, size, box.scale, size / box.fontSize};
    bool broke = false;
    TextLayout l = w.Build(w.Wrap(limit, true, &broke));
    l.shrunk = minPixels < fullPixels;
    l.brokeWords = broke;
    // Keep the lines that fit (always the first, so that the text says something).
    int kept = 0;
    size_t count = 0;
    for (; count < l.lines.size(); ++count) {
        if (count > 0 && kept + l.lines[count].height > box.height + 0.5f) break;
        kept += l.lines[count].height;
    }
    // The second test catches a first line that is too tall by itself: one line of 40 in a box of
    // 30 is kept, yet reported as clipped.
    if (count < l.lines.size() || kept > box.height + 0.5f) {
        l.lines.resize(count);
        l.height = kept;
        l.clipped = true;
    }
    return l;
}

}  // namespace pw
