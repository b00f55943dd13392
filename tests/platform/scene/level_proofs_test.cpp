// A level counts as proven by a data check's solver or by its solve replay, and only when
// its solved event reaches the completion relay.
#include "platform/scene/level_proofs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/events/event_relay.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_checks.h"
#include "platform/scene/scene_loader.h"
#include "support/engine_fixture.h"

namespace pw {

// A riddle whose data check proves it when told to.
class ProofProbe : public Component {
public:
    // Set from the scene text, so each case decides whether the data check proves the level.
    bool provable = false;
    // No scene here wires this event; the completion call comes from the Chain object's relay
    // instead.
    SceneEvent<> OnSolved;
    static void Declare(TypeBuilder<ProofProbe>& t) {
        t.field("provable", &ProofProbe::provable)
            .event("OnSolved", &ProofProbe::OnSolved)
            .check([](const ProofProbe& p, CheckReport& r) {
                // The text returns in the proof's how, prefixed with the object and the component
                // type: "solver: Riddle: ProofProbe: 3 moves".
                if (p.provable) r.Proven("3 moves");
            });
    }
};
// Registration lets the scene text below name ProofProbe as a component type.
PW_REGISTER_COMPONENT(ProofProbe)

namespace {

// One variant of the level with its expected outcome. An empty how means no proof was found, and
// the order of errors matters because they are compared element by element.
struct Case {
    const char* what;
    bool provable;
    bool wired;
    const char* replay;  // text of replays/Lvl8.solve.json, or nullptr
    std::string how;
    std::vector<std::string> errors;
};

class LevelProofs : public EngineTest {};

TEST_F(LevelProofs, SolverOrReplayAndTheCompletionCall) {
    const std::string dir = (dataDir() / "replays").string();
    const std::string replay = dir + "/Lvl8.solve.json";
    // Expected only when there is neither a solver proof nor a replay file. A replay that exists
    // but is broken or belongs to another scene gives its own error in place of this one.
    const std::string notProven =
        "level Lvl8 is not proven: no data check proved it solvable "
        "and there is no solve replay " +
        replay;
    // Completion is judged apart from the proof: a level can have a how and still carry this
    // error, and it can carry both errors at once.
    const std::string neverCompletes =
        "level Lvl8 never completes: no scene event calls EventRelay.Invoke";
    const char* good = R"({"scene": "Lvl8", "events": [{"frame": 1, "type": "back"}]})";
    // The case "proven but never completes" also supplies a good replay, yet its how names the
    // solver: when both are there, the solver is the one reported.
    const Case cases[] = {
        {"solver", true, true, nullptr, "solver: Riddle: ProofProbe: 3 moves", {}},
        {"replay", false, true, good, "replay: " + replay, {}},
        {"neither", false, true, nullptr, "", {notProven}},
        {"proven but never completes",
         true,
         false,
         good,
         "solver: Riddle: ProofProbe: 3 moves",
         {neverCompletes}},
        {"nothing at all", false, false, nullptr, "", {notProven, neverCompletes}},
        {"a replay of another level",
         false,
         true,
         R"({"scene": "Lvl9", "events": []})",
         "",
         {"solve replay " + replay + " is for scene 'Lvl9'"}},
        {"a broken replay",
         false,
         true,
         R"({"events": [{"frame": 1, "type": "jump"}]})",
         "",
         {"solve replay: " + replay + ": /events/0/type: unknown event type 'jump'"}},
    };
    // The completion call is recognised by component type and operation name, which together form
    // the "EventRelay.Invoke" of the error text.
    LevelProofRules rules;
    rules.replaysDir = dir;
    rules.completionType = "EventRelay";
    rules.completionOperation = "Invoke";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the folder keeps one case's replay from proving the next: "neither" comes right
        // after "replay" and must find no file.
        std::filesystem::remove_all(dir);
        if (c.replay) {
            std::filesystem::create_directories(dir);
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before ProveLevel reads it.
            std::ofstream(replay) << c.replay;
        }
        // The call sits in a relay's event, not on the riddle: any event of the scene counts.
        const std::string call =
            c.wired
                ? R"([{"target": {"ref": "Relay", "component": "EventRelay"}, "call": "Invoke"}])"
                : "[]";
        const std::string text =
            R"({"name": "Lvl8", "objects": [
                 {"name": "Relay", "components": [{"type": "EventRelay"}]},
                 {"name": "Chain", "components": [{"type": "EventRelay", "OnInvoke": )" +
            call + R"(}]},
                 {"name": "Riddle", "components": [{"type": "ProofProbe", "provable": )" +
            (c.provable ? std::string("true") : std::string("false")) + R"(}]}]})";
        SceneLoadResult r = SceneLoader::FromText("scenes/Lvl8.json", text, 1);
        // The scene is dereferenced next, so a failed load has to end the test here.
        ASSERT_TRUE(r.scene && r.errors.empty());
        // The component checks run first because their report is where ProveLevel finds a solver's
        // proof.
        const LevelProof proof = ProveLevel(*r.scene, RunComponentChecks(*r.scene), rules);
        EXPECT_EQ(proof.how, c.how);
        EXPECT_THAT(proof.errors, ::testing::ElementsAreArray(c.errors));
    }
}

}  // namespace
}  // namespace pw
