/*
 * Registers the interface components and turns a Text into glyphs and a layout. glyphs() parses
 * the markup, then puts the per-character colours on top; Layout fits the result to a box and
 * keeps it beside the inputs it came from; LayoutOnScreen supplies that box in screen pixels. The
 * kept layout is written from const methods without a lock, so one Text must not be laid out on
 * two threads at once.
 */
#include "platform/ui/graphic.h"

#include <cmath>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace pw {

PW_REGISTER_COMPONENT(Graphic)
PW_REGISTER_COMPONENT(Image)
PW_REGISTER_COMPONENT(Text)

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    // With the anchors together their span is zero, so sizeDelta alone is the size.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = sprite->size();
}

std::vector<TextGlyph> Text::glyphs() const {
    std::vector<TextGlyph> g = ParseRichText(text, color, richText);
    for (auto& [index, c] : charColors_)
        if (index >= 0 && index < static_cast<int>(g.size())) g[index].color = c;
    return g;
}

namespace {
std::string PathOf(const GameObject* o) {
    std::string path = o->name;
    for (const GameObject* p = o->parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}
}  // namespace

TextLayout Text::Layout(float width, float height, float scale) const {
    LayoutInputs inputs{text,  richText, color, charColors_, fontSize, smallestFontSize(),
                        width, height,   scale};
    // The public fields can change without a setter, so the inputs are compared whole; a new field
    // that affects layout must join LayoutInputs or a stale layout is returned.
    if (!hasLayout_ || !(inputs == laidOutFrom_)) {
        laidOut_ = LayoutText(glyphs(), {fontSize, smallestFontSize(), scale, width, height});
        laidOutFrom_ = std::move(inputs);
        hasLayout_ = true;
    }
    const TextLayout& l = laidOut_;
    if (!l.overflows()) return l;
    // Whole pixels keep a box moving between 120.2 and 120.8 wide from warning again. Only the
    // latest key is remembered.
    const std::string about = text + "\n" + std::to_string(int(width)) + "x" +
                              std::to_string(int(height)) + "@" + std::to_string(scale);
    if (about != warned_) {
        warned_ = about;
        Log::Warning("Text '" + PathOf(gameObject()) +
                     "' does not fit its rectangle even at size " +
                     std::to_string(int(std::lround(l.fontSize))) + ": \"" + text + "\"" +
                     (l.clipped ? " (lines left out)" : " (words broken)"));
    }
    return l;
}

TextLayout Text::LayoutOnScreen() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    float scale = 1;
    // Only the outermost canvas passes isRootCanvas, so at most one object sets the scale; with no
    // canvas it stays 1.
    for (const GameObject* o = gameObject(); o; o = o->parent())
        if (const Canvas* c = o->GetComponent<Canvas>(); c && c->isRootCanvas())
            scale = c->scaleFactor();
    const Rect r = rt->rect();
    return Layout(r.width * scale, r.height * scale, scale);
}

void Text::SetCharacterColor(int index, Color c) {
    if (index < 0) return;
    for (auto& [i, col] : charColors_) {
        if (i == index) {
            col = c;
            return;
        }
    }
    charColors_.emplace_back(index, c);
}

}  // namespace pw
