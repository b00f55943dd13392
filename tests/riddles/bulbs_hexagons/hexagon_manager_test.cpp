// The hexagon panel's reveal on a real text: letters fade in from the left, a second start
// begins again instead of running twice as fast, and destroying the panel ends it.
#include <gtest/gtest.h>

#include "platform/ui/graphic.h"
#include "riddles/bulbs_hexagons/hexagon_manager.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

class HexagonManagerTest : public EngineTest {
protected:
    HexagonManagerTest() {
        GameObject* t = GameObject::Create("Clue");
        text = t->AddComponent<Text>();
        text->text = "OK";
        text->color = {1, 1, 1, 0};
        t->SetActive(false);
        panel = GameObject::Create("Panel")->AddComponent<HexagonManager>();
        panel->grandedText = text;
        panel->waitTime = 0.5f;
        ends = panel->onEndEvent.Listen([this] { ++ended; });
        Frames(1);
    }
    float Alpha(int i) { return text->glyphs()[i].color.a; }
    Text* text = nullptr;
    HexagonManager* panel = nullptr;
    int ended = 0;
    Subscription ends;
};

TEST_F(HexagonManagerTest, LettersFadeInFromTheLeftAfterTheWait) {
    panel->ShowGrandedText();
    EXPECT_TRUE(text->gameObject()->activeSelf());
    Frames(29);
    EXPECT_EQ(ended, 0);
    Frames(2);
    EXPECT_EQ(ended, 1);
    // Steps of 25 (spread 10) every 0.24 s: the first letter leads the second by one step.
    Frames(60);
    EXPECT_GT(Alpha(0), Alpha(1));
    EXPECT_GT(Alpha(1), 0);
    Frames(100);  // eleven steps in
    EXPECT_FLOAT_EQ(Alpha(0), 1) << "opaque after eleven steps";
    EXPECT_LT(Alpha(1), 1);
}

TEST_F(HexagonManagerTest, StartingAgainRestartsAndDestroyingStops) {
    panel->ShowGrandedText();
    Frames(31 + 60);
    const float once = Alpha(0);
    panel->ShowGrandedText();  // from the beginning, not a second reveal beside the first
    Frames(31 + 60);
    EXPECT_FLOAT_EQ(Alpha(0), once);
    EXPECT_EQ(ended, 2);
    Object::Destroy(panel->gameObject());
    Frames(1);
    const float left = Alpha(0);
    Frames(120);
    EXPECT_FLOAT_EQ(Alpha(0), left);
}

TEST_F(HexagonManagerTest, AnEmptyTextEndsTheRoutine) {
    text->text = "  ";
    panel->RolloverCharacterSpread = 0;
    panel->ShowGrandedText();
    Frames(120);
    EXPECT_EQ(ended, 1);
    text->text = "A";  // nothing runs any more to reveal it
    Frames(120);
    EXPECT_FLOAT_EQ(Alpha(0), 0);
}

}  // namespace
}  // namespace pw
