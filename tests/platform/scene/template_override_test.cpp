// Template instances whose scene entry overrides fields of the template's components.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/physics/collider.h"
#include "platform/resources/resources.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_loader.h"
#include "support/engine_fixture.h"

namespace pw {

// A record with two fields, so that an override can give one and the test can see that the other
// keeps the template's value.
struct OverrideStop {
    Vector3 at;
    float wait = 0;
    static void Declare(RecordBuilder<OverrideStop>& r) {
        r.field("at", &OverrideStop::at).field("wait", &OverrideStop::wait);
    }
};

// The template puts two of these on one object and a third on its child, so an override has to
// pick by index and by object as well as by type.
class OverrideProbe : public Component {
public:
    int count = 0;
    std::string label;
    OverrideStop stop;
    Handle<GameObject> other;
    SceneEvent<> OnPing;
    std::vector<std::string> calls;
    void Hit() { calls.push_back("Hit"); }
    static void Declare(TypeBuilder<OverrideProbe>& t) {
        t.field("count", &OverrideProbe::count)
            .field("label", &OverrideProbe::label)
            .field("stop", &OverrideProbe::stop)
            .field("other", &OverrideProbe::other)
            .event("OnPing", &OverrideProbe::OnPing)
            .op("Hit", &OverrideProbe::Hit);
    }
};
PW_REGISTER_COMPONENT(OverrideProbe)

namespace {

// Writes one template before each test and points Resources at it. The two probes on the root
// differ in count and label, which shows which of them an override has reached.
class TemplateOverrides : public EngineTest {
protected:
    TemplateOverrides() {
        dir_ = dataDir() / "assets";
        std::filesystem::create_directories(dir_ / "templates/Pieces");
        // Two probes on the root, one on a child; the root's refer into the template.
        std::ofstream(dir_ / "templates/Pieces/OverrideBlock.json") << R"({"name": "B", "objects": [
          {"name": "Block", "components": [
            {"type": "OverrideProbe", "count": 1, "label": "first", "stop": {"at": [1, 2, 3], "wait": 0.5},
             "other": {"ref": "Block/Knob"},
             "OnPing": [{"target": {"ref": "Block/Knob", "component": "OverrideProbe"}, "call": "Hit"}]},
            {"type": "OverrideProbe", "count": 2, "label": "second"}, {"type": "BoxCollider"}],
           "children": [{"name": "Knob", "components": [{"type": "OverrideProbe", "label": "knob"}]}]}]})";
        Resources::SetRoot(dir_.string());
    }
    ~TemplateOverrides() override { Resources::SetRoot("assets"); }

    // Elsewhere is put in front, so the object under test is at /objects/1 in the errors, and
    // there is an object outside the template for a reference to find.
    static SceneLoadResult Load(const std::string& objects) {
        return SceneLoader::FromText(
            "scenes/T.json",
            R"({"name": "T", "objects": [{"name": "Elsewhere"}, )" + objects + "]}", 3);
    }
    // The position in this list is the "index" that an override uses.
    static std::vector<OverrideProbe*> Probes(GameObject* o) {
        return o->GetComponents<OverrideProbe>();
    }

    std::filesystem::path dir_;
};

TEST_F(TemplateOverrides, SetChosenFieldsOfTheChosenComponentsAndKeepTheRest) {
    // Without an index the first component of the type is meant, and without "object" the root of
    // the instance. The entry for index 1 stands before the one for index 0, so their order need
    // not follow the components.
    auto r = Load(R"(
      {"template": "Pieces/OverrideBlock", "name": "Red", "overrides": [
        {"type": "OverrideProbe", "index": 1, "count": 7, "enabled": false},
        {"type": "OverrideProbe", "stop": {"wait": 2}},
        {"type": "OverrideProbe", "object": "Knob", "label": "red knob", "other": {"ref": "Elsewhere"}},
        {"type": "Collider", "isTrigger": true, "size": [2, 1, 1]}]},
      {"template": "Pieces/OverrideBlock", "name": "Plain"})");
    ASSERT_TRUE(r.errors.empty()) << r.errors.front().text();
    Scene* s = engine.AdoptScene(std::move(r.scene));
    engine.ActivateScene(s);
    GameObject* red = s->FindByPath("Red");
    // The instance's name replaces the root's, so the scene path is Red/Knob although the
    // template's own references say Block/Knob.
    GameObject* knob = s->FindByPath("Red/Knob");
    auto probes = Probes(red);
    ASSERT_EQ(probes.size(), 2u);
    // Untouched fields keep the template's values, a partly given record too.
    EXPECT_EQ(probes[0]->count, 1);
    EXPECT_EQ(probes[0]->label, "first");
    EXPECT_EQ(probes[0]->stop.at, (Vector3{1, 2, 3}));
    // Only "wait" was given, so 0.5 becomes 2 while "at" above stays (1, 2, 3).
    EXPECT_FLOAT_EQ(probes[0]->stop.wait, 2);
    EXPECT_EQ(probes[1]->count, 7);
    EXPECT_EQ(probes[1]->label, "second");
    EXPECT_FALSE(probes[1]->enabled());
    // A base type picks its subtype, whose own fields may be set too.
    EXPECT_TRUE(red->GetComponent<BoxCollider>()->isTrigger);
    EXPECT_EQ(red->GetComponent<BoxCollider>()->size, (Vector3{2, 1, 1}));
    // References in an override resolve in the scene; the template's own still in the copy.
    EXPECT_EQ(Probes(knob)[0]->label, "red knob");
    EXPECT_EQ(Probes(knob)[0]->other.get(), s->FindByPath("Elsewhere"));
    EXPECT_EQ(probes[0]->other.get(), knob);
    // The call was written in the template and the override of that probe did not mention it, so
    // it must still lead to this instance's Knob.
    probes[0]->OnPing.Invoke();
    EXPECT_EQ(Probes(knob)[0]->calls, std::vector<std::string>{"Hit"});
    // The other copy of the same template is as the template says.
    auto plain = Probes(s->FindByPath("Plain"));
    // Plain is loaded after Red from the same template, so values of Red here would mean that an
    // override had changed the template itself.
    EXPECT_EQ(plain[1]->count, 2);
    EXPECT_FLOAT_EQ(plain[0]->stop.wait, 0.5f);
    EXPECT_TRUE(plain[1]->enabled());
    EXPECT_EQ(Probes(s->FindByPath("Plain/Knob"))[0]->label, "knob");
}

// An error points at the key that is wrong, or at the entry as a whole when the needed key is
// absent.
TEST_F(TemplateOverrides, BadOverridesNameFileAndPath) {
    struct Case {
        const char* overrides;
        const char* error;
    };
    // For an index too high the message tells how many there are: 2 on the root, so index 2 fails,
    // and 1 on Knob, so index 1 fails. A minus one is still reported as "an integer" because the
    // message names the kind of value found.
    const Case cases[] = {
        {R"([{"type": "Nope"}])", "/objects/1/overrides/0/type: unknown component type 'Nope'"},
        {R"([{"type": "SphereCollider", "radius": 1}])",
         "/objects/1/overrides/0/type: the template instance has no SphereCollider component"},
        {R"([{"type": "OverrideProbe", "index": 2, "count": 1}])",
         "/objects/1/overrides/0/index: the template instance has no OverrideProbe component at "
         "index 2 (it has 2)"},
        {R"([{"type": "OverrideProbe", "object": "Knob", "index": 1}])",
         "/objects/1/overrides/0/index: the template instance has no OverrideProbe component at "
         "index 1 on 'Knob' (it has 1)"},
        {R"([{"type": "OverrideProbe", "index": -1}])",
         "/objects/1/overrides/0/index: expected a non-negative integer, found an integer"},
        {R"([{"type": "OverrideProbe", "colour": 1}])",
         "/objects/1/overrides/0/colour: unknown field 'colour' on OverrideProbe"},
        {R"([{"type": "OverrideProbe", "object": "Lid"}])",
         "/objects/1/overrides/0/object: the template instance has no object 'Lid'"},
        {R"([{"type": "OverrideProbe", "count": "many"}])",
         "/objects/1/overrides/0/count: expected an integer, found a string"},
        {R"([{"type": "OverrideProbe", "other": {"ref": "Gone"}}])",
         "/objects/1/overrides/0/other: reference 'Gone' resolves to nothing"},
        {R"([{"count": 1}])",
         "/objects/1/overrides/0: expected an override {\"type\": name, field: value, ...}"},
        {R"({"type": "OverrideProbe"})", "/objects/1/overrides: expected a list of overrides"},
    };
    for (const Case& c : cases) {
        auto r = Load(std::string(R"({"template": "Pieces/OverrideBlock", "overrides": )") +
                      c.overrides + "}");
        // Exactly one error, so a bad override must not set off others about the same entry. The
        // overrides are printed to tell which case failed.
        ASSERT_EQ(r.errors.size(), 1u) << c.overrides;
        EXPECT_EQ(r.errors[0].text(), std::string("scenes/T.json: ") + c.error);
    }
    // The key itself is refused on an object without a template, even when its list is empty.
    auto r = Load(R"({"name": "Solo", "overrides": []})");
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].text(),
              "scenes/T.json: /objects/1/overrides: overrides apply only to a template instance");
}

}  // namespace
}  // namespace pw
