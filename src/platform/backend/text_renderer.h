#pragma once
// Interface texts drawn with SDL_ttf and the DejaVu fonts: the runs of a text's layout
// (platform/ui/text_layout.h, the same line breaks and sizes as headless) aligned in the
// text's rectangle. Each run is rendered white once into a texture (kept while it is drawn)
// and tinted when drawn.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/math/math.h"
#include "platform/ui/graphic.h"

typedef struct _TTF_Font TTF_Font;

namespace pw::backend {

// A textured, tinted rectangle in screen pixels (origin bottom left).
struct TextQuad {
    unsigned texture = 0;
    float x = 0, y = 0, width = 0, height = 0;
    Color color;
};

class TextRenderer {
public:
    TextRenderer();
    ~TextRenderer();
    // Opens the fonts; false (with `error`) when they are missing.
    bool Init(std::string* error);

    // The quads of a text laid out in a screen rectangle at `scale` pixels per unit.
    void Layout(const Text& text, float x, float y, float width, float height, float scale,
                float alpha, std::vector<TextQuad>& out) {
        Place(text.Layout(width, height, scale), text.alignment, x, y, width, height, alpha, out);
    }
    void Layout(const std::vector<TextGlyph>& glyphs, float fontSize, TextAnchor alignment, float x,
                float y, float width, float height, float scale, float alpha,
                std::vector<TextQuad>& out) {
        Place(LayoutText(glyphs, {fontSize, fontSize / 2, scale, width, height}), alignment, x, y,
              width, height, alpha, out);
    }
    void Place(const TextLayout& layout, TextAnchor alignment, float x, float y, float width,
               float height, float alpha, std::vector<TextQuad>& out);
    // What the font library itself measures (the layout's table is held to it).
    int Measure(const std::string& text, int pixelSize, int style);
    int LineSkip(int pixelSize, int style);
    // Drops textures not used since the last call.
    void EndFrame();

private:
    struct Entry {
        unsigned texture = 0;
        int width = 0, height = 0;
        bool used = false;
    };
    using Key = std::tuple<std::string, int, int>;  // text, pixel size, style
    TTF_Font* Font(int pixelSize, int style);
    const Entry* Run(const std::string& text, int pixelSize, int style);

    std::string fontFiles_[4];
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::map<Key, Entry> runs_;
};

}  // namespace pw::backend
