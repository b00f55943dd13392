/*
 * Checks when the engine calls component callbacks, resumes coroutines and ends its services. The
 * fixture points a global at its own vector, Tracer components append an entry for each callback,
 * and tests compare the trace after stepping the engine by hand. Coroutine tests count through
 * pointers to local variables instead. The last part lets one engine service use another and then
 * ends the engine to see which goes first.
 */
#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/time/time.h"

namespace pw {
namespace {

// Tracer uses this unchecked. Each Engine is local to a test body and so ends before TearDown
// clears the pointer; an engine kept in the fixture would outlive it.
std::vector<std::string>* gTrace = nullptr;

class Tracer : public Component {
public:
    std::string label = "t";
    void Awake() override { gTrace->push_back(label + ".Awake"); }
    void OnEnable() override { gTrace->push_back(label + ".OnEnable"); }
    void Start() override { gTrace->push_back(label + ".Start"); }
    void Update() override { gTrace->push_back(label + ".Update"); }
    void FixedUpdate() override { gTrace->push_back(label + ".FixedUpdate"); }
    void LateUpdate() override { gTrace->push_back(label + ".LateUpdate"); }
    void OnDisable() override { gTrace->push_back(label + ".OnDisable"); }
    void OnDestroy() override { gTrace->push_back(label + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gTrace = &trace; }
    void TearDown() override { gTrace = nullptr; }
    std::vector<std::string> trace;
};

TEST_F(LifecycleTest, FrameOrderFromCreationToDestruction) {
    Engine engine;
    engine.CreateScene("Test");
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Tracer>()->label = "a";
    // Awake and OnEnable ran inside AddComponent, before the label was set.
    EXPECT_EQ(trace, (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
    trace.clear();
    engine.Step(0.02f);  // exactly one fixed step
    EXPECT_EQ(trace,
              (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    trace.clear();
    Object::Destroy(go);
    EXPECT_TRUE(trace.empty());  // deferred to the end of the frame
    // Destruction leaves the raw pointer dangling, so the handle is what can still be asked
    // afterwards whether the object is gone.
    Handle<GameObject> handle(go);
    engine.Step(0.01f);  // no fixed step this frame
    EXPECT_EQ(trace,
              (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_TRUE(handle.gone());
}

TEST_F(LifecycleTest, InactiveObjectWakesOnActivation) {
    Engine engine;
    engine.CreateScene("Test");
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    // On an inactive object, adding a component calls nothing; even Awake waits for the
    // activation.
    auto* t = go->AddComponent<Tracer>();
    EXPECT_TRUE(trace.empty());
    // Disabled before the object becomes active, so that Awake is seen to depend on the object
    // alone, while OnEnable and Start also need the component enabled.
    t->SetEnabled(false);
    go->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"t.Awake"}));
    engine.Step(0.01f);
    t->SetEnabled(true);
    // The two steps add up to 0.015 s, short of the 0.02 s fixed step, which is why the trace has
    // no FixedUpdate.
    engine.Step(0.005f);
    EXPECT_EQ(trace, (std::vector<std::string>{"t.Awake", "t.OnEnable", "t.Start", "t.Update",
                                               "t.LateUpdate"}));
}

// Counts before it waits, so starting it already gives 1 and each later frame adds one. The
// counter must stay valid for as long as the routine can resume.
Routine CountFrames(int* counter) {
    for (;;) {
        ++*counter;
        co_await Wait::nextFrame();
    }
}

Routine WaitThenMark(float seconds, double* markedAt) {
    co_await Wait::seconds(seconds);
    *markedAt = Time::timeAsDouble();
}

TEST_F(LifecycleTest, RoutinesRunOnTheFixedClockAndStopWithTheirOwner) {
    Engine engine;
    engine.CreateScene("Test");
    GameObject* go = GameObject::Create("A");
    auto* t = go->AddComponent<Tracer>();
    int frames = 0;
    double markedAt = -1;
    t->StartCoroutine(CountFrames(&frames));
    t->StartCoroutine(WaitThenMark(2.5f, &markedAt));
    EXPECT_EQ(frames, 1);  // the first part runs at once
    engine.Run(149, 1 / 60.0f);
    // 149 frames of 1/60 s make about 2.483 s, still short of 2.5, so the mark keeps its initial
    // -1.
    EXPECT_EQ(markedAt, -1);
    engine.Step(1 / 60.0f);  // frame 150: 2.5 s after the start
    EXPECT_NEAR(markedAt, 2.5, 1e-6);
    // One count from the start plus one for each of the 150 frames.
    EXPECT_EQ(frames, 151);
    Object::Destroy(go);  // the routine still runs in this frame, destruction ends it
    engine.Run(3, 1 / 60.0f);
    // Three frames were run but only the first added to 151, since the owner was destroyed at the
    // end of it.
    EXPECT_EQ(frames, 152);
}

TEST_F(LifecycleTest, RoutineOnAnInactiveObjectIsRefused) {
    Engine engine;
    engine.CreateScene("Test");
    LogCapture log;
    GameObject* go = GameObject::Create("Sleeper");
    auto* t = go->AddComponent<Tracer>();
    go->SetActive(false);
    int frames = 0;
    EXPECT_FALSE(t->StartCoroutine(CountFrames(&frames)));
    // Zero shows that not even the first part ran, whereas a routine started on an active object
    // would have counted 1 at once.
    EXPECT_EQ(frames, 0);
    EXPECT_TRUE(log.contains(
        LogLevel::Warning,
        "Coroutine couldn't be started because the game object 'Sleeper' is inactive"));
}

}  // namespace
}  // namespace pw

namespace pw {
namespace {

struct OlderService : EngineService {
    explicit OlderService(Engine&) {}
    int users = 0;
};

struct NewerService : EngineService {
    // Asking for OlderService here makes sure it exists before this constructor finishes, and that
    // sets which of the two is older.
    explicit NewerService(Engine& e) : engine(e) { ++engine.Service<OlderService>().users; }
    // Like an interface system unhooking itself from touch input when the engine ends.
    ~NewerService() override {
        // The lookup may give null, so the result is recorded and tested before use. Were the
        // older service already gone, seen would become false.
        OlderService* older = engine.FindService<OlderService>();
        *seen = older != nullptr;
        if (older) --older->users;
    }
    Engine& engine;
    // The destructor writes through this unchecked, so it has to be set before the engine ends.
    bool* seen = nullptr;
};

TEST(EngineServices, GoNewestFirstAndMayStillFindOlderOnes) {
    bool seen = false;
    {
        // The inner block ends the engine, and with it both services, before seen is checked; seen
        // lives outside because it is written during that teardown.
        Engine engine;
        engine.Service<NewerService>().seen = &seen;
        EXPECT_EQ(engine.FindService<OlderService>()->users, 1);
    }
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace pw
