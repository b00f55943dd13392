#include "platform/ui/graphic.h"

#include "platform/scene/game_object.h"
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
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = sprite->size();
}

std::vector<TextGlyph> Text::glyphs() const {
    std::vector<TextGlyph> g = ParseRichText(text, color, richText);
    for (auto& [index, c] : charColors_)
        if (index >= 0 && index < static_cast<int>(g.size())) g[index].color = c;
    return g;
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
