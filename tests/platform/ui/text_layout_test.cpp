// The fit rule of interface texts, over a font whose characters are all half an em wide.
#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_layout.h"

namespace pw {
namespace {

// Every character half its size wide (bold a whole size); lines 1.25 sizes apart.
class HalfEmMetrics final : public FontMetrics {
public:
    int Width(std::string_view utf8, int px, int style) const override {
        int n = 0;
        for (size_t i = 0; i < utf8.size();) NextCodePoint(utf8, i), ++n;
        return (style & kFontBold ? px : px / 2) * n;
    }
    int LineSkip(int px, int) const override { return px + px / 4; }
};

std::vector<std::string> Lines(const TextLayout& l) {
    std::vector<std::string> out;
    for (const TextLine& line : l.lines) {
        std::string s;
        for (const TextRun& r : line.runs) s += r.text;
        out.push_back(s);
    }
    return out;
}

TEST(TextLayoutTest, ShrinksWrapsAndClipsByTheRule) {
    // The usable width of a box is a pixel and a hundredth less than the box.
    struct Case {
        const char* text;
        float width, height;
        float size;  // chosen, px (scale 1)
        std::vector<std::string> lines;
        bool shrunk, broke, clipped;
    };
    const HalfEmMetrics m;
    for (const Case& c : {
             // 6 characters of 10 px fit in 62 (usable 60.38): kept at its size.
             Case{"abcdef", 62, 30, 20, {"abcdef"}, false, false, false},
             // Breaks at the space before it shrinks.
             Case{"abc def", 62, 60, 20, {"abc", "def"}, false, false, false},
             // Too tall for two lines of 25: shrinks until one line of 7 fits.
             Case{"abc def", 62, 30, 17, {"abc def"}, true, false, false},
             // One long word shrinks to the largest size that fits (8 chars in 60.38 px).
             Case{"abcdefgh", 62, 30, 15, {"abcdefgh"}, true, false, false},
             // At the smallest size (10) the word breaks between characters.
             Case{"abcdefghijklmn", 62, 40, 10, {"abcdefghijkl", "mn"}, true, true, false},
             // Then lines that do not fit below are left out.
             Case{"abcdefghijklmn", 62, 20, 10, {"abcdefghijkl"}, true, true, true},
             // Explicit breaks count as lines too.
             Case{"ab<br>cd<br>ef", 62, 76, 20, {"ab", "cd", "ef"}, false, false, false},
             Case{"ab<br>cd<br>ef", 62, 40, 11, {"ab", "cd", "ef"}, true, false, false},
         }) {
        SCOPED_TRACE(c.text + std::string(" in ") + std::to_string(int(c.width)) + "x" +
                     std::to_string(int(c.height)));
        const TextLayout l =
            LayoutText(ParseRichText(c.text, Color::white()), {20, 10, 1, c.width, c.height}, m);
        EXPECT_EQ(Lines(l), c.lines);
        EXPECT_FLOAT_EQ(l.fontSize, c.size);
        EXPECT_EQ(l.shrunk, c.shrunk);
        EXPECT_EQ(l.brokeWords, c.broke);
        EXPECT_EQ(l.clipped, c.clipped);
        EXPECT_EQ(l.overflows(), c.broke || c.clipped);
        EXPECT_LE(l.height, std::max(c.height, float(l.lines.empty() ? 0 : l.lines[0].height)));
    }
}

TEST(TextLayoutTest, RunsOfTheirOwnSizeShrinkWithTheText) {
    const HalfEmMetrics m;
    // At scale 2: 40 px text with a run of half its size; shrunk to fit, the run stays half.
    const TextLayout l =
        LayoutText(ParseRichText("ab<size=10>cd</size>", Color::white()), {20, 5, 2, 42, 100}, m);
    ASSERT_EQ(l.lines.size(), 1u);
    ASSERT_EQ(l.lines[0].runs.size(), 2u);
    EXPECT_LT(l.lines[0].runs[0].size, 40);
    EXPECT_NEAR(l.lines[0].runs[1].size * 2, l.lines[0].runs[0].size, 1);
    EXPECT_LE(l.lines[0].width, UsableLineWidth(42));
}

TEST(TextLayoutTest, TheTableMeasuresTheShippedFontAsItIsDrawn) {
    // Widths and line skips the font library gives for DejaVu Sans.
    const FontMetrics& m = InterfaceFontMetrics();
    EXPECT_EQ(m.Width("Überspringen", 20, 0), 136);
    EXPECT_EQ(m.Width("Podpowiedź", 36, 0), 215);
    EXPECT_EQ(m.Width("WWWWWWWW", 36, 0), 288);
    EXPECT_EQ(m.LineSkip(20, 0), 24);
    EXPECT_EQ(m.LineSkip(9, 0), 11);
    EXPECT_GT(m.Width("Tipp", 20, kFontBold), m.Width("Tipp", 20, 0));
}

TEST(TextLayoutTest, ATextThatCannotFitWarnsOncePerContent) {
    Engine engine;
    engine.CreateScene("Test");
    LogCapture log;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* label = GameObject::Create("Label");
    label->transform()->SetParent(canvas->transform(), false);
    label->AddComponent<RectTransform>()->sizeDelta = {60, 20};
    Text* text = label->AddComponent<Text>();
    text->fontSize = 20;
    text->text = "short";
    EXPECT_FALSE(text->LayoutOnScreen().overflows());
    text->text = "a text far too long for its little box";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(text->LayoutOnScreen().overflows());
    const auto warnings = log.texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Text 'Canvas/Label' does not fit its rectangle even at size 10"),
              std::string::npos)
        << warnings[0];
}

}  // namespace
}  // namespace pw
