// The circuit levels' replays are the solver's quarter turns played with a finger: the
// solve replay is the shortest solution, the wrong one turns a different tile last.
#include <gtest/gtest.h>

#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "riddles/circuits/electric_circuit.h"
#include "riddles/circuits/taxi_circuit.h"
#include "riddles/kit/solver.h"
#include "riddles/support/level_replay.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

class CircuitsReplays : public EngineTest {
protected:
    CircuitsReplays() { Resources::SetRoot(PW_SOURCE_DIR "/assets"); }
};

// A clockwise quarter turn dragged around the tile, from its top to its right.
void TurnTile(ReplayText& r, int frame, const std::string& path) {
    r.Add(frame, "\"type\": \"drag\", \"from\": " + ObjectPoint(path, 0, 45) +
                     ", \"to\": " + ObjectPoint(path, 45, 0) + ", \"frames\": 12");
}

// Solve and wrong replays for a family whose moves are "turn tile i a quarter".
template <class Rules>
void WriteTurnReplays(const std::string& level, const Rules& rules,
                      const typename Rules::State& start,
                      const std::function<std::string(int)>& pathOf) {
    auto result = riddles::Solve(rules, start);
    ASSERT_TRUE(result.solved()) << level;
    auto play = [&](const std::vector<int>& moves) {
        ReplayText r(level);
        int frame = 20;
        for (int m : moves) {
            TurnTile(r, frame, pathOf(m));
            frame += 30;
        }
        return r.Text(60);
    };
    ExpectShippedReplay(level + ".solve.json", play(result.moves));
    std::vector<int> wrong(result.moves.begin(), result.moves.end() - 1);
    typename Rules::State s = start;
    for (int m : wrong) s = *rules.Apply(s, m);
    for (int m : rules.LegalMoves(s))
        if (!rules.IsSolved(*rules.Apply(s, m))) {
            wrong.push_back(m);
            break;
        }
    ExpectShippedReplay(level + ".wrong.json", play(wrong));
}

TEST_F(CircuitsReplays, GridLevel) {
    SceneLoadResult loaded = SceneLoader::FromBuild("Lvl24", 0);
    ASSERT_TRUE(loaded.scene && loaded.errors.empty());
    const auto* c = loaded.scene->FindByPath("Circuit")->GetComponent<TaxiCircuit>();
    const riddles::CircuitGrid g = c->Grid();
    WriteTurnReplays("Lvl24", riddles::CircuitGridRules{c->RequiredIndices()}, g, [&](int i) {
        return "Circuit/" +
               c->elementsRows[i / g.cols].rowElements[i % g.cols].get()->gameObject()->name;
    });
}

TEST_F(CircuitsReplays, ChainLevel) {
    SceneLoadResult loaded = SceneLoader::FromBuild("Lvl25", 0);
    ASSERT_TRUE(loaded.scene && loaded.errors.empty());
    const auto* c = loaded.scene->FindByPath("Chain")->GetComponent<ElectricCircuit>();
    WriteTurnReplays("Lvl25", riddles::ChainRules{}, c->Chain(), [&](int i) {
        return "Chain/" + c->electricCircuitElements[i].get()->gameObject()->name;
    });
}

}  // namespace
}  // namespace pw
