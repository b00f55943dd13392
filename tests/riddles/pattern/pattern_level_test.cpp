// The shipped unlock-pattern levels played with fingers: dots jumped over join the stroke,
// lines run from dot to dot, only the finger that began the stroke draws and submits, and a
// wrong pattern blinks, is wiped and lets the player try again.
#include <cmath>
#include <functional>
#include <string>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "riddles/pattern/unlock_screen_dot.h"
#include "riddles/pattern/unlock_screen_pattern_controller.h"
#include "riddles/pattern/unlock_screen_pattern_sprite.h"
#include "support/scene_edit.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

using Coordinates = std::vector<UnlockScreenGridCoordinate>;

class PatternLevel : public ShippedGameTest {
protected:
    void Play(const std::string& level) {
        PlayScene(level, 10);
        pad = engine.FindObjectOfType<UnlockScreenPatternController>();
        ASSERT_NE(pad, nullptr);
        pad->OnCorrectPatternEvent.AddListener([this] { ++correct; });
        pad->OnWrongPatternEvent.AddListener([this] { ++wrong; });
    }
    UnlockScreenDot& Dot(int r, int c) { return *pad->DotAt({r, c}); }
    Vector2 ScreenOf(Vector3 world) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    Vector2 ScreenOfDot(int r, int c) { return ScreenOf(Dot(r, c).transform()->position()); }
    InputFeed& feed() { return Input::Get().feed(); }
    void Down(int finger, int r, int c) {
        feed().FingerDown(finger, ScreenOfDot(r, c));
        Frames(1);
    }
    void Move(int finger, int r, int c) {
        feed().FingerMove(finger, ScreenOfDot(r, c));
        Frames(1);
    }
    void Up(int finger) {
        feed().FingerUp(finger);
        Frames(1);
    }
    // The world point where a finished segment ends.
    Vector3 EndOf(const UnlockScreenPatternSprite& s) {
        const auto* rect = s.GetComponent<RectTransform>();
        return rect->LocalToWorldPoint({rect->rect().width, 0});
    }
    UnlockScreenPatternController* pad = nullptr;
    int correct = 0, wrong = 0;
};

void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST_F(PatternLevel, AFastStrokeOverTheCentreTakesItInAndLinesRunDotToDot) {
    Play("Lvl31");
    Down(0, 0, 0);
    Move(0, 2, 2);  // straight to the far corner: the centre's collider is never touched
    EXPECT_EQ(pad->currentPattern, (Coordinates{{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_TRUE(Dot(1, 1).Used());
    EXPECT_TRUE(Dot(0, 0).canReuse);
    ASSERT_EQ(pad->unlockScreenPatternSprites.size(), 2u);
    const UnlockScreenPatternSprite& first = *pad->unlockScreenPatternSprites[0].get();
    ExpectNear(first.transform()->position(), Dot(0, 0).transform()->position(), "start");
    ExpectNear(EndOf(first), Dot(2, 2).transform()->position(), "end");

    // Between dots the loose line follows the finger over the pad; a segment pointing
    // straight up ends right above its start.
    const Vector3 above = Dot(2, 2).transform()->position() + Vector3{0, 0.5f, 0};
    feed().FingerMove(0, ScreenOf(above));
    Frames(1);
    const UnlockScreenPatternSprite& loose = *pad->unlockScreenPatternSprites[1].get();
    EXPECT_NEAR(loose.transform()->localEulerAngles().z, 90, 0.01f);
    ExpectNear(EndOf(loose), above, "loose end");

    // Back to the first dot: a line to it, no point; a second return adds nothing.
    Move(0, 0, 0);
    EXPECT_EQ(pad->currentPattern.size(), 4u) << "the centre jumped over once more";
    EXPECT_FALSE(Dot(0, 0).canReuse);
    const size_t segments = pad->unlockScreenPatternSprites.size();
    Move(0, 1, 0);
    Move(0, 0, 0);
    EXPECT_EQ(pad->unlockScreenPatternSprites.size(), segments + 1);
    EXPECT_EQ(pad->currentPattern.size(), 5u);  // (1, 0) taken, the return refused
}

TEST_F(PatternLevel, OnlyTheFingerThatBeganTheStrokeDrawsAndSubmits) {
    Play("Lvl31");
    Down(0, 0, 0);
    Down(1, 1, 1);  // a second finger on a free dot
    Move(1, 2, 2);
    EXPECT_EQ(pad->currentPattern, (Coordinates{{0, 0}}));
    EXPECT_FALSE(Dot(1, 1).Used());
    Up(1);
    EXPECT_TRUE(pad->IsEnabled()) << "another finger's lift ended the stroke";
    EXPECT_EQ(wrong + correct, 0);

    for (auto [r, c] : {std::pair{0, 2}, {2, 0}, {2, 2}}) Move(0, r, c);
    Up(0);
    EXPECT_EQ(correct, 1);
    EXPECT_EQ(wrong, 0);
    EXPECT_FALSE(pad->IsEnabled());
}

TEST_F(PatternLevel, AStrokeWhoseFingerLiftedWhileInputWasOffIsNotStuck) {
    Play("Lvl31");
    Down(0, 0, 0);
    pad->SetIsEnabled(false);
    Up(0);
    pad->SetIsEnabled(true);
    Down(1, 0, 2);  // the stroke's finger is gone: this one carries it on
    EXPECT_EQ(pad->currentPattern, (Coordinates{{0, 0}, {0, 1}, {0, 2}}));
    Up(1);
    EXPECT_EQ(wrong, 1);
}

TEST_F(PatternLevel, AFingerThatWentDownOnTheOverlayDoesNotStartAStroke) {
    Play("Lvl31");
    const auto* hint = ObjectAt("UI_GameOverlay/Content/HintButton")->GetComponent<RectTransform>();
    Vector2 onHint;
    ASSERT_TRUE(hint->LocalToScreenPoint(hint->rect().center(), onHint));
    feed().FingerDown(0, onHint);
    Frames(1);
    Move(0, 0, 0);
    Move(0, 0, 1);
    EXPECT_TRUE(pad->currentPattern.empty());
    Up(0);
    EXPECT_EQ(wrong, 0);
    Down(0, 0, 0);  // a finger that went down on the pad draws
    EXPECT_EQ(pad->currentPattern.size(), 1u);
}

TEST_F(PatternLevel, AWrongPatternBlinksEveryDotIsWipedAndTheRightOneSolves) {
    Play("Lvl31");
    // The letter from its far end: the right dots, the wrong way round.
    Down(0, 2, 2);
    for (auto [r, c] : {std::pair{2, 0}, {0, 2}, {0, 0}}) Move(0, r, c);
    EXPECT_EQ(pad->currentPattern.size(), 7u);
    Up(0);
    EXPECT_EQ(wrong, 1);
    EXPECT_FALSE(pad->IsEnabled());
    // Every dot of the grid shows the wrong colour, not only those of the stroke.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            EXPECT_FLOAT_EQ(Dot(r, c).image.get()->color.r, pad->wrongColor.r);
            EXPECT_FLOAT_EQ(Dot(r, c).image.get()->color.g, pad->wrongColor.g);
        }
    Frames(20);  // inside the blinking: still closed
    EXPECT_FALSE(pad->IsEnabled());
    EXPECT_FALSE(pad->unlockScreenPatternSprites.empty());
    const float blinks = pad->blinksNumber * pad->blinkVisibleDuration +
                         (pad->blinksNumber - 1) * pad->blinkInvisibleDuration;
    Frames(static_cast<int>(std::ceil(blinks * 60)));
    EXPECT_TRUE(pad->IsEnabled());
    EXPECT_TRUE(pad->currentPattern.empty());
    EXPECT_TRUE(pad->unlockScreenPatternSprites.empty());
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            EXPECT_FALSE(Dot(r, c).Used());
            EXPECT_FALSE(Dot(r, c).canReuse);
            EXPECT_EQ(Dot(r, c).image.get()->sprite, Dot(r, c).notUsedSprite);
        }
    EXPECT_EQ(engine.FindObjectsOfType<UnlockScreenPatternSprite>().size(), 0u)
        << "segment objects left behind";

    Down(0, 0, 0);
    for (auto [r, c] : {std::pair{0, 2}, {2, 0}, {2, 2}}) Move(0, r, c);
    Up(0);
    EXPECT_EQ(correct, 1);
    EXPECT_EQ(wrong, 1);
    // The pattern's dots show the correct colour; the others keep theirs.
    EXPECT_FLOAT_EQ(Dot(1, 1).image.get()->color.r, pad->correctColor.r);
    EXPECT_FLOAT_EQ(Dot(1, 0).image.get()->color.r, Dot(1, 0).notUsedColor.r);
    Frames(120);
    EXPECT_FALSE(pad->IsEnabled()) << "a solved pad stays closed";
    Down(0, 1, 0);
    EXPECT_FALSE(Dot(1, 0).Used());
}

TEST_F(PatternLevel, WithoutBlinksAWrongPatternIsWipedBeforeItsEventIsRaised) {
    Play("Lvl31");
    pad->blinksNumber = 0;
    bool wipedFirst = false;
    pad->OnWrongPatternEvent.AddListener(
        [&] { wipedFirst = pad->currentPattern.empty() && pad->IsEnabled() && !Dot(0, 0).Used(); });
    Down(0, 0, 0);
    Move(0, 0, 1);
    Up(0);
    EXPECT_EQ(wrong, 1);
    EXPECT_TRUE(wipedFirst);
}

TEST_F(PatternLevel, TheCardLevelTakesTheDiamondFromAnyDotEitherWayAndClosesIt) {
    Play("Lvl32");
    ASSERT_TRUE(pad->targetPatternAnyStartingPoint && pad->targetPatternAnyDirection);
    Down(0, 2, 1);
    for (auto [r, c] : {std::pair{1, 2}, {0, 1}, {1, 0}}) Move(0, r, c);
    Up(0);
    EXPECT_EQ(correct, 1);
    // Three lines drawn and the closing one from the first dot to the last.
    ASSERT_EQ(pad->unlockScreenPatternSprites.size(), 4u);
    const UnlockScreenPatternSprite& closing = *pad->unlockScreenPatternSprites.back().get();
    ExpectNear(closing.transform()->position(), Dot(2, 1).transform()->position(), "closing start");
    ExpectNear(EndOf(closing), Dot(1, 0).transform()->position(), "closing end");
}

class PatternLevelData : public ShippedGameTest {};

TEST_F(PatternLevelData, TheCheckProvesTheShippedPadsAndNamesBrokenData) {
    const struct {
        const char* level;
        const char* proof;
    } shipped[] = {
        {"Lvl31", "a stroke of 4 dots draws it"},
        {"Lvl32", "8 of "},
        {"Lvl33", "a stroke of 5 dots draws it"},
    };
    for (const auto& s : shipped) {
        const CheckReport r = ChecksOfChangedLevel(s.level, [](Scene&) {});
        EXPECT_TRUE(r.errors().empty()) << ErrorMessages(r);
        ASSERT_EQ(r.proofs().size(), 1u) << s.level;
        EXPECT_NE(r.proofs()[0].message.find(s.proof), std::string::npos) << r.proofs()[0].message;
    }

    auto controller = [](Scene& s) {
        return s.FindByPath("Pad")->GetComponent<UnlockScreenPatternController>();
    };
    const struct {
        std::function<void(Scene&)> change;
        const char* error;
    } cases[] = {
        {[&](Scene& s) { controller(s)->targetPattern.clear(); }, "targetPattern is empty"},
        {[&](Scene& s) {
             controller(s)->targetPattern[2] = {3, 0};
         },
         "targetPattern point 2 (3, 0) is not a dot of the grid"},
        {[&](Scene& s) {
             controller(s)->targetPattern[1] = {-1, 0};
         },
         "targetPattern point 1 (-1, 0) is not a dot of the grid"},
        {[&](Scene& s) { s.FindByPath("Pad/Dot12")->GetComponent<UnlockScreenDot>()->col = 1; },
         "dot [1][2] 'Dot12' carries row 1, col 1"},
        {[&](Scene& s) { controller(s)->unlockScreenDots[0].screenDotsRow[1] = {}; },
         "dot [0][1] is not set"},
        {[&](Scene& s) {
             s.FindByPath("Pad/Dot00")->transform()->SetParent(s.FindByPath("Phone")->transform());
         },
         "dot [0][0] 'Dot00' is not a child of the pad"},
        // From a corner to the far corner of its row always passes the middle dot.
        {[&](Scene& s) {
             controller(s)->targetPattern = {{0, 0}, {0, 2}};
         },
         "no stroke draws targetPattern: no solution"},
    };
    for (const auto& c : cases) {
        const CheckReport r = ChecksOfChangedLevel("Lvl31", c.change);
        EXPECT_NE(ErrorMessages(r).find(c.error), std::string::npos) << ErrorMessages(r);
        EXPECT_TRUE(r.proofs().empty()) << c.error;
    }
}

}  // namespace
}  // namespace pw
