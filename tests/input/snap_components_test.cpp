// Snap components with their own choice rules: points that can be disabled, the closest
// point on drag end, and the snaps that look along a ray.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "completion/target_place.h"
#include "input/drag_translate_snap.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

// Gives each test a main camera and a log of the events it traces. The camera stands at z = -10,
// looking at pegs near z = 0, and the ray tests depend on that distance. Events reach trace
// through subscriptions kept in subs. Since subs is declared after trace, it is destroyed first,
// so no listener outlives the vector it writes to.
class SnapTest : public EngineTest {
protected:
    SnapTest() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
    }
    // The name is taken by value and copied into the listener, because callers pass temporaries
    // that are gone by the time the event fires.
    void Trace(SceneEvent<>& e, std::string name) {
        subs.push_back(e.Listen([this, name] { trace.push_back(name); }));
    }
    GameObject* Box(const std::string& name, Vector3 at) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition(at);
        o->AddComponent<BoxCollider>();
        return o;
    }
    std::vector<std::string> trace;
    std::vector<Subscription> subs;
};

// All three points are 1 unit from the peg at the origin, inside the range of 2, so distance
// cannot decide and the list order must. With point 0 disabled, point 1 wins over point 2, which
// is just as near.
TEST_F(SnapTest, PointsAtEqualRangeGoToTheFirstEnabledOneAndItsEventComesFirst) {
    GameObject* o = GameObject::Create("Peg");
    auto* snap = o->AddComponent<DragTranslateSnapToPointWithDisable>();
    snap->snapRange = 2;
    snap->moveDuration = 0.5f;
    for (int i = 0; i < 3; ++i) snap->dragTranslateSnapToPointData.Add();
    const Vector3 points[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}};
    for (int i = 0; i < 3; ++i) {
        auto& e = snap->dragTranslateSnapToPointData[i];
        e.axisToCheck = {1, 1, 1};
        e.snapPointPosition = points[i];
        Trace(e.OnSnapEvent, "point" + std::to_string(i));
    }
    Trace(snap->OnSnapEvent, "snap");
    Trace(snap->OnSnapEndEvent, "end");
    Trace(snap->OnNoSnapEvent, "none");
    Frames(1);
    snap->DisableWithId(0);
    snap->SnapIfInRange();
    // Right after the call the peg has only begun its 0.5 s move, so "end" must not be in the
    // trace yet. The entry's own event comes before the component's.
    EXPECT_EQ(trace, (std::vector<std::string>{"point1", "snap"}));
    Frames(32);
    EXPECT_EQ(trace.back(), "end");
    EXPECT_EQ(o->transform()->localPosition(), (Vector3{-1, 0, 0}));

    // Returning to the origin restores the tie. Point 0 is still disabled from before, so
    // disabling 1 and 2 leaves no candidate.
    o->transform()->SetLocalPosition({0, 0, 0});
    trace.clear();
    snap->DisableWithId(1);
    snap->DisableWithId(2);
    snap->SnapIfInRange();
    EXPECT_EQ(trace, std::vector<std::string>{"none"}) << "every point disabled";
    snap->EnableWithId(0);
    snap->SnapIfInRange();
    // The trace was not cleared after the "none" above, so just its last two entries are compared.
    EXPECT_EQ(trace.back(), "snap");
    EXPECT_EQ(trace[trace.size() - 2], "point0");
}

TEST_F(SnapTest, ClosestPointOnDragEndMeasuresAndMovesOnlyItsSnappingAxes) {
    GameObject* home = GameObject::Create("Rod");
    home->transform()->SetPosition({0, 0, 7});
    GameObject* o = GameObject::Create("Ring");
    // The points are filled in while the object is inactive, so the component first becomes active
    // with its data complete.
    o->SetActive(false);
    o->transform()->SetLocalPosition({5, 5, 0.4f});
    auto* snap = o->AddComponent<SnapToClosestPointOnDragEnd>();
    snap->moveDuration = 0.5f;
    snap->snapToClosestPointData.resize(2);
    // Nearest on z alone; the far one would win on all three axes.
    snap->snapToClosestPointData[0].snappingAxes = {0, 0, 1};
    // The ring is at z = 0.4. On z alone this point is 0.4 away and the other 0.6. Over three axes
    // this one would be about 7.08 away and the other about 5.69, so the wrong choice would show.
    snap->snapToClosestPointData[0].pointPosition = {0, 0, 0};
    snap->snapToClosestPointData[0].parent = home->transform();
    snap->snapToClosestPointData[1].snappingAxes = {0, 0, 1};
    snap->snapToClosestPointData[1].pointPosition = {9, 9, 1};
    o->SetActive(true);
    Trace(snap->OnSnapEndEvent, "end");
    snap->SnapToClosestPoint();
    // 20 frames fall inside the 0.5 s move and the 12 further down carry it past its end. This
    // catches a parent that is set too early.
    Frames(20);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(o->transform()->parent(), nullptr);
    Frames(12);
    EXPECT_EQ(trace, std::vector<std::string>{"end"});
    EXPECT_EQ(o->transform()->parent(), home->transform()) << "parented when the move ends";
    // x and y keep their 5 because those axes do not snap. z ends at 0 in the world although the
    // parent stands at z = 7, so pointPosition is not relative to the parent.
    EXPECT_LT(Vector3::Distance(o->transform()->position(), {5, 5, 0}), 1e-4f);
}

TEST_F(SnapTest, RaySnapsAlignWithTheListedObjectTheyLookAt) {
    struct Case {
        const char* name;
        bool sphere;
        Vector3 peg;
        const char* hole;  // nullptr: no snap
    };
    const Case cases[] = {
        {"straight behind", false, {0, 0, 0}, "HoleA"},
        {"the other hole", false, {3, 0, 0}, "HoleB"},
        {"nothing behind", false, {0, 5, 0}, nullptr},
        {"an object not in the list", false, {0, -5, 0}, nullptr},
        {"beside the hole", false, {0.9f, 0, 0}, nullptr},
        {"beside the hole, a sphere reaches it", true, {0.9f, 0, 0}, "HoleA"},
    };
    // The places fit a ray from the camera through the peg. From z = -10 to the holes at z = 3 it
    // covers 13 units, 10 of them up to the peg, so offsets grow by 1.3: a peg at x = 3 points at
    // 3.9 (HoleB), and one at y = -5 points at -6.5 (Wall). A peg at x = 0.9 points at 1.17, which
    // misses HoleA unless the ray has the sphere's 0.8 radius.
    GameObject* holes[] = {Box("HoleA", {0, 0, 3}), Box("HoleB", {3.9f, 0, 3})};
    Box("Wall", {0, -6.5f, 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        GameObject* o = GameObject::Create("Peg");
        o->transform()->SetPosition(c.peg);
        // The sphere variant derives from the ray variant, so one base pointer serves for the
        // setup and checks shared by both.
        DragTranslateSnapAlignToObjectByRaycast* snap;
        if (c.sphere) {
            auto* s = o->AddComponent<DragTranslateSnapAlignToObjectBySphereRaycast>();
            s->sphereRadius = 0.8f;
            snap = s;
        } else {
            snap = o->AddComponent<DragTranslateSnapAlignToObjectByRaycast>();
        }
        snap->snapDuration = 0.5f;
        for (int i = 0; i < 2; ++i) snap->dragTranslateSnapAlignToObjectData.Add();
        for (int i = 0; i < 2; ++i) {
            auto& e = snap->dragTranslateSnapAlignToObjectData[i];
            e.objectToAlignWith = holes[i]->transform();
            e.offset = {0, 0, -0.5f};
            Trace(e.OnSnapEvent, std::string("entrySnap") + holes[i]->name);
            Trace(e.OnSnapEndEvent, std::string("entryEnd") + holes[i]->name);
        }
        Trace(snap->OnSnapEvent, "snap");
        Trace(snap->OnSnapEndEvent, "end");
        Trace(snap->OnNoSnapEvent, "none");
        Frames(1);
        // Brings the colliders in line with their transforms before the ray is cast.
        Physics::SyncTransforms();
        snap->SnapIfHit();
        Frames(32);
        if (!c.hole) {
            EXPECT_EQ(trace, std::vector<std::string>{"none"});
            EXPECT_EQ(o->transform()->position(), c.peg);
        } else {
            const std::string h = c.hole;
            // Here the component's event comes before the entry's, both at the snap and at its
            // end, the reverse of the order for snap points.
            EXPECT_EQ(trace,
                      (std::vector<std::string>{"snap", "entrySnap" + h, "end", "entryEnd" + h}));
            const Vector3 at = GameObject::Find(h)->transform()->position() + Vector3{0, 0, -0.5f};
            EXPECT_LT(Vector3::Distance(o->transform()->position(), at), 1e-4f);
        }
        // The frame after Destroy lets this peg go before the next case creates its own.
        Object::Destroy(o);
        Frames(1);
    }
}

}  // namespace
}  // namespace pw
