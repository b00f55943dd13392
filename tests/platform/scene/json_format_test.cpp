#include "platform/scene/json_format.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_dump.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scene_manager.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

std::string Format(const std::string& text, int width = 100) {
    std::string error;
    JsonFormatOptions options;
    options.width = width;
    auto out = FormatJson(text, &error, options);
    EXPECT_TRUE(out) << error;
    return out.value_or("");
}

TEST(JsonFormat, LaysOutShortListsOnOneLineAndKeepsKeysNumbersAndText) {
    struct Case {
        const char* in;
        int width;
        const char* out;
    };
    const Case cases[] = {
        // Number lists join; an object of lists too, where it fits.
        {R"({"name":"A","position":[
            0,
            -2.5,
            1e3 ]})",
         100, "{\"name\": \"A\", \"position\": [0, -2.5, 1e3]}\n"},
        // Key order as written, numbers as spelled, text with its escapes and UTF-8 kept.
        {R"({"z":1.50,"a":-0,"t":"\u00dcber \"x\"\n\\"})", 100,
         "{\"z\": 1.50, \"a\": -0, \"t\": \"\xc3\x9c"
         "ber \\\"x\\\"\\n\\\\\"}\n"},
        // Too wide: one key per line, the short list still on one line.
        {R"({"name":"Block","position":[1,2,3]})", 30,
         "{\n \"name\": \"Block\",\n \"position\": [1, 2, 3]\n}\n"},
        // A long list of values fills its lines.
        {R"({"v":[10,20,30,40,50,60,70]})", 16,
         "{\n \"v\": [\n  10, 20, 30,\n  40, 50, 60, 70\n ]\n}\n"},
        // Three levels deep always opens up; empty containers stay closed.
        {R"({"o":[{"c":[{"t":"X"}]}],"e":[],"f":{}})", 100,
         "{\n \"o\": [\n  {\n   \"c\": [{\"t\": \"X\"}]\n  }\n ],\n \"e\": [],\n \"f\": {}\n}\n"},
        {"[true, false, null]", 100, "[true, false, null]\n"},
    };
    for (const Case& c : cases) {
        const std::string once = Format(c.in, c.width);
        EXPECT_EQ(once, c.out) << c.in;
        EXPECT_EQ(Format(once, c.width), once) << "not stable: " << c.in;
    }
}

TEST(JsonFormat, CountsColumnsNotBytes) {
    // 21 columns in 23 bytes.
    EXPECT_EQ(Format(R"({"t":["ÜÜ"],"u":1})", 21), "{\"t\": [\"ÜÜ\"], \"u\": 1}\n");
    EXPECT_EQ(Format(R"(["ÜÜÜÜ", 1])", 11), "[\"ÜÜÜÜ\", 1]\n");
}

// A lone surrogate escape is valid JSON text but no UTF-8 byte sequence; the layout must stay
// readable by the formatter itself (it once wrote raw bytes that it then refused).
TEST(JsonFormat, LoneSurrogateEscapesStayEscapes) {
    std::string error;
    auto once = FormatJson(R"({"k\udc62": "v\udc00w", "\uC622": 1})", &error);
    ASSERT_TRUE(once) << error;
    EXPECT_EQ(*once, "{\"k\\udc62\": \"v\\udc00w\", \"\xEC\x98\xA2\": 1}\n");
    auto twice = FormatJson(*once, &error);
    ASSERT_TRUE(twice) << error;
    EXPECT_EQ(*twice, *once);
}

TEST(JsonFormat, RefusesWhatIsNotOneJsonValue) {
    struct Case {
        std::string in;
        std::string error;
    };
    const Case cases[] = {
        {"{\"a\": [1, 2}",
         "malformed JSON: Missing a comma or ']' after an array element. at line 1, column 12"},
        {"{\"a\": 1}\n{}",
         "malformed JSON: The document root must not be followed by other values. at line 2, "
         "column 1"},
        {"", "malformed JSON: The document is empty. at line 1, column 1"},
        {"[\"\xff\"]", "malformed JSON: Invalid encoding in string. at line 1, column 3"},
        {std::string(300, '[') + std::string(300, ']'),
         "malformed JSON: nested deeper than 256 at line 1, column 257"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(FormatJson(c.in, &error)) << c.in;
        EXPECT_EQ(error, c.error);
    }
}

using ShippedSceneFormat = EngineTest;

// Each shipped scene and template (same format), laid out otherwise (everything opened up,
// or joined as far as it goes), formats back to its shipped bytes and loads as the same tree.
TEST_F(ShippedSceneFormat, OtherLayoutsFormatBackAndLoadAsTheSameScene) {
    const std::filesystem::path assets = PW_SOURCE_DIR "/assets";
    Resources::SetRoot(assets.string());
    // The build's own layer names, as the game loads its scenes with them.
    ASSERT_TRUE(engine.sceneManager().LoadBuildList());
    int scenes = 0;
    for (auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        const std::string file = std::filesystem::relative(entry.path(), assets).string();
        if (entry.path().extension() != ".json" ||
            (file.rfind("scenes/", 0) != 0 && file.rfind("templates/", 0) != 0))
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string shipped = ss.str();
        auto original = SceneLoader::FromText(file, shipped, 1);
        ASSERT_TRUE(original.errors.empty()) << original.errors.front().text();
        const std::string expected = DumpScene(*original.scene);
        for (int width : {0, 100000}) {
            const std::string other = Format(shipped, width);
            if (width == 0) {
                ASSERT_NE(other, shipped) << file;
            }
            EXPECT_EQ(Format(other), shipped) << file << " from width " << width;
            auto again = SceneLoader::FromText(file, other, 1);
            ASSERT_TRUE(again.errors.empty()) << again.errors.front().text();
            EXPECT_EQ(DumpScene(*again.scene), expected) << file;
        }
        ++scenes;
    }
    EXPECT_GE(scenes, 15);
    Resources::SetRoot("assets");
}

}  // namespace
}  // namespace pw
