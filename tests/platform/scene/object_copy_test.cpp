/*
 * Checks what a copied object takes from its original and what it leaves behind. A scene built
 * from JSON text holds Cube with a child Face, and a Shelf outside that tree. References and event
 * targets inside the copied tree must move to the copy's own objects, while those pointing outside
 * must stay. CopyProbe carries the data on both sides and records the calls it gets, so raising an
 * event shows where it really leads.
 */
#include <gtest/gtest.h>

#include "platform/scene/object_copy.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_loader.h"
#include "support/engine_fixture.h"

namespace pw {

// A record nested in the component, so that a handle and an event target one level down must be
// redirected too, not just the component's direct fields.
struct CopyStep {
    Handle<GameObject> at;
    SceneEvent<> OnReached;
    static void Declare(RecordBuilder<CopyStep>& r) {
        r.field("at", &CopyStep::at).field("OnReached", &CopyStep::OnReached);
    }
};

class CopyProbe : public Component {
public:
    int count = 0;
    std::vector<float> weights;
    Handle<GameObject> inside, outside;
    Handle<CopyProbe> buddy;
    CopyStep step;
    SceneEvent<> OnPing;
    // Not a field: a copy starts without it.
    std::vector<std::string> calls;
    // Minus one marks a probe that has not woken. Waking before the fields are set would leave 0
    // here instead of the 4 the test expects.
    int countAtAwake = -1;

    void Awake() override { countAtAwake = count; }
    void Hit() { calls.push_back("Hit"); }
    static void Declare(TypeBuilder<CopyProbe>& t) {
        t.field("count", &CopyProbe::count)
            .field("weights", &CopyProbe::weights)
            .field("inside", &CopyProbe::inside)
            .field("outside", &CopyProbe::outside)
            .field("buddy", &CopyProbe::buddy)
            .field("step", &CopyProbe::step)
            .event("OnPing", &CopyProbe::OnPing)
            .op("Hit", &CopyProbe::Hit);
    }
};
PW_REGISTER_COMPONENT(CopyProbe)

namespace {

using ObjectCopy = EngineTest;

TEST_F(ObjectCopy, CopiesTheTreeWithFieldsAndPointsInnerReferencesAtTheCopies) {
    auto r = SceneLoader::FromText("scenes/T.json", R"({ "name": "T", "objects": [
      { "name": "Cube", "position": [1, 2, 0], "euler": [0, 0, 30], "tag": "Piece",
        "components": [ { "type": "CopyProbe", "count": 4, "weights": [0.5, 2],
          "inside": { "ref": "Cube/Face" }, "outside": { "ref": "Shelf" },
          "buddy": { "ref": "Cube/Face", "component": "CopyProbe" },
          "step": { "at": { "ref": "Cube/Face" },
                    "OnReached": [ { "target": { "ref": "Shelf", "component": "CopyProbe" }, "call": "Hit" } ] },
          "OnPing": [ { "target": { "ref": "Cube/Face", "component": "CopyProbe" }, "call": "Hit" },
                      { "target": { "ref": "Shelf", "component": "CopyProbe" }, "call": "Hit" } ] } ],
        "children": [ { "name": "Face", "active": false, "position": [0, 0, -0.5],
                        "components": [ { "type": "CopyProbe", "count": 9, "enabled": false } ] } ] },
      { "name": "Shelf", "position": [-3, 0, 0], "scale": [2, 2, 2],
        "components": [ { "type": "CopyProbe" } ] } ] })",
                                   1);
    ASSERT_TRUE(r.errors.empty()) << r.errors.front().text();
    Scene* s = engine.AdoptScene(std::move(r.scene));
    engine.ActivateScene(s);
    GameObject* cube = s->FindByPath("Cube");
    GameObject* shelf = s->FindByPath("Shelf");
    auto* original = cube->GetComponent<CopyProbe>();
    // State given at run time, a recorded call and a code listener, neither of which the copy may
    // inherit.
    original->calls.push_back("before");
    original->OnPing.AddListener([] {});

    // Shelf stands at (-3, 0, 0) with scale 2, so keeping Cube's world position (1, 2, 0) means a
    // local position of ((1 + 3) / 2, 2 / 2, 0) = (2, 1, 0) and a local scale of 0.5.
    GameObject* copy = CopyObject(cube, shelf->transform());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, cube);
    EXPECT_EQ(copy->name, "Cube");
    EXPECT_EQ(copy->tag, "Piece");
    EXPECT_EQ(copy->transform()->parent(), shelf->transform());
    EXPECT_NEAR((copy->transform()->position() - cube->transform()->position()).magnitude(), 0,
                1e-4);
    EXPECT_NEAR(Quaternion::Angle(copy->transform()->rotation(), cube->transform()->rotation()), 0,
                1e-2);
    EXPECT_NEAR(copy->transform()->lossyScale().x, 1, 1e-4);

    auto* p = copy->GetComponent<CopyProbe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->countAtAwake, 4) << "fields are set before the copy wakes";
    EXPECT_EQ(p->weights, (std::vector<float>{0.5f, 2}));
    EXPECT_TRUE(p->calls.empty());
    // Counts listeners added in code only: the two calls from the scene text are copied and still
    // run in the Invoke below.
    EXPECT_EQ(p->OnPing.listenerCount(), 0u);
    GameObject* face = copy->transform()->Find("Face")->gameObject();
    auto* faceProbe = face->GetComponent<CopyProbe>();
    EXPECT_FALSE(face->activeSelf());
    EXPECT_FALSE(faceProbe->enabled());
    EXPECT_EQ(faceProbe->count, 9);
    EXPECT_EQ(p->inside.get(), face);
    EXPECT_EQ(p->buddy.get(), faceProbe);
    EXPECT_EQ(p->step.at.get(), face);
    EXPECT_EQ(p->outside.get(), shelf);

    auto* shelfProbe = shelf->GetComponent<CopyProbe>();
    // OnPing reaches the copied Face and Shelf, OnReached reaches Shelf again, hence one Hit and
    // two. Face is inactive and its probe disabled, yet the call still runs.
    p->OnPing.Invoke();
    p->step.OnReached.Invoke();
    EXPECT_EQ(faceProbe->calls, std::vector<std::string>{"Hit"});
    EXPECT_EQ(shelfProbe->calls, (std::vector<std::string>{"Hit", "Hit"}));
    EXPECT_TRUE(cube->transform()->Find("Face")->GetComponent<CopyProbe>()->calls.empty());

    // The two live apart.
    p->count = 1;
    EXPECT_EQ(original->count, 4);
    // Destroying the original takes its Face along, which shows that the copy's handles do not
    // depend on it once the frame has passed.
    Object::Destroy(cube);
    Frames(1);
    EXPECT_EQ(p->outside.get(), shelf);
    EXPECT_EQ(p->inside.get(), face);
}

TEST_F(ObjectCopy, WithoutAParentTheCopyIsARootAtTheWorldPlacement) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({5, 0, 0});
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform(), false);
    // Parent at (5, 0, 0) plus this offset gives the world position (6, 1, 0) that the root copy
    // must have.
    child->transform()->SetLocalPosition({1, 1, 0});
    GameObject* copy = CopyObject(child);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    EXPECT_EQ(copy->scene(), child->scene());
    EXPECT_EQ(copy->transform()->position(), (Vector3{6, 1, 0}));
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(CopyObject(nullptr), nullptr);
}

}  // namespace
}  // namespace pw
