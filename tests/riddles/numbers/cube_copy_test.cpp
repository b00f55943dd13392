// The cube expression level's fly-in: every new result sends a copy of the spark to the goal
// plate, and the copy is gone once its move has ended.
#include "completion/copy_object_controller.h"
#include "motion/tweening_single_events.h"
#include "riddles/numbers/cube_compute.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class CubeCopyFlight : public ShippedGameTest {
protected:
    // A copy keeps the name "Spark", so the count is 1 at rest and 2 during a flight. An object
    // whose destruction has been requested is left out even if the engine still lists it.
    int Sparks() {
        int n = 0;
        engine.ForEachObject([&](GameObject* o) {
            if (o->name == "Spark" && !o->destroyRequested()) ++n;
        });
        return n;
    }
};

TEST_F(CubeCopyFlight, ANewResultFliesACopyToTheGoalAndTheCopyIsDestroyedWhenItArrives) {
    PlayScene("Lvl43", 10);
    auto* manager = engine.FindObjectOfType<CubeComputeManager>();
    ASSERT_NE(manager, nullptr);
    GameObject* spark = ObjectAt("Riddle/Spark");
    ASSERT_NE(spark, nullptr);
    const Vector3 home = spark->transform()->position();
    const Vector3 goal = ObjectAt("Goal")->transform()->position();
    ObjectAt("Riddle/Slot0")->GetComponent<CubeComputeAction>()->AddNumberToManager(4);
    ASSERT_EQ(manager->result, "4");
    // No frame has run since the number was added, so the copy must already exist when
    // AddNumberToManager returns.
    ASSERT_EQ(Sparks(), 2);
    GameObject* copy = nullptr;
    engine.ForEachObject([&](GameObject* o) {
        if (o->name == "Spark" && o != spark) copy = o;
    });
    ASSERT_NE(copy, nullptr);
    // The raw pointer must not be used once the copy is destroyed; the handle then reads as null,
    // which is what the later checks rely on.
    Handle<GameObject> flying(copy);
    Frames(20);  // a third of a second: on its way, nearer the goal
    ASSERT_TRUE(flying.get());
    EXPECT_LT(Vector3::Distance(copy->transform()->position(), goal),
              Vector3::Distance(home, goal) - 0.3f);
    Frames(40);
    EXPECT_FALSE(flying.get()) << "the copy outlived its move";
    EXPECT_EQ(Sparks(), 1);
    EXPECT_EQ(spark->transform()->position(), home);
}

TEST_F(CubeCopyFlight, ACopyWithoutAMoveIsRemovedAtOnce) {
    PlayScene("Lvl43", 10);
    auto* manager = engine.FindObjectOfType<CubeComputeManager>();
    GameObject* spark = ObjectAt("Riddle/Spark");
    // The move is taken off the original before copying, so the copy is made without one. The
    // frame that follows lets the destruction take effect first.
    Object::Destroy(spark->GetComponent<TweeningMoveRelativeToObjectEvent>());
    Frames(1);
    manager->CopyObjectPlay();
    Frames(1);
    EXPECT_EQ(Sparks(), 1);
    EXPECT_TRUE(
        log.contains(LogLevel::Warning, "The copy of 'Spark' has no move to play; it is removed"));
    // With no CopyObject set the call must only warn, naming the manager's own object.
    manager->CopyObject = nullptr;
    manager->CopyObjectPlay();
    EXPECT_TRUE(
        log.contains(LogLevel::Warning, "CubeComputeManager on 'Riddle' has no CopyObject"));
}

}  // namespace
}  // namespace pw
