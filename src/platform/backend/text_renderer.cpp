/*
 * Turns laid-out text into textured quads. Place walks the lines and runs of a layout, asks Run
 * for the texture of each run, and appends one quad per run. Run renders a text the first time it
 * is seen and caches it by text, size and style, using fonts that are opened on demand. Init must
 * succeed first, and a GL context must be current wherever textures are made or deleted. EndFrame
 * belongs after the frame's quads are drawn, as it deletes textures that went unused.
 */
#include "platform/backend/text_renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace pw::backend {

namespace {
constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kFontNames[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                       "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};

}  // namespace

TextRenderer::TextRenderer() = default;

TextRenderer::~TextRenderer() {
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (auto& [key, e] : runs_) glDeleteTextures(1, &e.texture);
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    if (TTF_WasInit()) TTF_Quit();
}

bool TextRenderer::Init(std::string* error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (error) *error = std::string("SDL_ttf: ") + TTF_GetError();
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        fontFiles_[i] = std::string(kFontDir) + kFontNames[i];
        if (!std::filesystem::exists(fontFiles_[i])) {
            if (error) *error = "font " + fontFiles_[i] + " is missing (fonts-dejavu-core)";
            return false;
        }
    }
    return true;
}

TTF_Font* TextRenderer::Font(int pixelSize, int style) {
    auto key = std::make_pair(pixelSize, style);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontFiles_[style].c_str(), pixelSize);
    // A font that fails to open is cached as null, so it is not tried again and callers must check
    // for null.
    fonts_[key] = f;
    return f;
}

int TextRenderer::Measure(const std::string& text, int pixelSize, int style) {
    TTF_Font* f = Font(pixelSize, style);
    int w = 0, h = 0;
    if (f && !text.empty()) TTF_SizeUTF8(f, text.c_str(), &w, &h);
    return w;
}

const TextRenderer::Entry* TextRenderer::Run(const std::string& text, int pixelSize, int style) {
    Key key{text, pixelSize, style};
    if (auto it = runs_.find(key); it != runs_.end()) {
        // Marks the run as drawn in this frame, which keeps it through the next EndFrame.
        it->second.used = true;
        return &it->second;
    }
    TTF_Font* f = Font(pixelSize, style);
    if (!f) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    // On a little-endian machine this format lies in memory as R, G, B, A bytes, which is what the
    // GL_RGBA upload below reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    if (!rgba) return nullptr;
    Entry e;
    e.width = rgba->w;
    e.height = rgba->h;
    e.used = true;
    glGenTextures(1, &e.texture);
    glBindTexture(GL_TEXTURE_2D, e.texture);
    // Surface rows may be padded, and GL counts row length in pixels: a pitch of 32 bytes is 8
    // pixels, even if the image is 5 wide. The value is global GL state, so it is reset after the
    // upload.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, e.width, e.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // There are no mipmaps, so the default minifying filter would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    // Map entries do not move, so the pointer stays valid until EndFrame erases the run.
    return &runs_.emplace(key, e).first->second;
}

int TextRenderer::LineSkip(int pixelSize, int style) {
    TTF_Font* f = Font(pixelSize, style);
    return f ? TTF_FontLineSkip(f) : 0;
}

void TextRenderer::Place(const TextLayout& layout, TextAnchor alignment, float x, float y,
                         float width, float height, float alpha, std::vector<TextQuad>& out) {
    const int a = static_cast<int>(alignment);
    // Relies on the anchors being numbered row by row, three to a row: 5 gives column 2 and row 1,
    // right middle.
    const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    const float total = static_cast<float>(layout.height);
    // The y axis points up, so top is the upper edge of the text block. With y 100, height 60 and
    // a text 20 high, it is 160 for upper, 140 for middle and 120 for lower.
    float top = y + height;
    if (row == 1) top = y + height / 2 + total / 2;
    if (row == 2) top = y + total;
    for (const TextLine& line : layout.lines) {
        float left = x;
        if (column == 1) left = x + (width - line.width) / 2;
        if (column == 2) left = x + width - line.width;
        left = std::round(left);
        // Only the copy is rounded to a whole pixel; top keeps its fraction, so rounding errors do
        // not add up over the lines.
        const float baseTop = std::round(top);
        for (const TextRun& r : line.runs) {
            if (const Entry* e = Run(r.text, r.size, r.style)) {
                Color c = r.color;
                c.a *= alpha;
                // Runs of one line share its top; taller runs reach lower.
                out.push_back(
                    {e->texture, left, baseTop - e->height, float(e->width), float(e->height), c});
            }
            // Advances by the layout's width, not the texture's, so runs stay where the layout
            // measured them.
            left += r.width;
        }
        top -= line.height;
    }
}

// Deletes the runs not drawn since the last call and clears the mark on the others. A run last
// drawn in one frame survives that frame's end and goes at the end of the next.
void TextRenderer::EndFrame() {
    for (auto it = runs_.begin(); it != runs_.end();) {
        if (!it->second.used) {
            glDeleteTextures(1, &it->second.texture);
            it = runs_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace pw::backend
