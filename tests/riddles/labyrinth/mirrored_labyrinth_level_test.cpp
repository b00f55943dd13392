// The shipped mirrored labyrinth played with a finger: the solver's path, a wall that
// stands only on the mirror's half, two walls hit in one step, a lifted finger, hits after
// the solve, the data check's proof and errors, and the replays written from the solver.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "riddles/kit/solver.h"
#include "riddles/labyrinth/labirynth_barrier.h"
#include "riddles/labyrinth/labirynth_pattern_controller.h"
#include "riddles/labyrinth/labirynth_pattern_sprite.h"
#include "riddles/support/level_replay.h"
#include "support/scene_edit.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

using Coord = LabirynthGridCoordinate;
using Path = std::vector<Coord>;

// The walk the left half alone allows: straight up from the start, where the right half
// has a wall.
const Path kUpTheLeftEdge = {{6, 0}, {5, 0}, {4, 0}};
// On the half-turn board the left edge is open, but its mirror runs down the right edge
// into a wall.
const Path kStraightClimb = {{5, 0}, {4, 0}, {3, 0}};

std::string PointPath(Coord c) {
    return "Board/P" + std::to_string(c.x) + "_" + std::to_string(c.y);
}

class MirroredLabyrinthTest : public ShippedGameTest {
protected:
    virtual std::string Level() const { return "Lvl34"; }
    void SetUp() override {
        PlayScene(Level(), 10);
        board = ObjectAt("Board")->GetComponent<LabirynthPatternController>();
        ASSERT_NE(board, nullptr);
        subs_.push_back(board->OnCorrectPatternEvent.Listen([this] { ++correct; }));
        subs_.push_back(board->OnWrongPatternEvent.Listen([this] { ++wrong; }));
    }
    LabirynthPoint* Point(Coord c) {
        return ObjectAt(PointPath(c))->GetComponent<LabirynthPoint>();
    }
    Vector2 Screen(Coord c) {
        const Vector3 s =
            Camera::main()->WorldToScreenPoint(ObjectAt(PointPath(c))->transform()->position());
        return {s.x, s.y};
    }
    // A finger down on the first point, then over each further one in turn (still down).
    void Draw(const Path& path) {
        Input::Get().feed().FingerDown(0, Screen(path.front()));
        Frames(4);
        MoveOver(Path(path.begin() + 1, path.end()));
    }
    // The finger, still down, over each point in turn.
    void MoveOver(const Path& path) {
        for (const Coord& c : path) {
            Input::Get().feed().FingerMove(0, Screen(c));
            Frames(4);
        }
    }
    void Lift() {
        Input::Get().feed().FingerUp(0);
        Frames(2);
    }
    int UsedPoints() {
        int n = 0;
        for (const auto& row : board->labirynthPoints)
            for (const auto& h : row.screenDotsRow) n += h->Used();
        return n;
    }
    Path SolverPath() {
        const auto result = riddles::Solve(board->Rules(), riddles::LabirynthRun{});
        EXPECT_TRUE(result.solved()) << result.message;
        Path path;
        for (const riddles::LabirynthMove& m : result.moves) path.push_back({m.point.x, m.point.y});
        return path;
    }

    LabirynthPatternController* board = nullptr;
    int correct = 0, wrong = 0;
    std::vector<Subscription> subs_;
};

TEST_F(MirroredLabyrinthTest, TheSolversPathSolvesOnceWithItsMirrorBeside) {
    const Path path = SolverPath();
    ASSERT_EQ(path.size(), 15u);
    Draw(path);
    EXPECT_EQ(correct, 1);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(board->currentPattern, path);
    // The mirror runs down the other half, row for row.
    ASSERT_EQ(board->symmetryCurrentPattern.size(), path.size());
    for (size_t i = 0; i < path.size(); ++i)
        EXPECT_EQ(board->symmetryCurrentPattern[i], (Coord{path[i].x, 5 - path[i].y})) << i;
    EXPECT_FALSE(board->IsEnabled());

    // Each segment lies on the board from its point to the next one.
    const auto& segments = board->labirynthPatternSprites;
    ASSERT_EQ(segments.size(), path.size());
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const LabirynthPatternSprite* s = segments[i].get();
        const BoxCollider* box = s->_collider.get();
        const Vector3 mid = s->transform()->TransformPoint(box->center);
        const Vector3 a = Point(path[i])->transform()->position();
        const Vector3 b = Point(path[i + 1])->transform()->position();
        EXPECT_NEAR(mid.x, (a.x + b.x) / 2, 1e-3) << "segment " << i;
        EXPECT_NEAR(mid.y, (a.y + b.y) / 2, 1e-3) << "segment " << i;
        EXPECT_NEAR(box->size.x, 0.9f, 1e-3) << "segment " << i;
    }

    // Lifting the finger after the solve changes nothing; the paths stay, last shown in
    // the correct colour.
    Lift();
    Frames(120);
    for (const auto* list :
         {&board->labirynthPatternSprites, &board->labirynthSymmetryPatternSprites})
        for (const Handle<LabirynthPatternSprite>& h : *list)
            EXPECT_EQ(h->sprite->color, board->correctColor);
    EXPECT_EQ(correct, 1);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(board->currentPattern.size(), path.size());
}

TEST_F(MirroredLabyrinthTest, TheSolvedBoardIgnoresLaterBarrierHits) {
    Draw(SolverPath());
    ASSERT_EQ(correct, 1);
    const size_t drawn = board->labirynthPatternSprites.size();
    const int used = UsedPoints();
    auto* wall = ObjectAt("Board/Walls/Divider")->GetComponent<LabirynthBarrier>();
    wall->OnBarrierHit();
    // Even with input switched on again by the scene, the solved board stays as it is.
    board->SetIsEnabled(true);
    wall->OnBarrierHit();
    Frames(150);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(board->labirynthPatternSprites.size(), drawn);
    EXPECT_EQ(UsedPoints(), used);
    EXPECT_EQ(correct, 1);
}

TEST_F(MirroredLabyrinthTest, AWallOnTheMirrorsHalfFailsThePlayersStepAndTheBoardWipes) {
    Draw({kUpTheLeftEdge[0], kUpTheLeftEdge[1]});
    EXPECT_EQ(wrong, 1) << "the mirror's segment ran into a wall of the right half";
    EXPECT_FALSE(board->IsEnabled());
    // Blinking: three wrong phases and two faded ones, then the wipe.
    Frames(80);
    EXPECT_TRUE(board->labirynthPatternSprites.empty());
    EXPECT_TRUE(board->labirynthSymmetryPatternSprites.empty());
    EXPECT_TRUE(board->currentPattern.empty());
    EXPECT_EQ(UsedPoints(), 0);
    EXPECT_TRUE(board->IsEnabled());
    // The finger still down starts nothing, and lifting it is no second failure.
    Lift();
    EXPECT_EQ(wrong, 1);
    // The next attempt works.
    Draw({{6, 0}, {6, 1}});
    EXPECT_EQ(board->currentPattern, (Path{{6, 0}, {6, 1}}));
    EXPECT_EQ(wrong, 1);
}

TEST_F(MirroredLabyrinthTest, TwoWallsHitInOneStepFailOnce) {
    // The last step crosses a wall that stands on both halves: both paths hit at once.
    Draw({{6, 0}, {6, 1}, {6, 2}, {5, 2}, {4, 2}, {4, 1}});
    ASSERT_EQ(wrong, 0);
    int wiped = 0;
    subs_.push_back(Point({6, 0})->OnNotUsed.Listen([&] { ++wiped; }));
    MoveOver({{5, 1}});
    Frames(80);
    EXPECT_EQ(wrong, 1);
    EXPECT_EQ(wiped, 1);
    EXPECT_TRUE(board->IsEnabled());
    EXPECT_TRUE(board->currentPattern.empty());
}

TEST_F(MirroredLabyrinthTest, ALiftedFingerFailsAndEachPathDropsItsOwnNewestSegment) {
    Draw({{6, 0}, {6, 1}, {6, 2}});
    // A mirror path one segment longer than the player's, as a broken layout makes it.
    board->CreatePatternSprite(Point({5, 3}), false);
    const std::vector<Handle<LabirynthPatternSprite>> mirror =
        board->labirynthSymmetryPatternSprites;
    const std::vector<Handle<LabirynthPatternSprite>> player = board->labirynthPatternSprites;
    ASSERT_EQ(mirror.size(), 4u);
    ASSERT_EQ(player.size(), 3u);
    Input::Get().feed().FingerUp(0);
    Frames(1);
    EXPECT_EQ(wrong, 1);
    EXPECT_EQ(board->labirynthPatternSprites,
              (std::vector<Handle<LabirynthPatternSprite>>{player[0], player[1]}));
    EXPECT_EQ(board->labirynthSymmetryPatternSprites,
              (std::vector<Handle<LabirynthPatternSprite>>{mirror[0], mirror[1], mirror[2]}));
    EXPECT_FALSE(player[2]) << "destroyed";
    EXPECT_FALSE(mirror[3]) << "destroyed";
    EXPECT_TRUE(mirror[2]);
}

TEST_F(MirroredLabyrinthTest, WithoutBlinksAFailedAttemptIsWipedAtOnce) {
    board->blinksNumber = 0;
    Draw({{6, 0}, {6, 1}});
    Lift();
    EXPECT_EQ(wrong, 1);
    EXPECT_TRUE(board->currentPattern.empty());
    EXPECT_EQ(UsedPoints(), 0);
    EXPECT_TRUE(board->IsEnabled());
}

TEST_F(MirroredLabyrinthTest, AHitWithoutAPathDoesNothing) {
    board->OnBarrierHit();
    Frames(5);
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(board->IsEnabled());
    Draw({{6, 0}, {6, 1}});
    EXPECT_EQ(board->currentPattern.size(), 2u);
}

TEST_F(MirroredLabyrinthTest, TheMirrorOfTheFingerIsWorkedOutOnTheBoardAtAnyAngle) {
    Draw({{6, 0}});
    Transform* t = board->transform();
    // Turned in the screen's plane: the starts now differ on both screen axes.
    t->SetRotation(Quaternion::AngleAxis(30, {0, 0, 1}) * t->rotation());
    for (auto [p, m] :
         {std::pair<Coord, Coord>{{6, 1}, {6, 4}}, {{3, 2}, {3, 3}}, {{0, 0}, {0, 5}}}) {
        const Vector3 got = board->GetMousePointForSymmetry(Point(p)->transform()->position());
        const Vector3 want = Point(m)->transform()->position();
        EXPECT_NEAR(got.x, want.x, 1e-3) << p.x << "," << p.y;
        EXPECT_NEAR(got.y, want.y, 1e-3) << p.x << "," << p.y;
        EXPECT_NEAR(got.z, want.z, 1e-3) << p.x << "," << p.y;
    }
}

TEST_F(MirroredLabyrinthTest, TheCheckProvesTheLevelOrNamesWhatIsWrong) {
    auto board = [](Scene& s) {
        return s.FindByPath("Board")->GetComponent<LabirynthPatternController>();
    };
    auto point = [](Scene& s, const std::string& name) {
        return s.FindByPath("Board/" + name)->GetComponent<LabirynthPoint>();
    };
    const CheckReport proven = ChecksOfChangedLevel("Lvl34", [](Scene&) {});
    ASSERT_EQ(proven.proofs().size(), 1u) << ErrorMessages(proven);
    EXPECT_EQ(proven.proofs()[0].message.rfind("15 moves (", 0), 0u) << proven.proofs()[0].message;

    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        const char* error;
    } cases[] = {
        {"a third start point",
         [&](Scene& s) { point(s, "P3_1")->pointType = LabirynthPointType::start; },
         "the grid holds 3 start points, not two"},
        {"one start listed", [&](Scene& s) { board(s)->labirynthStartPoints.pop_back(); },
         "exactly two different start points"},
        {"a row shorter on one side",
         [&](Scene& s) { board(s)->labirynthPoints[2].screenDotsRow.pop_back(); }, "not symmetric"},
        {"a point at the wrong cell", [&](Scene& s) { point(s, "P2_3")->col = 4; },
         "point 'P2_3' says it is at (2, 4) but sits at (2, 3)"},
        {"no end point",
         [&](Scene& s) {
             point(s, "P0_0")->pointType = LabirynthPointType::mid;
             point(s, "P0_5")->pointType = LabirynthPointType::mid;
         },
         "the grid has no end point"},
        {"a wall over every way",
         [&](Scene& s) {
             s.FindByPath("Board/Walls/Divider")->transform()->SetLocalScale({9, 0.3f, 9});
         },
         "cannot be solved from the scene data: no solution"},
    };
    for (const Case& c : cases) {
        const CheckReport r = ChecksOfChangedLevel("Lvl34", c.change);
        EXPECT_NE(ErrorMessages(r).find(c.error), std::string::npos)
            << c.what << ": " << ErrorMessages(r);
        EXPECT_TRUE(r.proofs().empty()) << c.what;
    }
    // A wall the search could not see.
    const auto errors = ComponentCheckErrors(
        "Lvl34", EditedShippedScene("Lvl34", {{"Board/Walls/R_v5_0", "BoxCollider", ""}}));
    EXPECT_NE(::testing::PrintToString(errors).find("barrier 'R_v5_0' has no BoxCollider"),
              std::string::npos)
        << ::testing::PrintToString(errors);
}

// The second board: starts in opposite corners, so the mirror is a half turn.
class HalfTurnLabyrinthTest : public MirroredLabyrinthTest {
protected:
    std::string Level() const override { return "Lvl36"; }
};

TEST_F(HalfTurnLabyrinthTest, TheSolversPathSolvesWithItsMirrorTurnedHalfRound) {
    const Path path = SolverPath();
    ASSERT_EQ(path.size(), 11u);
    Draw(path);
    EXPECT_EQ(correct, 1);
    EXPECT_EQ(wrong, 0);
    ASSERT_EQ(board->symmetryCurrentPattern.size(), path.size());
    for (size_t i = 0; i < path.size(); ++i)
        EXPECT_EQ(board->symmetryCurrentPattern[i], (Coord{5 - path[i].x, 4 - path[i].y})) << i;
}

TEST_F(HalfTurnLabyrinthTest, TheStraightClimbFailsOnTheWallItsMirrorMeets) {
    Draw(kStraightClimb);
    EXPECT_EQ(wrong, 1);
    EXPECT_EQ(correct, 0);
}

// One continuous stroke: down on the start, over each point in turn, lifted at the end.
std::string Stroke(const std::string& scene, const Path& path) {
    ReplayText replay(scene);
    int frame = 10;
    replay.Add(frame, "\"type\": \"down\", \"at\": " + ObjectPoint(PointPath(path.front())));
    for (size_t i = 1; i < path.size(); ++i)
        replay.Add(frame += 6, "\"type\": \"move\", \"at\": " + ObjectPoint(PointPath(path[i])));
    replay.Add(frame += 6, "\"type\": \"up\"");
    return replay.Text(90);
}

TEST_F(MirroredLabyrinthTest, ReplaysAreTheSolversStrokeAndAWalkThatOnlyTheLeftHalfAllows) {
    ExpectShippedReplay("Lvl34.solve.json", Stroke("Lvl34", SolverPath()));
    ExpectShippedReplay("Lvl34.wrong.json", Stroke("Lvl34", kUpTheLeftEdge));
}

TEST_F(HalfTurnLabyrinthTest, ReplaysAreTheSolversStrokeAndTheStraightClimb) {
    ExpectShippedReplay("Lvl36.solve.json", Stroke("Lvl36", SolverPath()));
    ExpectShippedReplay("Lvl36.wrong.json", Stroke("Lvl36", kStraightClimb));
}

}  // namespace
}  // namespace pw
