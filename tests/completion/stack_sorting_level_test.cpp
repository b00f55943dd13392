// The shipped stack sorting level: its solve replay plays the solver's moves, and the lift
// and drop rules as a player meets them in it.
#include "completion/same_object.h"
#include "completion/same_object_overlap_manager.h"
#include "completion/same_object_overlap_place.h"
#include "input/drag_translate_base.h"
#include "platform/physics/collider.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_checks.h"
#include "platform/scene/scene_loader.h"
#include "riddles/kit/solver.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class StackSortingLevel : public ShippedGameTest {
protected:
    void SetUp() override {
        PlayScene("Lvl80", 5);
        manager = engine.FindObjectOfType<SameObjectOverlapManager>();
        ASSERT_NE(manager, nullptr);
        manager->OnSameObjectPlacedWin.AddListener([this] { ++wins; });
    }
    SameObjectOverlapPlace* Place(int i) {
        return manager->objectPlaces[static_cast<size_t>(i)].get();
    }
    SameObject* Top(int i) { return Place(i)->objects.back().get(); }
    // Lifts the top of place `from` and lets go with it at world x `x`; waits for the drop.
    SameObject* LiftAndDropAt(int from, float x) {
        SameObject* o = Top(from);
        o->PlacePickUp();
        Frames(20);
        Vector3 at = o->transform()->position();
        o->transform()->SetPosition({x, at.y, at.z});
        manager->AddAddingObjectToPlace();
        Frames(60);
        return o;
    }
    float XOf(int i) { return Place(i)->transform()->position().x; }

    SameObjectOverlapManager* manager = nullptr;
    int wins = 0;
};

// The replay a player would need for the solver's moves: tap the top object, drag it over
// the place it goes to, wait for the drop.
std::string ReplayOfSolution(const SameObjectOverlapManager& m) {
    const auto result = riddles::Solve(m.Rules(), m.State());
    EXPECT_TRUE(result.solved()) << result.message;
    std::vector<std::vector<std::string>> names;
    std::vector<std::string> placeNames;
    for (const auto& h : m.objectPlaces) {
        placeNames.push_back(h.get()->gameObject()->name);
        names.emplace_back();
        for (const auto& o : h.get()->objects) names.back().push_back(o.get()->gameObject()->name);
    }
    const StackSortingRules rules = m.Rules();
    StackSortingState state = m.State();
    auto play = [&](const StackSortingMove& mv, riddles::ReplayScript& script) {
        const auto from = static_cast<size_t>(mv.from);
        const std::string object = names[from].back();
        script.Tap({placeNames[from] + "/" + object});
        // Lifted, it hangs free of the tubes; the drag starts on the board above it.
        script.Drag({object, 0, 150}, {placeNames[static_cast<size_t>(mv.to)], 0, 366}, 20);
        script.Wait(24);
        const auto land = static_cast<size_t>(rules.LandingPlace(state, mv.from, mv.to));
        names[from].pop_back();
        names[land].push_back(object);
        state = *rules.Apply(state, mv);
    };
    return riddles::SolutionToScript(result.moves, play).ToJson("Lvl80");
}

TEST_F(StackSortingLevel, TheSolveReplayPlaysTheSolversMovesAndTheDataCheckProvesIt) {
    const std::string shipped = *Resources::ReadFile("../replays/Lvl80.solve.json");
    EXPECT_EQ(shipped, ReplayOfSolution(*manager));

    SceneLoadResult r =
        SceneLoader::FromText("scenes/Lvl80.json", *Resources::ReadFile("scenes/Lvl80.json"), 8);
    ASSERT_TRUE(r.scene && r.errors.empty());
    const CheckReport report = RunComponentChecks(*r.scene);
    EXPECT_TRUE(report.errors().empty()) << report.errors().front().message;
    ASSERT_EQ(report.proofs().size(), 1u);
    EXPECT_EQ(report.proofs()[0].component, "SameObjectOverlapManager");
}

TEST_F(StackSortingLevel, OneObjectIsLiftedAtATimeAndOnlyTopObjectsCanBeTapped) {
    SameObject* first = Top(0);
    SameObject* below = Place(0)->objects[1].get();
    Frames(1);
    EXPECT_FALSE(below->boxCollider.get()->enabled());
    EXPECT_TRUE(first->boxCollider.get()->enabled());
    first->PlacePickUp();
    Frames(20);
    EXPECT_EQ(manager->addingObjects.get(), first);
    EXPECT_TRUE(first->adding);
    EXPECT_TRUE(first->translate.get()->CanDrag());
    EXPECT_EQ(Place(0)->objects.size(), 2u);
    Top(1)->PlacePickUp();  // a second stack while one is lifted
    Frames(20);
    EXPECT_EQ(manager->addingObjects.get(), first);
    EXPECT_EQ(Place(1)->objects.size(), 3u);
}

TEST_F(StackSortingLevel, ADropCountsForAPlaceUpToTheRangeAndAFullPlaceSendsItBack) {
    manager->placesRange = 0.5f;  // 0.75 + 0.5 is exact in binary
    const struct {
        float dx;
        int lands;
    } cases[] = {{0.5f, 3}, {0.5001f, 0}, {-0.5f, 3}};
    for (const auto& c : cases) {
        // Place 3 (x 2.25) is empty; from place 0 the object goes there or back.
        SameObject* o = LiftAndDropAt(0, XOf(3) + c.dx);
        EXPECT_EQ(o->place.get(), Place(c.lands)) << c.dx;
        EXPECT_EQ(Place(c.lands)->objects.back().get(), o) << c.dx;
        EXPECT_EQ(o->transform()->parent(), Place(c.lands)->transform()) << c.dx;
        EXPECT_EQ(manager->addingObjects.get(), nullptr);
        if (c.lands == 3) LiftAndDropAt(3, XOf(0));  // put it back for the next row
    }
    // Over a full place (place 1 holds three): back onto its own stack.
    SameObject* o = LiftAndDropAt(0, XOf(1));
    EXPECT_EQ(o->place.get(), Place(0));
    EXPECT_EQ(Place(1)->objects.size(), 3u);
    EXPECT_EQ(Place(0)->objects.size(), 3u);
}

TEST_F(StackSortingLevel, ASecondDragEndWhileDroppingIsIgnored) {
    // Still rising over place 3, and already coming down onto it: both times still draggable.
    for (int frames : {10, 30}) {
        SetUp();
        SameObject* o = Top(0);
        o->PlacePickUp();
        Frames(20);
        o->transform()->SetPosition({XOf(3), 1.6f, 0});
        manager->AddAddingObjectToPlace();
        Frames(frames);
        EXPECT_FALSE(o->added);
        EXPECT_TRUE(o->adding);
        // A tube with room has come within range when the player lets go a second time.
        Transform* t = Place(0)->transform();
        t->SetPosition({XOf(3) - 0.25f, t->position().y, t->position().z});
        manager->AddAddingObjectToPlace();
        Frames(80);
        EXPECT_EQ(o->place.get(), Place(3)) << frames;
        ASSERT_EQ(Place(3)->objects.size(), 1u) << frames;
        EXPECT_EQ(Place(3)->objects[0].get(), o);
        EXPECT_TRUE(o->added);
        EXPECT_FALSE(o->adding);
        // The next lift from the tube it lies in takes it again.
        Place(3)->MoveUp();
        EXPECT_EQ(manager->addingObjects.get(), o) << frames;
    }
}

TEST_F(StackSortingLevel, ThePlacesFollowTheRulesMoveForMoveUntilTheWinAndALiftUndoesIt) {
    const StackSortingRules rules = manager->Rules();
    StackSortingState state = manager->State();
    const auto result = riddles::Solve(rules, state);
    ASSERT_TRUE(result.solved());
    int complete = -1;  // where the last move lands
    for (const StackSortingMove& m : result.moves) {
        EXPECT_EQ(wins, 0);
        LiftAndDropAt(m.from, XOf(m.to));
        complete = rules.LandingPlace(state, m.from, m.to);
        state = *rules.Apply(state, m);
        EXPECT_EQ(manager->State(), state) << "after " << m.from << " to " << m.to;
    }
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(manager->tempCount, 3);
    // Lifting the top of a complete place: no longer complete.
    ASSERT_TRUE(Place(complete)->SamePlaced);
    Place(complete)->MoveUp();
    EXPECT_FALSE(Place(complete)->SamePlaced);
    manager->CheckIfObjectSamePlaced();
    EXPECT_EQ(manager->tempCount, 2);
    EXPECT_EQ(wins, 1);
}

}  // namespace
}  // namespace pw
