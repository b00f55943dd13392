#pragma once
// What interface objects show: images and texts. Both can be hit by touches
// (raycastTarget) and are tinted by colour and the alpha of the canvas groups above them.
#include <string>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/registry.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text_layout.h"

namespace pw {

class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::white();
    // Touches over it are caught (and go no further).
    bool raycastTarget = true;

    void SetColor(Color c) { color = c; }
    RectTransform* rectTransform() const;

    static void Declare(TypeBuilder<Graphic>& t) {
        t.field("color", &Graphic::color)
            .field("raycastTarget", &Graphic::raycastTarget)
            .op("SetColor", &Graphic::SetColor)
            .op("SetEnabled", &Graphic::SetEnabled);
    }
};

class Image : public Graphic {
public:
    SpritePtr sprite;
    bool preserveAspect = false;
    float fillAmount = 1;

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    static void Declare(TypeBuilder<Image>& t) {
        t.base<Graphic>()
            .field("sprite", &Image::sprite)
            .field("preserveAspect", &Image::preserveAspect)
            .field("fillAmount", &Image::fillAmount)
            .op("SetNativeSize", &Image::SetNativeSize);
    }
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
template <>
struct EnumNames<TextAnchor> {
    static constexpr std::pair<std::string_view, TextAnchor> values[] = {
        {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
};

// A text fits itself into its rectangle by the rule in text_layout.h.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 36;
    // The smallest size it shrinks to; 0 is half of fontSize.
    float minFontSize = 0;
    bool richText = true;
    TextAnchor alignment = TextAnchor::MiddleCenter;

    void SetText(std::string t) { text = std::move(t); }
    // The characters to draw, colours and line breaks applied (per-character colours last).
    std::vector<TextGlyph> glyphs() const;
    std::string visibleText() const { return VisibleText(glyphs()); }
    // Colours one drawn character (index into glyphs()), until cleared or the text changes
    // length.
    void SetCharacterColor(int index, Color c);
    void ClearCharacterColors() { charColors_.clear(); }
    float smallestFontSize() const { return minFontSize > 0 ? minFontSize : fontSize / 2; }
    // Laid out in a box of width x height pixels at `scale` pixels per unit. Warns (once per
    // content and box) when even the smallest size overflows.
    TextLayout Layout(float width, float height, float scale) const;
    // Laid out in its rectangle at rest (no animated scale) at its screen canvas's pixels per
    // unit (a world-space text is laid out at the pixels it covers, see the renderer).
    TextLayout LayoutOnScreen() const;

    static void Declare(TypeBuilder<Text>& t) {
        t.base<Graphic>()
            .field("text", &Text::text)
            .field("fontSize", &Text::fontSize)
            .field("minFontSize", &Text::minFontSize)
            .field("richText", &Text::richText)
            .field("alignment", &Text::alignment)
            .op("SetText", &Text::SetText);
    }

private:
    std::vector<std::pair<int, Color>> charColors_;
    // The last layout and what it was made from: the window asks every frame.
    struct LayoutInputs {
        std::string text;
        bool richText = true;
        Color color;
        std::vector<std::pair<int, Color>> charColors;
        float fontSize = 0, minFontSize = 0, width = 0, height = 0, scale = 0;
        bool operator==(const LayoutInputs&) const = default;
    };
    mutable LayoutInputs laidOutFrom_;
    mutable TextLayout laidOut_;
    mutable bool hasLayout_ = false;
    mutable std::string warned_;  // what the last overflow warning was about
};

}  // namespace pw
