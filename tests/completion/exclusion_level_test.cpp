// The shipped exclusion placement level: its solve replay plays the solver's moves, its data
// check proves it, and drops and checks behave as the player meets them.
#include "completion/puzzle_with_exclusion.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_checks.h"
#include "platform/scene/scene_loader.h"
#include "riddles/kit/solver.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class ExclusionLevel : public ShippedGameTest {
protected:
    void SetUp() override {
        PlayScene("Lvl81", 5);
        riddle = engine.FindObjectOfType<PuzzleWithExclusion>();
        ASSERT_NE(riddle, nullptr);
        riddle->OnAllPlacedEvent.AddListener([this] { events += "all "; });
        riddle->OnDisplacedEvent.AddListener([this] { events += "displaced "; });
        riddle->OnNotPlacedEvent.AddListener([this] { events += "not "; });
    }
    PuzzleWithExclusionElement* Element(int i) { return riddle->puzzleElements[size_t(i)].get(); }
    PuzzleWithExclusionTarget* Target(int i) { return riddle->puzzleTargets[size_t(i)].get(); }
    // Drops element `e` at a local position and lets the snap finish.
    void DropAt(int e, Vector3 at) {
        Element(e)->UnplaceFromTarget();
        Element(e)->transform()->SetLocalPosition(at);
        riddle->SnapToTargetIfPossible(Element(e));
        Frames(30);
    }
    Vector3 Pad(int t) { return Target(t)->targetElementPosition; }

    PuzzleWithExclusion* riddle = nullptr;
    std::string events;
};

std::vector<std::string> ErrorsOfEdited(const std::string& from, const std::string& to) {
    std::string text = *Resources::ReadFile("scenes/Lvl81.json");
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    SceneLoadResult r = SceneLoader::FromText("scenes/Lvl81.json", text, 9);
    EXPECT_TRUE(r.scene && r.errors.empty());
    std::vector<std::string> out;
    if (!r.scene) return out;
    const CheckReport report = RunComponentChecks(*r.scene);
    for (auto& e : report.errors()) out.push_back(e.component + ": " + e.message);
    if (report.proofs().size() == 1) out.push_back("proven");
    return out;
}

TEST_F(ExclusionLevel, TheSolveReplayPlaysTheSolversMovesAndTheCheckProvesIt) {
    const auto result = riddles::Solve(riddle->Rules(), riddle->State());
    ASSERT_TRUE(result.solved());
    auto drag = [&](const ExclusionMove& m, riddles::ReplayScript& script) {
        const std::string element = "Board/" + Element(m.element)->gameObject()->name;
        script.Drag({element}, {"Board/" + Target(m.target)->gameObject()->name});
    };
    EXPECT_EQ(*Resources::ReadFile("../replays/Lvl81.solve.json"),
              riddles::SolutionToScript(result.moves, drag).ToJson("Lvl81"));

    EXPECT_EQ(ErrorsOfEdited("\"maxSnapDistance\"", "\"maxSnapDistance\""),
              std::vector<std::string>{"proven"});
}

TEST_F(ExclusionLevel, BadDataIsACheckError) {
    // A whole list field as it is written in the shipped scene.
    auto listOf = [](const std::string& field) {
        const std::string text = *Resources::ReadFile("scenes/Lvl81.json");
        const size_t at = text.find("\"" + field + "\": [");
        return text.substr(at, text.find(']', at) - at + 1);
    };
    struct Case {
        std::string from, to, error;
    } cases[] = {
        // No elements would count as all placed at once.
        {listOf("puzzleElements"), "\"puzzleElements\": []",
         "PuzzleWithExclusion: puzzleElements is empty"},
        {listOf("puzzleTargets"), "\"puzzleTargets\": []",
         "PuzzleWithExclusion: puzzleTargets is empty"},
        {"\"maxSnapDistance\": 1", "\"maxSnapDistance\": -1",
         "PuzzleWithExclusion: maxSnapDistance is negative"},
    };
    for (const Case& c : cases) {
        const auto errors = ErrorsOfEdited(c.from, c.to);
        EXPECT_NE(std::find(errors.begin(), errors.end(), c.error), errors.end())
            << c.error << "\n"
            << ::testing::PrintToString(errors);
    }
}

TEST_F(ExclusionLevel, DropsSnapOnlyToTheNearestFreeTargetThatAllowsThem) {
    const int blue = 0, red = 1, green = 2, left = 0, middle = 1, right = 2;
    // Halfway between the left and middle pads: the left one, listed first.
    DropAt(red, (Pad(left) + Pad(middle)) * 0.5f);
    EXPECT_EQ(Element(red)->placedOnTarget.get(), Target(left));
    EXPECT_EQ(Element(red)->transform()->localPosition(), Pad(left));
    // Nearest to the taken left pad: nothing, though the middle pad is in range too.
    const Vector3 nearLeft = Pad(left) * 0.55f + Pad(middle) * 0.45f;
    DropAt(blue, nearLeft);
    EXPECT_EQ(Element(blue)->placedOnTarget.get(), nullptr);
    EXPECT_EQ(Element(blue)->transform()->localPosition(), nearLeft);
    // Green beside Red is refused; Blue beside Red is taken.
    DropAt(green, Pad(middle));
    EXPECT_EQ(Element(green)->placedOnTarget.get(), nullptr);
    DropAt(blue, Pad(middle));
    EXPECT_EQ(Target(middle)->placedElement.get(), Element(blue));
    // Too far from every pad: stays free where it lies.
    DropAt(green, {0, 3, 0});
    EXPECT_EQ(Element(green)->placedOnTarget.get(), nullptr);
    DropAt(green, Pad(right));
    EXPECT_EQ(Element(green)->placedOnTarget.get(), Target(right));
}

TEST_F(ExclusionLevel, ChecksRaiseAllPlacedThenDisplacedThenAllPlacedAgain) {
    riddle->CheckIfAllPlaced();
    DropAt(1, Pad(0));
    DropAt(0, Pad(1));
    DropAt(2, Pad(2));
    riddle->CheckIfAllPlaced();
    Element(2)->UnplaceFromTarget();
    EXPECT_EQ(Target(2)->placedElement.get(), nullptr);
    riddle->CheckIfAllPlaced();
    riddle->CheckIfAllPlaced();
    DropAt(2, Pad(2));
    riddle->CheckIfAllPlaced();
    EXPECT_EQ(events, "not all displaced not all ");
}

}  // namespace
}  // namespace pw
