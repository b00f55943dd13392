// The Hanoi and gear levels' replays are the solver's moves played with a finger: the
// solve replay is the shortest solution, the wrong one stops a move short of it.
#include <gtest/gtest.h>

#include <map>

#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "riddles/hanoi_gears/gear_grid_solve_checker.h"
#include "riddles/hanoi_gears/hanoi_tower.h"
#include "riddles/kit/solver.h"
#include "riddles/support/level_replay.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

// Solves each shipped Hanoi and gear level from its scene data and turns the moves into finger
// gestures at fixed frames. Each level yields two scripts, which are held against its shipped
// solve and wrong replays. The scenes are loaded but not played, so both writers follow the
// position themselves, move by move, to know which ring or gear the next gesture must grab. The
// resource root is set in the constructor, before a test loads a scene.
class HanoiGearsReplays : public EngineTest {
protected:
    HanoiGearsReplays() { Resources::SetRoot(PW_SOURCE_DIR "/assets"); }
};

// Lift the top ring of a wire above it, carry it over another wire, let go.
void CarryRing(ReplayText& r, int frame, int ring, const std::string& from, const std::string& to) {
    // The ring goes up above its own wire first and sideways only then. The four events lie two
    // frames apart and the whole gesture spans six frames.
    r.Add(frame, "\"type\": \"down\", \"at\": " + ObjectPoint("Ring" + std::to_string(ring)));
    r.Add(frame + 2, "\"type\": \"move\", \"at\": " + ObjectPoint("Tower/" + from + "/Top", 0, 40));
    r.Add(frame + 4, "\"type\": \"move\", \"at\": " + ObjectPoint("Tower/" + to + "/Top", 0, 40));
    r.Add(frame + 6, "\"type\": \"up\"");
}

void HanoiReplays(const std::string& level) {
    SceneLoadResult loaded = SceneLoader::FromBuild(level, 0);
    ASSERT_TRUE(loaded.scene && loaded.errors.empty()) << level;
    const HanoiTower* tower = loaded.scene->FindByPath("Tower")->GetComponent<HanoiTower>();
    std::vector<std::string> wires;
    // Names are kept in the order of hanoiWires, because the solver's moves refer to wires by that
    // index.
    for (auto& w : tower->hanoiWires) wires.push_back(w.hanoiWire.get()->gameObject()->name);
    const riddles::HanoiRules rules = tower->Rules();
    auto result = riddles::Solve(rules, tower->State());
    ASSERT_TRUE(result.solved()) << level;

    auto play = [&](const std::vector<riddles::HanoiMove>& moves, ReplayText& r) {
        // A copy of the state is advanced with each move; without it the top ring would be read
        // from the starting position every time.
        riddles::HanoiState s = tower->State();
        int frame = 20;
        for (const auto& m : moves) {
            CarryRing(r, frame, riddles::HanoiTopRing(s.wires[m.from]), wires[m.from], wires[m.to]);
            if (auto next = rules.Apply(s, m)) s = *next;
            // Gestures start at frames 20, 65, 110 and so on, which leaves 39 frames after each
            // release for the ring to settle.
            frame += 45;
        }
    };
    ReplayText solve(level);
    play(result.moves, solve);
    ExpectShippedReplay(level + ".solve.json", solve.Text(60));

    // Wrong: the last ring carried to the other free wire instead of the target.
    std::vector<riddles::HanoiMove> wrong = result.moves;
    riddles::HanoiMove& last = wrong.back();
    // The wire indices 0, 1 and 2 add up to 3, so subtracting the two in use gives the third: from
    // 0 to 2 becomes from 0 to 1. This holds only for three wires.
    last.to = 3 - last.from - last.to;
    ReplayText w(level);
    play(wrong, w);
    ExpectShippedReplay(level + ".wrong.json", w.Text(60));
}

TEST_F(HanoiGearsReplays, HanoiLevels) {
    HanoiReplays("Lvl20");
    HanoiReplays("Lvl21");
}

void GearReplays(const std::string& level) {
    SceneLoadResult loaded = SceneLoader::FromBuild(level, 0);
    ASSERT_TRUE(loaded.scene && loaded.errors.empty()) << level;
    GameObject* gridObject = loaded.scene->FindByPath("Grid");
    const auto* grid = gridObject->GetComponent<GearGridController>();
    const auto rules = gridObject->GetComponent<GearGridSolveCheckerBasedOnNeighbours>()->Rules();
    auto result = riddles::Solve(rules, grid->State());
    ASSERT_TRUE(result.solved()) << level;

    auto play = [&](const std::vector<riddles::GearPush>& moves, ReplayText& r) {
        // Which gear stands where, followed through the pushes.
        std::map<std::pair<int, int>, std::string> gears;
        for (int row = 0; row < static_cast<int>(grid->gearFields.size()); ++row)
            for (int col = 0; col < static_cast<int>(grid->gearFields[row].gearRow.size()); ++col)
                if (const GearGridField* f = grid->FieldAt({row, col}); f && f->CurrentGear())
                    gears[{row, col}] = f->CurrentGear()->gameObject()->name;
        // Indexed by the push direction: up, right, down, left. A positive y offset points up the
        // screen.
        static constexpr int kDx[] = {0, 120, 0, -120}, kDy[] = {120, 0, -120, 0};
        int frame = 20;
        for (const auto& m : moves) {
            const int d = static_cast<int>(m.direction);
            const std::string gear = gears[{m.gear.row, m.gear.col}];
            r.Add(frame, "\"type\": \"swipe\", \"from\": " + ObjectPoint("Gears/" + gear) +
                             ", \"to\": " + ObjectPoint("Gears/" + gear, kDx[d], kDy[d]) +
                             ", \"frames\": 6");
            // The gear's name moves to its new field, so a later push from there finds it: after a
            // push right from (0, 0) the name is stored under (0, 1).
            const riddles::GridPos to = riddles::GearTarget(m.gear, d);
            gears.erase({m.gear.row, m.gear.col});
            gears[{to.row, to.col}] = gear;
            frame += 30;
        }
    };
    ReplayText solve(level);
    play(result.moves, solve);
    ExpectShippedReplay(level + ".solve.json", solve.Text(60));

    // Wrong: the last push replaced by the first other push that leaves the grid unsolved.
    riddles::GearGridState s = grid->State();
    std::vector<riddles::GearPush> wrong(result.moves.begin(), result.moves.end() - 1);
    // Replays all but the last push on the state, so the replacement is chosen from the position
    // just before the solution. Each of these pushes is legal there, so Apply has a result to
    // dereference.
    for (const auto& m : wrong) s = *rules.Apply(s, m);
    // If every legal push solved the grid, nothing would be added and the script would end one
    // push early.
    for (const auto& m : rules.LegalMoves(s))
        if (!rules.IsSolved(*rules.Apply(s, m))) {
            wrong.push_back(m);
            break;
        }
    ReplayText w(level);
    play(wrong, w);
    ExpectShippedReplay(level + ".wrong.json", w.Text(60));
}

TEST_F(HanoiGearsReplays, GearLevels) {
    GearReplays("Lvl22");
    GearReplays("Lvl23");
}

}  // namespace
}  // namespace pw
