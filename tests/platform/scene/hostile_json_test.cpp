// JSON texts built to break readers: every reader of the game gets a clear answer.
#include <gtest/gtest.h>

#include "levels/level_data.h"
#include "platform/input/replay_player.h"
#include "platform/scene/data_node.h"
#include "platform/scene/scene_loader.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

// A number whose full-precision conversion reads outside the library's power table.
constexpr const char* kLongTinyNumber = "1.23456789012345678901e-330";

using HostileJson = EngineTest;

TEST_F(HostileJson, LongTinyNumberReadsAsZeroInEveryReader) {
    // The value is far below the smallest positive double, about 4.9e-324, so zero is the nearest
    // result and the exact comparison at the end holds. The text is spliced into each reader's own
    // format.
    const std::string n = kLongTinyNumber;
    auto scene = SceneLoader::FromText(
        "scenes/S.json",
        R"({ "name": "S", "objects": [ { "name": "A", "position": [)" + n + R"(, 0, 0] } ] })", 1);
    EXPECT_TRUE(scene.errors.empty());
    ASSERT_NE(scene.scene, nullptr);

    auto hints = ParseHintsFile(R"({ "HintsData": [ { "id": )" + n + R"(, "hints": ["a"] } ] })");
    EXPECT_FALSE(hints.error);
    ASSERT_EQ(hints.root.HintsData.size(), 1u);
    EXPECT_EQ(hints.root.HintsData[0].hints, std::vector<std::string>{"a"});

    ReplayPlayer replay;
    EXPECT_TRUE(
        replay.LoadText("r.json", R"({ "events": [ { "time": )" + n + R"(, "type": "back" } ] })"))
        << (replay.errors().empty() ? "" : replay.errors()[0]);

    DataNode v = DataNode::Parse("[" + n + "]", nullptr).at(0);
    EXPECT_TRUE(v.isNumber());
    EXPECT_EQ(v.asFloat(), 0.0);
}

// Nested(2, "[", "]") gives "[[1]]". The opening part may be longer than one character, so {"a":
// with } builds nested objects in the same way.
std::string Nested(int depth, const char* open, const char* close) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += "1";
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

TEST_F(HostileJson, NestingBeyondTheLimitIsAnErrorWithItsPath) {
    std::string error;
    // 256 levels is the deepest text still accepted; the cases below begin at 257.
    EXPECT_TRUE(DataNode::Parse(Nested(256, "[", "]"), &error).exists()) << error;

    // The first list beyond the limit sits inside 256 others, at index 0 of each, so its path has
    // 256 parts: one from the start value and 255 from the loop.
    std::string deepList = "/0";
    for (int i = 1; i < 256; ++i) deepList += "/0";
    std::string deepObject;
    for (int i = 0; i < 256; ++i) deepObject += "/a";
    // Reading stops at the first level too deep, so 257 and 50000 levels report the same path. In
    // the last case the outer list is level 1 and the nest is its element 2, so "/2" replaces the
    // first "/0" and the path still has 256 parts.
    struct Case {
        std::string text, path;
    } cases[] = {
        {Nested(257, "[", "]"), deepList},
        {Nested(50000, "[", "]"), deepList},
        {Nested(50000, R"({"a":)", "}"), deepObject},
        {"[0, 1, " + Nested(300, "[", "]") + "]", "/2" + deepList.substr(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        // The string is shared by all cases, so a message left from the previous one must not pass
        // for this one's.
        error.clear();
        EXPECT_FALSE(DataNode::Parse(c.text, &error).exists());
        EXPECT_EQ(error, "nested too deeply (more than 256 levels) at " + c.path);
    }

    // The scene loader has to pass the parser's failure on as one error with the file name in
    // front. Only the first 60 characters are compared, which leaves out the long path.
    auto scene = SceneLoader::FromText(
        "scenes/S.json", R"({ "name": "S", "objects": )" + Nested(50000, "[", "]") + "}", 1);
    ASSERT_EQ(scene.errors.size(), 1u);
    EXPECT_EQ(scene.errors[0].text().substr(0, 60),
              "scenes/S.json: /: malformed JSON: nested too deeply (more th");
}

TEST_F(HostileJson, PathsOfValuesAndOfMissingMembers) {
    DataNode root =
        DataNode::Parse(R"({ "a": [ { "b": 1 }, { "c": [2, 3] } ], "d": {} })", nullptr);
    EXPECT_EQ(root.path(), "");
    EXPECT_EQ(root["a"].at(1)["c"].at(1).path(), "/a/1/c/1");
    EXPECT_EQ(root["a"].at(0)["b"].path(), "/a/0/b");
    // The object d is empty, yet looking up a missing member still gives a node that knows its
    // path, and so does a lookup on that node.
    EXPECT_EQ(root["d"]["x"]["y"].path(), "/d/x/y");
}

}  // namespace
}  // namespace pw
