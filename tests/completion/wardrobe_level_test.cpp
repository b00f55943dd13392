// The shipped wardrobe level: the key goes into the tray, only then does the lock take a tap,
// and the middle door follows its curved path and reports its last waypoint once.
#include "completion/equipment_mechanic.h"
#include "completion/garderobe_menager.h"
#include "platform/input/replay_player.h"
#include "support/scene_edit.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

// Plays the shipped wardrobe level through replay files or direct calls and watches where the
// middle door goes. SetUp counts waypoint events in arrived and keeps the door's position before
// any input, so a test can tell a door that stayed from one that arrived once or twice. Play
// leaves its replay attached, which lets a test go on with player.Run from the same moment. The
// last test instead edits the level's path data and reads the errors of the component checks.
class WardrobeLevel : public ShippedGameTest {
protected:
    void SetUp() override {
        PlayScene("Lvl91", 5);
        wardrobe = engine.FindObjectOfType<GarderobeMenager>();
        ASSERT_NE(wardrobe, nullptr);
        wardrobe->onWaypointIndexEvent.AddListener([this] { ++arrived; });
        door = ObjectAt("Wardrobe/MiddleDoor")->transform();
        start = door->position();
    }
    void Play(const std::string& file, int frames) {
        // A failed ASSERT leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(player.LoadFile(PW_SOURCE_DIR "/replays/" + file));
        player.Attach(engine);
        player.Run(1.0f / 60.0f, frames);
        ASSERT_FALSE(player.failed());
    }
    GarderobeMenager* wardrobe = nullptr;
    Transform* door = nullptr;
    Vector3 start;
    ReplayPlayer player;
    int arrived = 0;
};

TEST_F(WardrobeLevel, TheKeyOpensTheDoorWhichSwingsOutOnItsCurveAndArrivesOnce) {
    ASSERT_EQ(wardrobe->path.size(), 6u);
    // The door ends at index 3 and not at the last element, 5.
    const Vector3 end = wardrobe->path[3];
    Play("Lvl91.solve.json", 100 + 30 + 12 + 36);  // half way along the door's path
    const Vector3 mid = door->position();
    EXPECT_EQ(arrived, 0);
    // A straight slide would keep z between start and end; the curve swings out first.
    EXPECT_GT(mid.x, start.x + 0.1f);
    EXPECT_LT(mid.z, end.z + 0.05f);
    // Still short of the end in x, so the sample was taken while the door was moving.
    EXPECT_LT(mid.x, end.x - 0.1f);
    // Over six more seconds: enough to finish the path and to show a second arrival if there were
    // one.
    player.Run(1.0f / 60.0f, 400);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(Vector3::Distance(door->position(), end), 0, 1e-3);
    EXPECT_NEAR(ObjectAt("Key")->transform()->localScale().x, 0, 1e-4);
    EXPECT_TRUE(ObjectAt("Key")->GetComponent<EquipmentMechanic>()->isLocked);
}

TEST_F(WardrobeLevel, TheLockTakesNoTapWithoutTheKeyAndTheKeyAloneOpensNothing) {
    Play("Lvl91.wrong.json", 600);
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(door->position(), start);
}

TEST_F(WardrobeLevel, ASecondMoveStopsTheFirstAndTheDoorArrivesOnce) {
    // Called directly, so neither key nor lock plays a part. If the first move were left running
    // beside the second, arrived would reach 2.
    wardrobe->MoveOnPath();
    Frames(30);
    wardrobe->MoveOnPath();
    Frames(200);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(Vector3::Distance(door->position(), wardrobe->path[3]), 0, 1e-3);
}

TEST_F(WardrobeLevel, APathWithoutPointsOrWithAMissingControlPointIsAnError) {
    struct Case {
        const char* json;
        const char* error;
    };
    // An empty list, then an entry that has Point and A but lacks B.
    const Case cases[] = {
        {"[]", "middleDoorPath is empty"},
        {R"([{"Point": {"ref": "Path/P1"}, "A": {"ref": "Path/A1"}}])",
         "middleDoorPath[0] needs Point, A and B"},
    };
    for (const Case& c : cases) {
        const std::string text = EditedShippedScene(
            "Lvl91", {{"Wardrobe", "GarderobeMenager", "middleDoorPath", c.json}});
        const auto errors = ComponentCheckErrors("Lvl91", text);
        // Only one field of the shipped level was changed, so exactly one error also shows that
        // the rest of the level adds none.
        ASSERT_EQ(errors.size(), 1u) << c.json;
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }
}

}  // namespace
}  // namespace pw
