// The table that lays interface texts out headless against the font library that draws them:
// every shipped text, at the sizes the screen uses, measures the same within the room the
// layout leaves for it (a pixel and a hundredth of the width).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "levels/level_data.h"
#include "platform/backend/text_renderer.h"
#include "platform/ui/font_metrics.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every line of text the game ships: language file values and level goals and hints.
std::vector<std::string> ShippedTexts() {
    std::vector<std::string> out;
    const fs::path assets = PW_SOURCE_DIR "/assets";
    for (const auto& e : fs::directory_iterator(assets / "Languages")) {
        std::istringstream in(Read(e.path()));
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("text", 0) != 0 || line.find('=') == std::string::npos) continue;
            std::string value = line.substr(line.find('=') + 1);
            for (char& c : value)
                if (c == '#' || c == '^' || c == '\r') c = '\n';
            std::istringstream parts(value);
            for (std::string part; std::getline(parts, part);)
                if (!part.empty()) out.push_back(part);
        }
    }
    for (const auto& e : fs::directory_iterator(assets / "DataFiles")) {
        const std::string name = e.path().filename().string();
        if (name.rfind("Goals_", 0) == 0)
            for (const GoalsData& g : ParseGoalsFile(Read(e.path())).root.GoalsData)
                if (!g.goal.empty()) out.push_back(g.goal);
        if (name.rfind("Hints_", 0) == 0)
            for (const HintsData& h : ParseHintsFile(Read(e.path())).root.HintsData)
                for (const std::string& hint : h.hints) out.push_back(hint);
    }
    return out;
}

TEST(FontMetricsTest, TheTableMeasuresShippedTextsAsTheFontLibraryDoes) {
    backend::TextRenderer font;
    std::string error;
    ASSERT_TRUE(font.Init(&error)) << error;
    const std::vector<std::string> texts = ShippedTexts();
    ASSERT_GT(texts.size(), 100u);
    const FontMetrics& table = InterfaceFontMetrics();
    int compared = 0;
    for (int style : {0, 1, 2, 3})  // FontStyleBits
        for (int px : {10, 14, 17, 20, 22, 25, 30, 36}) {
            EXPECT_EQ(table.LineSkip(px, style), font.LineSkip(px, style)) << px;
            for (const std::string& text : texts) {
                const int want = font.Measure(text, px, style);
                const int got = table.Width(text, px, style);
                const float room = 1 + 0.01f * got;
                ASSERT_LE(want, got + room) << text << " at " << px << " px, style " << style;
                ASSERT_GE(want, got - room) << text << " at " << px << " px, style " << style;
                ++compared;
            }
        }
    EXPECT_GT(compared, 1000);
}

}  // namespace
}  // namespace pw
