/*
 * Exercises the path from JSON text to live objects: scenes, the build list, templates and their
 * errors, with a short check of the random generator at the end. Probe is the component that the
 * data fills in; its operations append to a list, so a test can raise an event and read back which
 * targets were called, with what argument and in what order. Tests that need files write them to a
 * temporary folder and point Resources at it before loading. Loads and destruction take effect as
 * frames run, so the tests step Frames before looking at the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/device/random.h"
#include "platform/resources/resources.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scene_manager.h"
#include "support/engine_fixture.h"

namespace pw {

enum class Mood { Calm, Angry };
// Gives the loader the text for each value. The order here is also the order of the allowed names
// in the error for an unknown value, so reordering the table changes that message.
template <>
struct EnumNames<Mood> {
    static constexpr std::pair<std::string_view, Mood> values[] = {{"Calm", Mood::Calm},
                                                                   {"Angry", Mood::Angry}};
};

// Used as a list element, which makes error paths go through an index, as in path/0/at.
struct Waypoint {
    Vector3 at;
    float wait = 0;
    static void Declare(RecordBuilder<Waypoint>& r) {
        r.field("at", &Waypoint::at).field("wait", &Waypoint::wait);
    }
};

// Has one field for each kind of value the tests load: numbers, text, enum, colour, a list of
// records, handles to an object and to a component, and events with and without an argument.
class Probe : public Component {
public:
    int count = 0;
    float speed = 1;
    std::string label;
    Mood mood = Mood::Calm;
    Color tint;
    std::vector<Waypoint> path;
    Handle<GameObject> other;
    Handle<Probe> buddy;
    SceneEvent<> OnPing;
    SceneEvent<int> OnValue;
    // Left out of Declare, so it is a record of the test run and not something scene text fills
    // in.
    std::vector<std::string> calls;

    void Hit() { calls.push_back("Hit"); }
    void Add(int n) { calls.push_back("Add " + std::to_string(n)); }
    void Say(std::string s) { calls.push_back("Say " + s); }
    // std::to_string writes six decimals, so a value of 3 is recorded as "Scale 3.000000".
    void Scale(float f) { calls.push_back("Scale " + std::to_string(f)); }

    // The strings are the keys and operation names used in scene text, and they come back in error
    // messages. Renaming a member is harmless, but renaming a string breaks the JSON below.
    static void Declare(TypeBuilder<Probe>& t) {
        t.field("count", &Probe::count)
            .field("speed", &Probe::speed)
            .field("label", &Probe::label)
            .field("mood", &Probe::mood)
            .field("tint", &Probe::tint)
            .field("path", &Probe::path)
            .field("other", &Probe::other)
            .field("buddy", &Probe::buddy)
            .event("OnPing", &Probe::OnPing)
            .event("OnValue", &Probe::OnValue)
            .op("Hit", &Probe::Hit)
            .op("Add", &Probe::Add)
            .op("Say", &Probe::Say)
            .op("Scale", &Probe::Scale);
    }
};
// Makes the name usable as a "type" in scene text and in Registry::Find; a type that is not
// registered is reported as unknown.
PW_REGISTER_COMPONENT(Probe)

namespace {

using SceneData = EngineTest;

// The fixed path is not read from disk. It only names the source, which is why the expected errors
// start with scenes/T.json.
SceneLoadResult Load(std::string_view text) {
    return SceneLoader::FromText("scenes/T.json", text, 3);
}

// A comes first but refers to B and B/C, which are listed after it, so references can be resolved
// only once the objects of the whole scene exist.
TEST_F(SceneData, LoadsObjectsFieldsReferencesAndEvents) {
    auto r = Load(R"({ "name": "T", "objects": [
      { "name": "A", "position": [1, 2, 3], "euler": [0, 90, 0], "layer": "Swipeable", "tag": "Piece",
        "components": [ { "type": "Probe", "count": 4, "speed": "inf", "label": "x", "mood": "Angry",
          "tint": "#FF000080", "path": [ { "at": [1, 0, 0], "wait": 0.5 } ],
          "other": { "ref": "B/C" }, "buddy": { "ref": "B", "component": "Probe", "index": 1 },
          "OnPing": [ { "target": { "ref": "B", "component": "Probe" }, "call": "Hit" },
                      { "target": { "ref": "B", "component": "Probe", "index": 1 }, "call": "Add", "arg": 7 },
                      { "target": { "ref": "B/C" }, "call": "SetActive", "arg": false } ],
          "OnValue": [ { "target": { "ref": "B", "component": "Probe" }, "call": "Add", "arg": { "event": true } },
                       { "target": { "ref": "B", "component": "Probe" }, "call": "Scale", "arg": { "event": true } } ] } ] },
      { "name": "B", "components": [ { "type": "Probe" }, { "type": "Probe", "enabled": false } ],
        "children": [ { "name": "C" } ] } ] })");
    // The message is evaluated only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(r.errors.empty()) << r.errors.front().text();
    Scene* s = engine.AdoptScene(std::move(r.scene));
    engine.ActivateScene(s);
    GameObject* a = s->FindByPath("A");
    auto* p = a->GetComponent<Probe>();
    EXPECT_EQ(a->transform()->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_NEAR(a->transform()->localEulerAngles().y, 90, 1e-3);
    // The layer is given by name in the text and stored as its number; "Swipeable" is layer 8.
    EXPECT_EQ(a->layer, 8);
    EXPECT_EQ(a->tag, "Piece");
    EXPECT_EQ(p->count, 4);
    // JSON has no literal for infinity, so a float field accepts the string "inf".
    EXPECT_TRUE(std::isinf(p->speed));
    EXPECT_EQ(p->mood, Mood::Angry);
    // The last two hex digits of #FF000080 are alpha: 0x80 is 128, so 128 / 255 or about 0.502.
    EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-3);
    ASSERT_EQ(p->path.size(), 1u);
    EXPECT_FLOAT_EQ(p->path[0].wait, 0.5f);
    EXPECT_EQ(p->other.get(), s->FindByPath("B/C"));
    auto probes = s->FindByPath("B")->GetComponents<Probe>();
    // Index counts from zero among components of that type on the object, and the disabled second
    // Probe counts as well.
    EXPECT_EQ(p->buddy.get(), probes[1]);
    EXPECT_FALSE(probes[1]->enabled());

    // Three calls from one event: no argument, a fixed argument of 7, and a fixed false for an
    // operation on the object itself, whose target names no component.
    p->OnPing.Invoke();
    EXPECT_EQ(probes[0]->calls, std::vector<std::string>{"Hit"});
    EXPECT_EQ(probes[1]->calls, std::vector<std::string>{"Add 7"});
    EXPECT_FALSE(s->FindByPath("B/C")->activeSelf());
    // Here the argument is the raised value. The same 3 reaches Add as an integer and Scale as a
    // float, and "Hit" is still there from the earlier Invoke.
    p->OnValue.Invoke(3);
    EXPECT_EQ(probes[0]->calls, (std::vector<std::string>{"Hit", "Add 3", "Scale 3.000000"}));
}

// Each bad input must give exactly one error, made of the file, a slash-separated path with
// zero-based indices to the offending value, and the reason.
TEST_F(SceneData, EveryKindOfDataErrorNamesFileAndPath) {
    // The first member is the JSON value of "objects" alone; the loop below wraps it into a whole
    // scene.
    struct Case {
        const char* objects;
        const char* expected;
    };
    // Some cases depend on Probe's declarations. The "buddy" one asks for index 2 where A has a
    // single Probe, at index 0, and the "event" one fails because OnPing carries no value that
    // could be passed to Add.
    const Case cases[] = {
        {R"([ { "name": "A", "components": [ { "type": "Nope" } ] } ])",
         "scenes/T.json: /objects/0/components/0/type: unknown component type 'Nope'"},
        {R"([ { "name": "A", "components": [ { "type": "Probe", "colour": 1 } ] } ])",
         "scenes/T.json: /objects/0/components/0/colour: unknown field 'colour' on Probe"},
        {R"([ { "name": "A", "components": [ { "type": "Probe", "count": "many" } ] } ])",
         "scenes/T.json: /objects/0/components/0/count: expected an integer, found a string"},
        {R"([ { "name": "A", "components": [ { "type": "Probe", "mood": "Sad" } ] } ])",
         "scenes/T.json: /objects/0/components/0/mood: unknown enum value 'Sad' (allowed: Calm, "
         "Angry)"},
        {R"([ { "name": "A", "components": [ { "type": "Probe", "other": { "ref": "Gone" } } ] } ])",
         "scenes/T.json: /objects/0/components/0/other: reference 'Gone' resolves to nothing"},
        {R"([ { "name": "A", "components": [ { "type": "Probe", "buddy": { "ref": "A", "component": "Probe", "index": 2 } } ] } ])",
         "scenes/T.json: /objects/0/components/0/buddy: reference 'A' has no Probe component at "
         "index 2"},
        {R"([ { "name": "A", "components": [ { "type": "Probe", "OnPing": [ { "target": { "ref": "A", "component": "Probe" }, "call": "Fly" } ] } ] } ])",
         "scenes/T.json: /objects/0/components/0/OnPing/0/call: unknown operation 'Fly' on Probe"},
        {R"([ { "name": "A", "components": [ { "type": "Probe", "OnPing": [ { "target": { "ref": "A", "component": "Probe" }, "call": "Add", "arg": "x" } ] } ] } ])",
         "scenes/T.json: /objects/0/components/0/OnPing/0/arg: expected an integer, found a "
         "string"},
        {R"([ { "name": "A", "components": [ { "type": "Probe", "OnPing": [ { "target": { "ref": "A", "component": "Probe" }, "call": "Add", "arg": { "event": true } } ] } ] } ])",
         "scenes/T.json: /objects/0/components/0/OnPing/0/arg: the event passes no argument, "
         "operation 'Add' needs an integer"},
        {R"([ { "name": "A", "components": [ { "type": "Probe", "path": [ { "at": [1, 2] } ] } ] } ])",
         "scenes/T.json: /objects/0/components/0/path/0/at: expected a list of 3 numbers"},
        {R"([ { "name": "A", "layer": "Sky" } ])",
         "scenes/T.json: /objects/0/layer: unknown layer 'Sky'"},
        {R"([ { "name": "A", "colour": 1 } ])",
         "scenes/T.json: /objects/0/colour: unknown key 'colour'"},
    };
    for (const Case& c : cases) {
        auto r = Load(std::string(R"({ "name": "T", "objects": )") + c.objects + "}");
        // Stops the test before errors[0] is read from an empty list, and prints the expected text
        // to tell which case it was.
        ASSERT_EQ(r.errors.size(), 1u) << c.expected;
        EXPECT_EQ(r.errors[0].text(), c.expected);
    }
    auto r = Load(R"({ "name": "T", "objects": [ )");
    ASSERT_EQ(r.errors.size(), 1u);
    // rfind with position 0 tests for a prefix, so the parser's own detail after it is left open.
    // The path is the root because text cut short has no element to point at.
    EXPECT_EQ(r.errors[0].text().rfind("scenes/T.json: /: malformed JSON", 0), 0u);
}

// Calls stored in the event run before listeners added in code, and a change made by a listener
// must not disturb the round that is running.
TEST_F(SceneData, EventRunsCallsThenListenersSkippingGoneTargetsAndSafeAgainstChanges) {
    auto* a = GameObject::Create("A")->AddComponent<Probe>();
    auto* b = GameObject::Create("B")->AddComponent<Probe>();
    auto* gone = GameObject::Create("G")->AddComponent<Probe>();
    const OperationInfo* hit = Registry::Find("Probe")->FindOperation("Hit");
    // The target that will be destroyed comes first, so the test also shows that skipping it does
    // not keep the later call on b from running.
    a->OnPing.calls().push_back({Handle<Object>(gone), hit, {}, false});
    a->OnPing.calls().push_back({Handle<Object>(b), hit, {}, false});
    Object::Destroy(gone->gameObject());
    Frames(1);
    std::vector<std::string> order;
    // Declared before the listener and captured by reference, because the listener needs its own
    // id and AddListener returns that only after the lambda has been made.
    uint64_t first = 0;
    first = a->OnPing.AddListener([&] {
        order.push_back("first");
        a->OnPing.RemoveListener(first);
        a->OnPing.AddListener([&] { order.push_back("added"); });
    });
    // Held in a variable because the Subscription owns the listener: resetting it below takes the
    // listener out.
    Subscription second = a->OnPing.Listen([&] { order.push_back("second"); });
    a->OnPing.Invoke();
    EXPECT_EQ(b->calls, std::vector<std::string>{"Hit"});
    // Removing "first" in the middle of the round does not skip "second", and "added" has to wait
    // for the next Invoke.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    order.clear();
    // With "second" dropped and "first" already removed, only "added" is left. Nothing registers
    // another one, so it appears once.
    second.reset();
    a->OnPing.Invoke();
    EXPECT_EQ(order, std::vector<std::string>{"added"});
}

TEST_F(SceneData, DestroyedSubscriberLeavesANotification) {
    // Local to the test and not registered: AddComponent works from the C++ type, and a registered
    // name is needed only for lookup by text.
    struct Counter : Component {
        int hits = 0;
        // Destroyed together with the component, which is what ends the subscription.
        Subscription token;
    };
    Notification<int> news;
    auto* c = GameObject::Create("C")->AddComponent<Counter>();
    // The lambda keeps a plain pointer to the component, so it must not be called after the
    // component is freed. Storing the token in that same component ties the two lifetimes
    // together.
    c->token = news.Subscribe([c](int n) { c->hits += n; });
    news.Raise(2);
    Handle<Counter> handle(c);
    Object::Destroy(c->gameObject());
    Frames(1);
    EXPECT_TRUE(handle.gone());
    news.Raise(5);  // would write into freed memory if the subscription outlived it
    EXPECT_EQ(news.size(), 0u);
}

TEST_F(SceneData, BuildEntriesMustStayInTheAssetsFolder) {
    const std::string dir = ::testing::TempDir() + "/pw_build_paths/assets";
    std::filesystem::create_directories(dir + "/scenes");
    // This file exists just above the assets folder, so an entry is refused for where it leads and
    // not because nothing is there.
    std::ofstream(dir + "/../Outside.json") << R"({ "name": "Outside", "objects": [] })";
    Resources::SetRoot(dir);
    // Covers climbing out, an absolute path, and a path that first enters a folder and then climbs
    // past it, which a look at the first characters alone would let through.
    for (const char* entry : {"../../Outside", "../Outside", "/tmp/Outside", "a/../../Outside"}) {
        SCOPED_TRACE(entry);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // LoadBuildList reads it.
        std::ofstream(dir + "/build.json")
            << std::string(R"({ "scenes": ["Boot", ")") + entry + "\"] }";
        // Cleared on each round, because the check below compares the whole list of errors and
        // would otherwise see those of earlier entries.
        log.clear();
        EXPECT_FALSE(engine.sceneManager().LoadBuildList());
        // The index is 1 because the valid "Boot" stands at 0.
        EXPECT_EQ(log.texts(LogLevel::Error),
                  std::vector<std::string>{std::string("build.json: /scenes/1: scene '") + entry +
                                           "' leaves the assets folder"});
    }
    // Subfolders are allowed. Nothing in this test creates either scene file, so the list is
    // accepted without them.
    std::ofstream(dir + "/build.json") << R"({ "scenes": ["Boot", "Sub/Lvl1"] })";
    EXPECT_TRUE(engine.sceneManager().LoadBuildList());
}

TEST_F(SceneData, AsyncLoadHoldsActivationBack) {
    std::string dir = ::testing::TempDir() + "/pw_async";
    std::filesystem::create_directories(dir + "/scenes");
    std::ofstream(dir + "/build.json") << R"({ "scenes": ["Boot", "Lvl7"] })";
    std::ofstream(dir + "/scenes/Boot.json")
        << R"({ "name": "Boot", "objects": [ { "name": "K" } ] })";
    std::ofstream(dir + "/scenes/Lvl7.json")
        << R"({ "name": "Lvl7", "objects": [ { "name": "P", "components": [ { "type": "Probe" } ] } ] })";
    Resources::SetRoot(dir);
    SceneManager& sm = engine.sceneManager();
    ASSERT_TRUE(sm.LoadBuildList());
    EXPECT_EQ(sm.sceneCountInBuildSettings(), 2);
    // The change of scene is not immediate; it has happened after the next frame.
    sm.LoadScene(0);
    Frames(1);
    EXPECT_EQ(sm.GetActiveScene().name, "Boot");
    // Starts at 0 while Lvl7 has build index 1, so a 1 at the end can come only from the
    // notification.
    int loaded = 0;
    Subscription sub =
        sm.sceneLoaded().Subscribe([&](const SceneInfo& info) { loaded = info.buildIndex; });
    auto op = sm.LoadSceneAsync("Lvl7");
    // Set before a frame has run, so the load cannot activate first.
    op->allowSceneActivation = false;
    Frames(3);
    // A held load stops at 0.9 and is not done, however many frames pass; the last tenth stands
    // for activation. Boot stays active meanwhile.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(sm.GetActiveScene().name, "Boot");
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(sm.GetActiveScene().buildIndex, 1);
    EXPECT_EQ(loaded, 1);
    // The new scene replaces the old one, so Boot's object is gone when Lvl7's appears.
    EXPECT_EQ(GameObject::Find("K"), nullptr);
    EXPECT_NE(GameObject::Find("P"), nullptr);
    EXPECT_TRUE(log.contains("Active scene: Lvl7 (build index 1)"));
    // The root is set through a static call and outlives this test's local variables, so it is put
    // back for the tests that follow.
    Resources::SetRoot("assets");
}

TEST_F(SceneData, ASceneThatFailsToLoadIsReplacedByAnEmptyOneAndReported) {
    std::string dir = ::testing::TempDir() + "/pw_failed_load";
    std::filesystem::create_directories(dir + "/scenes");
    std::ofstream(dir + "/build.json") << R"({ "scenes": ["Lvl8"] })";
    // A sound object beside a broken one: neither may wake with the wiring half made.
    std::ofstream(dir + "/scenes/Lvl8.json") << R"({ "name": "Lvl8", "objects": [
        { "name": "P", "components": [ { "type": "Probe" } ] },
        { "name": "Q", "components": [ { "type": "Nonesuch" } ] } ] })";
    Resources::SetRoot(dir);
    SceneManager& sm = engine.sceneManager();
    ASSERT_TRUE(sm.LoadBuildList());
    std::vector<std::string> failures;
    Subscription sub = sm.sceneLoadFailed().Subscribe(
        [&](const SceneLoadFailure& f) { failures.push_back(f.text()); });
    sm.LoadScene(0);
    Frames(2);
    EXPECT_EQ(sm.GetActiveScene().name, "Lvl8");
    EXPECT_EQ(sm.GetActiveScene().buildIndex, 0);
    // P itself is valid, but one bad object rejects the whole scene.
    EXPECT_EQ(GameObject::Find("P"), nullptr);
    // The text holds a heading line followed by the load error on its own line.
    EXPECT_EQ(failures, std::vector<std::string>{
                            "Scene 'Lvl8' could not be loaded:\nscenes/Lvl8.json: "
                            "/objects/1/components/0/type: unknown component type 'Nonesuch'"});
    Resources::SetRoot("assets");
}

}  // namespace
}  // namespace pw

namespace pw {
namespace {

// Supplies a template whose root refers to its own child by a handle and by an event call, the two
// kinds of link that each instance must resolve within itself.
class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        dir = ::testing::TempDir() + "/pw_templates";
        std::filesystem::create_directories(dir + "/templates/UI");
        std::ofstream(dir + "/templates/UI/Panel.json") << R"({ "name": "Panel", "objects": [
            { "name": "Panel", "components": [ { "type": "Probe", "label": "panel",
                "other": { "ref": "Panel/Close" },
                "OnPing": [ { "target": { "ref": "Panel/Close", "component": "Probe" }, "call": "Hit" } ] } ],
              "children": [ { "name": "Close", "components": [ { "type": "Probe" } ] } ] } ] })";
        Resources::SetRoot(dir);
    }
    // Done in the destructor so that the root is restored even when a failed ASSERT leaves a test
    // early.
    ~TemplateTest() override { Resources::SetRoot("assets"); }
    std::string dir;
};

class AwakeLabel : public Component {
public:
    void Awake() override {
        auto* p = GetComponent<Probe>();
        seen = p ? p->label : "none";
    }
    std::string seen;
};

TEST_F(TemplateTest, InstantiatesByPathWithItsOwnReferences) {
    Transform* parent = GameObject::Create("Canvas")->transform();
    // Both instances have the same name and parent, so the path "Panel/Close" is ambiguous in the
    // scene and has to be resolved inside each instance.
    GameObject* a = Instantiate("UI/Panel", parent);
    GameObject* b = Instantiate("UI/Panel", parent);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->transform()->parent(), parent);
    EXPECT_EQ(parent->childCount(), 2);
    auto* pa = a->GetComponent<Probe>();
    EXPECT_EQ(pa->label, "panel");  // fields were set before the object woke
    // Each copy refers to its own child, not to the other copy's.
    EXPECT_EQ(pa->other.get(), a->transform()->Find("Close")->gameObject());
    pa->OnPing.Invoke();
    EXPECT_EQ(a->transform()->Find("Close")->gameObject()->GetComponent<Probe>()->calls,
              std::vector<std::string>{"Hit"});
    EXPECT_TRUE(b->transform()->Find("Close")->gameObject()->GetComponent<Probe>()->calls.empty());
    // An unknown template gives null and one logged error, so callers have to check the result.
    EXPECT_EQ(Instantiate("UI/Nope"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "templates/UI/Nope.json: /: template not found"));
}

// Records its lifecycle calls, to show when a template's objects come to life.
class LifeLog : public Component {
public:
    // Static, so the record survives the objects that write to it and can show an OnDestroy. It
    // also carries over between tests and has to be cleared before use.
    static inline std::vector<std::string> calls;
    void Awake() override { calls.push_back("Awake"); }
    void Update() override { calls.push_back("Update"); }
    void OnDestroy() override { calls.push_back("OnDestroy"); }
    static void Declare(TypeBuilder<LifeLog>&) {}
};
PW_REGISTER_COMPONENT(LifeLog)

TEST_F(TemplateTest, APreparedTemplateRunsNothingUntilItIsInstantiated) {
    // The Probe refers to its own root, which shows that references are already resolved while the
    // objects are in no scene.
    std::ofstream(dir + "/templates/UI/Lively.json")
        << R"({ "name": "Lively", "objects": [ { "name": "Lively", "components": [
               { "type": "LifeLog" }, { "type": "Probe", "other": { "ref": "Lively" } } ] } ] })";
    LifeLog::calls.clear();
    PreparedTemplate prepared = PrepareTemplate("UI/Lively");
    ASSERT_TRUE(prepared.ready());
    Frames(2);
    EXPECT_TRUE(LifeLog::calls.empty());
    EXPECT_TRUE(engine.FindObjectsOfType<LifeLog>().empty()) << "in no scene yet";

    // Instantiate takes the prepared objects over instead of building them again, so one
    // PreparedTemplate gives one instance.
    GameObject* lively = Instantiate(std::move(prepared));
    ASSERT_NE(lively, nullptr);
    EXPECT_FALSE(prepared.ready()) << "used up";
    EXPECT_EQ(Instantiate(std::move(prepared)), nullptr);
    EXPECT_EQ(lively->scene(), engine.activeScene());
    EXPECT_EQ(lively->GetComponent<Probe>()->other.get(), lively);
    Frames(1);
    EXPECT_EQ(LifeLog::calls, (std::vector<std::string>{"Awake", "Update"}));

    // One dropped unused goes without a word: it never woke.
    LifeLog::calls.clear();
    PreparedTemplate unused = PrepareTemplate("UI/Lively");
    // Assigning an empty value destroys the prepared objects. The single "Update" afterwards comes
    // from the first instance, which is still alive; the dropped one adds neither "Awake" nor
    // "OnDestroy".
    unused = {};
    Frames(1);
    EXPECT_EQ(LifeLog::calls, std::vector<std::string>{"Update"});

    std::vector<LoadError> errors;
    // Errors go to the caller's list instead of the log.
    EXPECT_FALSE(PrepareTemplate("UI/Nope", &errors).ready());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text(), "templates/UI/Nope.json: /: template not found");
    // The log is not cleared in this test, so this also shows that instantiating the used-up
    // template above logged no error.
    EXPECT_TRUE(log.texts(LogLevel::Error).empty()) << "reported by whoever needs it";
}

TEST_F(TemplateTest, InstanceOverridesObjectsInsideItsTemplate) {
    // The keys of objectOverrides are objects inside the template; the values set properties of
    // the object itself, not fields of its components.
    SceneLoadResult r = SceneLoader::FromText("scenes/T.json", R"({ "name": "T", "objects": [
        { "template": "UI/Panel", "name": "A",
          "objectOverrides": { "Close": { "active": false, "position": [1, 2, 3] } } },
        { "template": "UI/Panel", "name": "B" } ] })",
                                              1);
    ASSERT_TRUE(r.errors.empty()) << r.errors[0].text();
    // Read straight from the load result: the overrides are in place before an engine takes the
    // scene over.
    Transform* a = r.scene->roots()[0]->transform()->Find("Close");
    Transform* b = r.scene->roots()[1]->transform()->Find("Close");
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_TRUE(b->gameObject()->activeSelf());  // the other instance keeps the template's

    struct Case {
        const char* objects;
        std::string error;
    };
    // An object the template lacks, a property that may not be overridden, and an ordinary object
    // that has no template to override. The last is an error even with an empty set.
    const Case cases[] = {
        {R"({ "template": "UI/Panel", "objectOverrides": { "Open": { "active": false } } })",
         "scenes/T.json: /objects/0/objectOverrides/Open: no object 'Open' in template "
         "'UI/Panel'"},
        {R"({ "template": "UI/Panel", "objectOverrides": { "Close": { "name": "X" } } })",
         "scenes/T.json: /objects/0/objectOverrides/Close/name: unknown key 'name' (an override "
         "sets only active, tag, layer, position, euler, scale)"},
        {R"({ "name": "Plain", "objectOverrides": {} })",
         "scenes/T.json: /objects/0/objectOverrides: objectOverrides is only for template "
         "instances"},
    };
    for (const Case& c : cases) {
        SceneLoadResult bad = SceneLoader::FromText(
            "scenes/T.json", std::string(R"({ "name": "T", "objects": [ )") + c.objects + "] }", 1);
        ASSERT_EQ(bad.errors.size(), 1u) << c.objects;
        EXPECT_EQ(bad.errors[0].text(), c.error);
    }
}

TEST_F(TemplateTest, TemplateWithinItselfIsOneErrorNamingTheCycle) {
    std::filesystem::create_directories(dir + "/templates/Loop");
    // Writes a template with a single root whose children are the given JSON, so inclusions appear
    // at children/0 and children/1.
    auto write = [&](const std::string& name, const std::string& includes) {
        std::ofstream(dir + "/templates/Loop/" + name + ".json")
            << R"({ "name": ")" + name + R"(", "objects": [ { "name": ")" + name +
                   R"(", "children": [ )" + includes + " ] } ] }";
    };
    auto child = [](const char* t) {
        return std::string(R"({ "name": "C", "template": ")") + t + "\" }";
    };
    // Two inclusions each, so that a check which kept expanding would double its work at every
    // level. The cycle has to be cut where a template first meets itself.
    write("Self", child("Loop/Self") + "," + child("Loop/Self"));
    write("A", child("Loop/B"));
    write("B", child("Loop/A") + "," + child("Loop/A"));
    write("Leaf", "");
    write("Twice", child("Loop/Leaf") + "," + child("Loop/Leaf"));  // no cycle

    // Using one template twice side by side is legal, so the check must look at the chain of
    // templates being expanded and not at those seen before.
    EXPECT_TRUE(CheckTemplate("Loop/Twice").empty());
    std::vector<LoadError> self = CheckTemplate("Loop/Self");
    // One error for each of the two places where Self includes itself, and no more from deeper
    // levels.
    ASSERT_EQ(self.size(), 2u);
    EXPECT_EQ(self[0].text(),
              "templates/Loop/Self.json: /objects/0/children/0/template: "
              "template 'Loop/Self' includes itself (Loop/Self -> Loop/Self)");
    std::vector<LoadError> loop = CheckTemplate("Loop/A");
    ASSERT_EQ(loop.size(), 2u);
    // The error lies in B but is found through A, so both files and paths are given in turn, and
    // the chain in brackets shows the whole round trip.
    EXPECT_EQ(loop[0].text(),
              "templates/Loop/A.json: /objects/0/children/0/template: templates/Loop/B.json: "
              "/objects/0/children/0/template: template 'Loop/A' includes itself "
              "(Loop/A -> Loop/B -> Loop/A)");
}

// Parameters are copied into the coroutine, so the shared pointer keeps the operation alive while
// it waits. The trace is only a pointer and must outlive the routine.
Routine AwaitLoad(std::shared_ptr<AsyncOperation> op, std::vector<std::string>* trace) {
    trace->push_back("waiting");
    co_await op;
    // Read after resuming, which shows that the new scene is already active when the wait ends.
    trace->push_back("loaded " + Engine::Current().sceneManager().GetActiveScene().name);
}

TEST_F(TemplateTest, RoutineAwaitsASceneLoad) {
    std::filesystem::create_directories(dir + "/scenes");
    std::ofstream(dir + "/build.json") << R"({ "scenes": ["Lvl1"] })";
    std::ofstream(dir + "/scenes/Lvl1.json") << R"({ "name": "Lvl1", "objects": [] })";
    ASSERT_TRUE(engine.sceneManager().LoadBuildList());
    GameObject* keeper = GameObject::Create("Keeper");
    // The load removes the objects of the scene before it, so the object that runs the routine has
    // to be carried across.
    GameObject::DontDestroyOnLoad(keeper);
    auto* owner = keeper->AddComponent<Probe>();
    std::vector<std::string> trace;
    owner->StartCoroutine(AwaitLoad(engine.sceneManager().LoadSceneAsync(0), &trace));
    // StartCoroutine runs the routine at once up to its first wait, so this holds before a frame
    // has passed.
    EXPECT_EQ(trace, std::vector<std::string>{"waiting"});
    Frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"waiting", "loaded Lvl1"}));
}

// The generator's state is static and needs no engine, hence a plain TEST. InitState restarts the
// sequence from the seed.
TEST(RandomTest, SameSeedSameSequence) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 8; ++i) v.push_back(Random::Range(0, 1000));
        return v;
    };
    Random::InitState(42);
    auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);
    for (int i = 0; i < 1000; ++i) {
        const float f = Random::Range(2.0f, 3.0f);
        // Either end is accepted for floats, so callers must not rely on the upper bound being
        // left out.
        ASSERT_TRUE(f >= 2.0f && f <= 3.0f);
        // An empty integer range returns its bound rather than failing.
        ASSERT_EQ(Random::Range(5, 5), 5);
    }
}

}  // namespace
}  // namespace pw
