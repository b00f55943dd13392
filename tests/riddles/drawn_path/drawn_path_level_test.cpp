// The shipped drawn path level, drawn with fingers: a right route stays and completes the
// level, a wrong one fades from its own colour and goes, a second finger draws nothing while
// the one line is allowed, and broken data is named by the check.
#include <gtest/gtest.h>

#include "motion/path_follower.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "riddles/drawn_path/trail_draw_path.h"
#include "support/scene_edit.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class DrawnPathLevel : public ShippedGameTest {
protected:
    void SetUp() override {
        PlayScene("Lvl62", 10);
        surface = ObjectAt("Map")->GetComponent<TrailDrawPath>();
        checker = ObjectAt("Map")->GetComponent<PathFollower>();
        ASSERT_TRUE(surface && checker);
        subs.push_back(surface->onDrawStartEvent.Listen([this] { ++starts; }));
        subs.push_back(checker->OnCorrectPath.Listen([this] { ++right; }));
        subs.push_back(checker->OnWrongPath.Listen([this] { ++wrong; }));
    }
    // Where a key point (or a decoy) of the map shows on screen.
    static Vector2 Screen(const std::string& key) {
        GameObject* o = ObjectAt("Map/Keys/" + key);
        if (!o) o = ObjectAt("Map/Decoys/" + key);
        const Vector3 p = Camera::main()->WorldToScreenPoint(o->transform()->position());
        return {p.x, p.y};
    }
    // Finger `index` goes down at the first key and moves through the others in steps.
    void Draw(int index, const std::vector<std::string>& keys, bool lift = true) {
        InputFeed& in = Input::Get().feed();
        in.FingerDown(index, Screen(keys[0]));
        Frames(1);
        for (size_t k = 1; k < keys.size(); ++k) {
            const Vector2 a = Screen(keys[k - 1]), b = Screen(keys[k]);
            for (int s = 1; s <= 6; ++s) {
                in.FingerMove(index, a + (b - a) * (s / 6.0f));
                Frames(1);
            }
        }
        if (lift) {
            in.FingerUp(index);
            Frames(1);
        }
    }
    int Lines() {
        return static_cast<int>(ObjectAt("Map")->transform()->childCount()) - 4;
    }  // paper, keys, decoys, road

    TrailDrawPath* surface = nullptr;
    PathFollower* checker = nullptr;
    int starts = 0, right = 0, wrong = 0;
    std::vector<Subscription> subs;
};

TEST_F(DrawnPathLevel, TheRouteInOrderStaysAndStopsDrawing) {
    Draw(0, {"Start", "Bridge", "Well", "Goal"});
    EXPECT_EQ(right, 1);
    EXPECT_EQ(wrong, 0);
    EXPECT_FALSE(surface->canDraw);
    LineRenderer* line = surface->currentLine.get();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(surface->fingerDatas.empty());
    // The lift's own point is part of the line.
    EXPECT_LT(Vector3::Distance(line->positions.back(),
                                ObjectAt("Map/Keys/Goal")->transform()->position()),
              0.05f);
    Frames(120);
    EXPECT_TRUE(surface->currentLine.get()) << "an accepted line never fades";
    EXPECT_FLOAT_EQ(line->startColor.a, surface->StartColor.a);
    // No more drawing once the route is found.
    Draw(1, {"Start", "Bridge"});
    EXPECT_EQ(starts, 1);
}

TEST_F(DrawnPathLevel, AWrongRouteFadesFromItsColourAndGoesAfterFadeTime) {
    surface->StartColor.a = 0.5f;
    Draw(0, {"Goal", "Well", "Bridge", "Start"});
    EXPECT_EQ(wrong, 1);
    EXPECT_TRUE(surface->canDraw);
    Handle<LineRenderer> line = surface->currentLine;
    ASSERT_TRUE(line.get());
    const int fadeFrames = static_cast<int>(surface->FadeTime * 60);
    Frames(fadeFrames / 2);
    // Half the time gone: half of the start colour's own alpha, not compounded per frame.
    EXPECT_NEAR(line->startColor.a, 0.25f, 0.03f);
    EXPECT_NEAR(line->endColor.a, surface->EndColor.a / 2, 0.03f);
    Frames(fadeFrames / 2 + 2);
    EXPECT_FALSE(line.get());
    EXPECT_TRUE(surface->fingerDatas.empty());
}

TEST_F(DrawnPathLevel, WithOneTrailASecondFingerDrawsNothingAndStartsOnce) {
    ASSERT_EQ(surface->MaxTrails, 1);
    Draw(0, {"Start", "Bridge"}, false);
    EXPECT_EQ(starts, 1);
    Draw(1, {"Well", "Goal"}, false);
    // The refused finger is remembered: one start for it, not one per frame.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(surface->fingerDatas.size(), 1u);
    EXPECT_EQ(Lines(), 1);
    Input::Get().feed().FingerUp(1);
    Frames(1);
    EXPECT_EQ(right + wrong, 0) << "a finger without a line is not judged";
    // The first finger still finishes its route, and that is the line carried on.
    InputFeed& in = Input::Get().feed();
    for (const char* k : {"Well", "Goal"}) {
        in.FingerMove(0, Screen(k));
        Frames(1);
    }
    in.FingerUp(0);
    Frames(1);
    EXPECT_EQ(right, 1);
    LineRenderer* kept = surface->currentLine.get();
    ASSERT_NE(kept, nullptr);
    const Vector3 before = kept->positions.front();
    surface->moveScaleTrailData = {{0, 1, 0}, 0.5f, 0, 0.5f, Ease::Linear};
    surface->MoveAndScaleCurrentLine();
    Frames(40);
    const Vector3 after = kept->positions.front();
    EXPECT_NEAR(after.x, before.x * 0.5f, 1e-3f);
    EXPECT_NEAR(after.y, before.y * 0.5f + 1, 1e-3f);
}

TEST_F(DrawnPathLevel, TheLineCarriedOnIsTheAcceptedOneNotTheLastStarted) {
    surface->MaxTrails = -1;
    Draw(0, {"Start", "Bridge", "Well"}, false);
    Draw(1, {"Rock", "Tree"}, false);
    ASSERT_EQ(surface->fingerDatas.size(), 2u);
    LineRenderer* mine = surface->fingerDatas[0].Line.get();
    ASSERT_NE(surface->currentLine.get(), mine) << "the second finger's line is the newest";
    InputFeed& in = Input::Get().feed();
    in.FingerMove(0, Screen("Goal"));
    Frames(1);
    in.FingerUp(0);
    Frames(1);
    ASSERT_EQ(right, 1);
    EXPECT_EQ(surface->currentLine.get(), mine);
}

TEST_F(DrawnPathLevel, NoFadeTimeRemovesAWrongLineAtOnce) {
    surface->FadeTime = 0;
    Draw(0, {"Goal", "Start"});
    EXPECT_EQ(wrong, 1);
    Frames(1);
    EXPECT_EQ(Lines(), 0);
    EXPECT_TRUE(surface->fingerDatas.empty());
}

TEST_F(DrawnPathLevel, AMissingCheckerOrTemplateIsNamedByTheCheck) {
    const auto errors = ComponentCheckErrors(
        "Lvl62", EditedShippedScene("Lvl62", {{"Map", "TrailDrawPath", "pathFollower", "null"},
                                              {"Map", "TrailDrawPath", "LineTemplate", "\"\""}}));
    const std::string all = ::testing::PrintToString(errors);
    EXPECT_NE(all.find("pathFollower is not set"), std::string::npos) << all;
    EXPECT_NE(all.find("LineTemplate is not set"), std::string::npos) << all;
}

}  // namespace
}  // namespace pw
