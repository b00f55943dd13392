// The gear grid through the shipped levels: pushes by swipes and by calls, the mended
// overlapping moves, and the data checks.
#include <gtest/gtest.h>

#include <functional>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_checks.h"
#include "platform/scene/scene_loader.h"
#include "platform/tween/tween_manager.h"
#include "riddles/hanoi_gears/gear_grid_field_helpers.h"
#include "riddles/hanoi_gears/gear_grid_solve_checker.h"
#include "riddles/kit/solver.h"
#include "support/scene_edit.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

// Plays the shipped gear levels and pushes gears both by direct calls and by simulated finger
// swipes. Play must come first in a test that uses the running level: it finds the grid and starts
// counting moves and solves. A push changes the fields at once while the gear glides to its new
// place over later frames, so the tests check the logical position straight away and the visible
// one after some frames. The last test needs no running level and checks changed copies of a scene
// instead.
class GearGridTest : public ShippedGameTest {
protected:
    void Play(const std::string& level) {
        PlayScene(level, 10);
        grid = ObjectAt("Grid")->GetComponent<GearGridController>();
        ASSERT_NE(grid, nullptr);
        moved_ = grid->OnGearMoved.Listen([this] { ++moves; });
        solved_ = grid->OnSolved.Listen([this] { ++solved; });
    }
    GearGridGear* Gear(int n) {
        return ObjectAt("Gears/Gear" + std::to_string(n))->GetComponent<GearGridGear>();
    }
    GridCoordinate At(int n) { return Gear(n)->CurrentField()->fieldPosition; }
    Vector2 Screen(Transform* t) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(t->position());
        return {s.x, s.y};
    }
    // Feeds the finger a quarter of the way per frame, so a 120 pixel swipe arrives as four steps
    // of 30 rather than one jump.
    void Swipe(Vector2 from, Vector2 by) {
        InputFeed& in = Input::Get().feed();
        in.FingerDown(0, from);
        Frames(1);
        for (int i = 1; i <= 4; ++i) {
            in.FingerMove(0, from + by * (static_cast<float>(i) / 4));
            Frames(1);
        }
        in.FingerUp(0);
        Frames(1);
    }
    GearGridController* grid = nullptr;
    int moves = 0, solved = 0;
    Subscription moved_, solved_;
};

TEST_F(GearGridTest, PushesMoveIntoFreeFieldsInRangeAndNowhereElse) {
    Play("Lvl23");  // n..n / .#.. / ..g. / n.#. / ...n
    // The cases share one grid and run in order, so each starts from the position the earlier ones
    // left. A refused push keeps both the gear's field and the running count. Coordinates are row,
    // then column.
    struct Case {
        int gear;
        MoveDirections dir;
        GridCoordinate to;  // where the gear stands afterwards
        int moves;          // OnGearMoved so far
    } cases[] = {
        {1, MoveDirections::up, {0, 0}, 0},     // off the grid
        {1, MoveDirections::left, {0, 0}, 0},   // off the grid
        {1, MoveDirections::right, {0, 1}, 1},  // free field in range
        {1, MoveDirections::down, {0, 1}, 1},   // a gap
        {2, MoveDirections::right, {0, 3}, 1},  // off the row's end
        {1, MoveDirections::right, {0, 2}, 2},
        {1, MoveDirections::right, {0, 2}, 2},  // onto gear 2: occupied
        {3, MoveDirections::up, {1, 2}, 3},     // the gold gear
        {4, MoveDirections::right, {3, 1}, 4},
        {4, MoveDirections::right, {3, 1}, 4},  // into a gap
    };
    for (const Case& c : cases) {
        Gear(c.gear)->OnTryToMove(c.dir);
        EXPECT_EQ(At(c.gear), c.to) << "gear " << c.gear << " pushed " << static_cast<int>(c.dir);
        EXPECT_EQ(moves, c.moves) << "gear " << c.gear;
    }
    // The field left behind holds nothing; the new one holds the gear.
    EXPECT_EQ(grid->FieldAt({0, 0})->CurrentGear(), nullptr);
    EXPECT_EQ(grid->FieldAt({0, 2})->CurrentGear(), Gear(1));
    // The fields have already changed; these frames let the glide finish before the visible
    // position is compared.
    Frames(30);
    auto* helper = grid->FieldAt({0, 2})->GetComponent<GearGridMoveGearToField>();
    // The helper on the destination field holds the offset at which a gear rests there.
    const Vector3 expected = helper->transform()->position() + helper->posRelativeToField;
    EXPECT_LT(Vector3::Distance(Gear(1)->transform()->position(), expected), 1e-4f);
}

TEST_F(GearGridTest, APushDuringAMoveStopsTheEarlierMove) {
    Play("Lvl22");
    Gear(1)->OnTryToMove(MoveDirections::right);
    Frames(3);
    auto* first = grid->FieldAt({0, 1})->GetComponent<GearGridMoveGearToField>();
    // The tween's id is made from the helper of the field the gear heads for, so the moves to (0,
    // 1) and (1, 1) can be told apart.
    ASSERT_TRUE(TweenManager::Get().IsTweening(TweenId(first)));
    Gear(1)->OnTryToMove(MoveDirections::down);  // while it still glides to (0, 1)
    // The second push starts from (0, 1), the field the gear already occupies logically, although
    // it has not arrived there on screen.
    EXPECT_EQ(At(1), (GridCoordinate{1, 1}));
    EXPECT_FALSE(TweenManager::Get().IsTweening(TweenId(first)));
    // From here on the gear heads for (1, 1) only.
    auto* second = grid->FieldAt({1, 1})->GetComponent<GearGridMoveGearToField>();
    const Vector3 target = second->transform()->position() + second->posRelativeToField;
    float last = Vector3::Distance(Gear(1)->transform()->position(), target);
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        const float d = Vector3::Distance(Gear(1)->transform()->position(), target);
        // The distance may not grow from one frame to the next, beyond a rounding margin. An
        // earlier tween still running would pull the gear back towards (0, 1) and break this.
        EXPECT_LE(d, last + 1e-5f) << "frame " << i;
        last = d;
    }
    EXPECT_LT(last, 1e-4f);
}

TEST_F(GearGridTest, SwipesOnAGearPushItThatWay) {
    Play("Lvl22");  // n.. / ... / .n. / ..n
    const Vector2 g1 = Screen(Gear(1)->transform());
    Swipe(g1, {120, 0});
    EXPECT_EQ(At(1), (GridCoordinate{0, 1}));
    Swipe(Screen(Gear(1)->transform()), {0, -120});  // screen down is a row down
    EXPECT_EQ(At(1), (GridCoordinate{1, 1}));
    // A swipe that starts on an empty field pushes nothing, nor does a slow drag.
    const int before = moves;
    // Gear 1 has left (0, 0), so nothing stands under the finger there.
    Swipe(Screen(grid->FieldAt({0, 0})->transform()), {120, 0});
    InputFeed& in = Input::Get().feed();
    const Vector2 g3 = Screen(Gear(3)->transform());
    in.FingerDown(0, g3);
    // The finger rests for 60 frames before it moves the same 120 pixels. The field to the left of
    // gear 3 is free, so only the slowness of the drag keeps the gear in place.
    Frames(60);
    in.FingerMove(0, g3 + Vector2{-120, 0});
    Frames(1);
    in.FingerUp(0);
    Frames(1);
    EXPECT_EQ(moves, before);
}

TEST_F(GearGridTest, TheLastPushSolvesTheGridAndStopsTheGears) {
    Play("Lvl22");
    // The solver's own pushes, from the scene.
    auto* checker = ObjectAt("Grid")->GetComponent<GearGridSolveCheckerBasedOnNeighbours>();
    // The solver combines the checker's rules with the grid's current state.
    auto result = riddles::Solve(checker->Rules(), grid->State());
    ASSERT_TRUE(result.solved());
    for (size_t i = 0; i < result.moves.size(); ++i) {
        EXPECT_EQ(solved, 0) << "before push " << i;
        const auto& m = result.moves[i];
        // A solver move names a field, not a gear, so the gear is looked up where it stands now;
        // this works without waiting because fields change at once. The cast needs both direction
        // enums to number the directions alike.
        grid->FieldAt(GridCoordinate::From(m.gear))
            ->CurrentGear()
            ->OnTryToMove(static_cast<MoveDirections>(m.direction));
    }
    EXPECT_EQ(solved, 1);
    EXPECT_TRUE(Gear(1)->isDisabled);
    const GridCoordinate before = At(1);
    // Solving disables the gears, so a further push has no effect.
    Gear(1)->OnTryToMove(MoveDirections::down);
    EXPECT_EQ(At(1), before);
    // The gears spin once the delay is over.
    const Quaternion r = Gear(2)->transform()->rotation();
    Frames(60);
    EXPECT_GT(Quaternion::Angle(r, Gear(2)->transform()->rotation()), 1.0f);
}

TEST_F(GearGridTest, APushFromAFieldOutsideTheGridIsRefused) {
    Play("Lvl22");
    // A gear whose field is not the grid's at that place (broken data) is not moved.
    Gear(1)->currentField = grid->FieldAt({1, 1});
    EXPECT_FALSE(grid->MoveGridIfAvailable(Gear(1), MoveDirections::right));
    EXPECT_TRUE(log.contains(
        LogLevel::Error,
        "Gear grid 'Grid': gear 'Gear1' does not stand on a field of the grid; push ignored"));
}

TEST_F(GearGridTest, TheCheckProvesTheGridOrNamesWhatIsWrong) {
    auto proven = ChecksOfChangedLevel("Lvl23", [](Scene&) {});
    ASSERT_EQ(proven.proofs().size(), 1u) << ErrorMessages(proven);
    EXPECT_EQ(proven.proofs()[0].message, "solved in 8 pushes");

    // These lookups work on the scene handed to each change, not on the fixture's grid, which this
    // test never sets.
    auto grid = [](Scene& s) { return s.FindByPath("Grid")->GetComponent<GearGridController>(); };
    auto field = [](Scene& s, const char* name) {
        return s.FindByPath(std::string("Grid/") + name)->GetComponent<GearGridField>();
    };
    auto checker = [](Scene& s) {
        return s.FindByPath("Grid")->GetComponent<GearGridSolveCheckerBasedOnNeighbours>();
    };
    // The unsolvable case asks four neighbours of each normal gear. The topmost and bottommost
    // gears each lack one, and only one gear is gold, so some normal gear always falls short.
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        const char* error;
    } cases[] = {
        {"position",
         [&](Scene& s) {
             // The message names both places: the field's slot in the grid's rows, (0, 1), and the
             // position it claims, (0, 2).
             field(s, "Field_0_1")->fieldPosition = {0, 2};
         },
         "field 'Field_0_1' at (0, 1) says it is at (0, 2)"},
        {"empty", [&](Scene& s) { grid(s)->gearFields.clear(); }, "the grid has no fields"},
        {"no gears",
         [&](Scene& s) {
             // Entries without a field are skipped.
             for (auto& row : grid(s)->gearFields)
                 for (auto& f : row.gearRow)
                     if (f.get()) f.get()->currentGear.reset();
         },
         "no field holds a gear"},
        {"twice",
         [&](Scene& s) { field(s, "Field_0_1")->currentGear = field(s, "Field_0_0")->currentGear; },
         "gear 'Gear1' stands on (0, 0) and (0, 1)"},
        {"unsolvable", [&](Scene& s) { checker(s)->minNeighboursRequiredForNormalGear = 4; },
         "the grid cannot be solved: no solution"},
        {"solved",
         [&](Scene& s) {
             // Both thresholds drop to zero so that neither kind of gear needs a neighbour and the
             // starting position already counts as solved.
             checker(s)->minNeighboursRequiredForNormalGear = 0;
             checker(s)->minNeighboursRequiredForGoldGear = 0;
         },
         "the grid is solved before any push"},
    };
    for (const Case& c : cases) {
        auto r = ChecksOfChangedLevel("Lvl23", c.change);
        EXPECT_NE(ErrorMessages(r).find(c.error), std::string::npos)
            << c.what << ": " << ErrorMessages(r);
        EXPECT_TRUE(r.proofs().empty()) << c.what;
    }
}

}  // namespace
}  // namespace pw
