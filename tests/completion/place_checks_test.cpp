// The data checks of places and slots on broken copies of shipped levels.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "completion/place_checks.h"
#include "completion/slot.h"
#include "completion/target_place.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_checks.h"
#include "support/engine_fixture.h"
#include "support/scene_edit.h"

namespace pw {
namespace {

// One row of the table test below. The edits go onto a copy of the named shipped scene, and the
// errors are whole messages that begin with the object's path and the component's type. Their
// order does not matter, but a missing or an extra one fails the row.
struct BrokenLevel {
    const char* what;
    const char* scene;
    std::vector<SceneEdit> edits;
    std::vector<std::string> errors;  // exactly these
};

class PlaceChecks : public EngineTest {
protected:
    // Set in the constructor, so the root is in place before a test body asks for a shipped scene.
    PlaceChecks() { Resources::SetRoot(PW_SOURCE_DIR "/assets"); }
};

// Replacement snap data for the sphere in Lvl4. Its one entry aligns with SlotCube, and its event
// passes SlotCube to SlotAddItem, so after the edit this list never offers the sphere to its own
// slot, SlotSphere.
const char* kSphereSnapsOnlyToCube = R"([{"objectToAlignWith": {"ref": "Slots/SlotCube"},
  "offset": [0, 0, -1], "OnSnapEvent": [{"target": {"ref": "Items/Sphere", "component":
  "SlotTarget"}, "call": "SlotAddItem", "arg": {"ref": "Slots/SlotCube", "component": "Slot"}}]}])";

// The baseline for the table test: the unedited levels must give no errors at all, so what a
// broken copy reports comes from its edit. Lvl4, Lvl6 and Lvl7, the levels broken below, are all
// in this list.
TEST_F(PlaceChecks, ShippedLevelsPass) {
    for (const char* scene : {"Lvl4", "Lvl5", "Lvl6", "Lvl7"}) {
        SCOPED_TRACE(scene);
        EXPECT_THAT(ComponentCheckErrors(scene, EditedShippedScene(scene, {})),
                    ::testing::IsEmpty());
    }
}

TEST_F(PlaceChecks, BrokenCopiesOfShippedLevels) {
    // The start shared by the two Lvl7 rows, which break the same lock at different points.
    const std::string lock = "Chest/Lock: TargetPlace: ";
    // Each edit names an object path, a component, a field and the new value as JSON text. The
    // first two rows differ on purpose: one removes the place from the key's snap list, the other
    // keeps the list but cuts the event that calls the snap, and each has its own message. One
    // edit can upset several checks. Giving SlotCube the sphere as its object yields a clash in
    // the set and an unreachable place, and emptying the group's slots yields one error for the
    // group and one for each of the three slots.
    const BrokenLevel cases[] = {
        {"the key snaps onto no place",
         "Lvl7",
         {{"Keys/GoldKey", "DragTranslateSnapAlignToTargetPlace",
           "dragTranslateSnapAlignToTargetPlaceData", "[]"}},
         {lock + "no piece can reach it: 'Keys/GoldKey' has no "
                 "DragTranslateSnapAlignToTargetPlace listing this place, and no event calls "
                 "PlaceOnTarget with it"}},
        {"the drag's end does not snap",
         "Lvl7",
         {{"Keys/GoldKey", "DragTranslate3D", "OnDragEndEvent", "[]"}},
         {lock + "the snap of 'Keys/GoldKey' onto this place is never called (no event calls "
                 "SnapIfInRange)"}},
        {"the place has no object of its own",
         "Lvl6",
         {{"Front", "TargetPlace", "targetTransform", ""}},
         {"Front: TargetPlace: has no targetTransform: no object can be placed correctly"}},
        {"the slot no longer places its item",
         "Lvl4",
         {{"Slots/SlotSphere", "Slot", "OnTargetItemAdd", "[]"}},
         {"Slots/SlotSphere: TargetPlace: no piece can reach it: 'Items/Sphere' has no "
          "DragTranslateSnapAlignToTargetPlace listing this place, and no event calls "
          "PlaceOnTarget with it"}},
        {"an empty set",
         "Lvl4",
         {{"Slots", "TargetPlaces", "targetPlaces", "[]"}},
         {"Slots: TargetPlaces: has no target places: onAllCorrectPlaced could never be "
          "raised"}},
        {"a place listed twice",
         "Lvl4",
         {{"Slots", "TargetPlaces", "targetPlaces",
           R"([{"ref": "Slots/SlotSphere", "component": "TargetPlace"},
               {"ref": "Slots/SlotCube", "component": "TargetPlace"},
               {"ref": "Slots/SlotSphere", "component": "TargetPlace"}])"}},
         {"Slots: TargetPlaces: lists 'Slots/SlotSphere' twice: its one object would count "
          "twice"}},
        {"two places need one object",
         "Lvl4",
         {{"Slots/SlotCube", "TargetPlace", "targetTransform", R"({"ref": "Items/Sphere"})"}},
         {"Slots: TargetPlaces: places 'Slots/SlotSphere' and 'Slots/SlotCube' both need "
          "'Items/Sphere', which can lie on only one of them",
          "Slots/SlotCube: TargetPlace: no piece can reach it: 'Items/Sphere' has no "
          "DragTranslateSnapAlignToTargetPlace listing this place, and no event calls "
          "PlaceOnTarget with it"}},
        {"a count that starts full",
         "Lvl4",
         {{"Slots", "TargetPlaces", "correctPlaced", "3"}},
         {"Slots: TargetPlaces: correctPlaced starts at 3: with 3 places the count can never "
          "come to 3"}},
        {"no piece goes into the slot",
         "Lvl4",
         {{"Items/Sphere", "DragTranslateSnapAlignToObjectByRaycast",
           "dragTranslateSnapAlignToObjectData", kSphereSnapsOnlyToCube}},
         {"Slots/SlotSphere: Slot: its target item 'Items/Sphere' can never be put in: no "
          "event calls SlotAddItem on it with this slot"}},
        {"a slot with nothing to close",
         "Lvl4",
         {{"Slots/SlotCube", "BoxCollider", "", ""}},
         {"Slots/SlotCube: Slot: has no BoxCollider on its object: it could not take items "
          "nor close"}},
        {"the group leaves out a slot",
         "Lvl4",
         {{"Slots", "SlotMenager", "slots",
           R"([{"ref": "Slots/SlotSphere", "component": "Slot"},
               {"ref": "Slots/SlotCube", "component": "Slot"}])"}},
         {"Slots/SlotCylinder: Slot: its target item 'Items/Cylinder' belongs to 'Slots', "
          "whose slots do not include this one: taking it out would not reopen it"}},
        {"a group without slots",
         "Lvl4",
         {{"Slots", "SlotMenager", "slots", "[]"}},
         {"Slots: SlotMenager: has no slots: no item could ever be taken out",
          "Slots/SlotSphere: Slot: its target item 'Items/Sphere' belongs to 'Slots', whose "
          "slots do not include this one: taking it out would not reopen it",
          "Slots/SlotCube: Slot: its target item 'Items/Cube' belongs to 'Slots', whose "
          "slots do not include this one: taking it out would not reopen it",
          "Slots/SlotCylinder: Slot: its target item 'Items/Cylinder' belongs to 'Slots', "
          "whose slots do not include this one: taking it out would not reopen it"}},
    };
    for (const BrokenLevel& c : cases) {
        // All rows share one expectation, so this text is what tells a failing row from the
        // others.
        SCOPED_TRACE(c.what);
        // The match ignores order, so the checks may visit objects in a different sequence, but it
        // is exact in content: an edit that sets off an unrelated check fails here.
        EXPECT_THAT(ComponentCheckErrors(c.scene, EditedShippedScene(c.scene, c.edits)),
                    ::testing::UnorderedElementsAreArray(c.errors));
    }
}

// A riddle that moves its piece onto the place in its own code.
class CodePlacer : public Component, public PlacesPieces {
public:
    // Both handles are filled in by the test after the component has been added. The overrides
    // below compare against them by address.
    Handle<TargetPlace> place;
    Handle<Slot> slot;
    // Answers for one place only and ignores which piece is asked about, so the question is purely
    // whether this code serves that place.
    bool CanPlace(const TargetPlace& p, const Transform&) const override {
        return &p == place.get();
    }
    bool CanAdd(const Slot& s, const SlotTarget&) const override { return &s == slot.get(); }
};

// The same scene is checked twice, and the added CodePlacer is the one difference. The errors of
// the first pass can therefore vanish only because of what it answers in CanPlace and CanAdd.
TEST_F(PlaceChecks, PiecesPlacedByCodeCountAsReachable) {
    GameObject* piece = GameObject::Create("Piece");
    auto* item = piece->AddComponent<SlotTarget>();
    GameObject* hole = GameObject::Create("Hole");
    // Without a collider the slot would be reported for that as well, as in the table row about a
    // slot with nothing to close, and the first expectation would see a third error.
    hole->AddComponent<BoxCollider>();
    auto* place = hole->AddComponent<TargetPlace>();
    // Place and slot want the same piece, one by its transform and one by its SlotTarget. Leaving
    // either unset would test a different fault from reachability.
    place->targetTransform = piece->transform();
    auto* slot = hole->AddComponent<Slot>();
    slot->targetItem = item;
    // Runs the checks afresh on each call, so the second use sees the placer. Here the object and
    // message are joined without the component's type, unlike the strings in the table.
    auto errors = [&] {
        std::vector<std::string> out;
        // The report is kept in a local so that the errors walked by the loop stay alive until it
        // ends.
        const CheckReport report = RunComponentChecks(*scene);
        for (auto& e : report.errors()) out.push_back(e.object + ": " + e.message);
        return out;
    };
    // Hole carries both a place and a slot, so it is named twice: once for the place no piece
    // reaches and once for the slot its item never enters.
    EXPECT_THAT(errors(),
                ::testing::UnorderedElementsAre(
                    ::testing::StartsWith("Hole: no piece can reach it"),
                    ::testing::StartsWith("Hole: its target item 'Piece' can never be put in")));
    // The placer sits on an object of its own, so the checks have to look through the scene and
    // not just at the piece or the hole.
    auto* placer = GameObject::Create("Riddle")->AddComponent<CodePlacer>();
    placer->place = place;
    placer->slot = slot;
    EXPECT_THAT(errors(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace pw
