// Engine speed: update dispatch, scene loading, scene events.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_loader.h"

namespace pw {

// Does next to nothing in Update, so that the dispatch benchmark measures the engine's overhead
// and not the component's work. Bump is the operation that scene events call, both in the
// generated scene and in the event benchmark.
class Ticker : public Component {
public:
    int ticks = 0;
    float rate = 1;
    Vector3 axis;
    SceneEvent<> OnTick;
    void Update() override { ++ticks; }
    void Bump() { ++ticks; }
    // These names are the keys that SceneOf writes into its JSON and that BM_RaiseEvent looks up,
    // so a rename here must be made there too.
    static void Declare(TypeBuilder<Ticker>& t) {
        t.field("rate", &Ticker::rate)
            .field("axis", &Ticker::axis)
            .event("OnTick", &Ticker::OnTick)
            .op("Bump", &Ticker::Bump);
    }
};
PW_REGISTER_COMPONENT(Ticker)

class Plain : public Component {
public:
    std::string label;
    int count = 0;
    static void Declare(TypeBuilder<Plain>& t) {
        t.field("label", &Plain::label).field("count", &Plain::count);
    }
};
PW_REGISTER_COMPONENT(Plain)

// One frame over 10,000 updating components; the figure to read is ns per component.
static void BM_UpdateDispatch(benchmark::State& state) {
    Log::SetStderr(false);
    Engine engine;
    engine.CreateScene("B");
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) GameObject::Create("o")->AddComponent<Ticker>();
    // The first frame after creating the components runs untimed, which keeps one-off start work
    // out of the measurement.
    engine.Step(1 / 60.0f);
    for (auto _ : state) engine.Step(0.001f);  // no fixed step: pure dispatch
    state.SetItemsProcessed(state.iterations() * n);
    // The rate is components per second of measured time, and the inversion turns it into seconds
    // per component: 10,000 components in 50 us come out as 5 ns.
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000);

// Every object's OnTick refers to O0, so loading has to resolve one reference per object as well
// as build its components. O0 refers to itself.
static std::string SceneOf(int objects) {
    std::string s = R"({ "name": "Big", "objects": [)";
    for (int i = 0; i < objects; ++i) {
        s += std::string(i ? "," : "") + R"({ "name": "O)" + std::to_string(i) +
             R"(", "position": [1, 2, 3], "euler": [0, 45, 0], "components": [
                 { "type": "Ticker", "rate": 2.5, "axis": [0, 1, 0],
                   "OnTick": [ { "target": { "ref": "O0", "component": "Ticker" }, "call": "Bump" } ] },
                 { "type": "Plain", "label": "piece", "count": 3 },
                 { "type": "Plain", "label": "other" } ] })";
    }
    return s + "]}";
}

// Parsing and building a scene of 1,000 objects with 3 components each.
static void BM_LoadScene(benchmark::State& state) {
    Log::SetStderr(false);
    Engine engine;
    const std::string text = SceneOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SceneLoadResult r = SceneLoader::FromText("scenes/Big.json", text, 1);
        // A load that reports errors is marked as failed, since its time would not describe a
        // complete scene.
        if (!r.errors.empty()) state.SkipWithError(r.errors[0].text().c_str());
        benchmark::DoNotOptimize(r.scene.get());
    }
}
BENCHMARK(BM_LoadScene)->Arg(1000)->Unit(benchmark::kMillisecond);

// Raising a scene event with 10 data calls.
static void BM_RaiseEvent(benchmark::State& state) {
    Log::SetStderr(false);
    Engine engine;
    engine.CreateScene("B");
    auto* source = GameObject::Create("s")->AddComponent<Ticker>();
    // Looked up once, outside the timed loop, and shared by all ten calls. The result is used
    // unchecked, so Ticker must be registered with an operation of this name.
    const OperationInfo* bump = Registry::Find("Ticker")->FindOperation("Bump");
    for (int i = 0; i < 10; ++i) {
        auto* target = GameObject::Create("t")->AddComponent<Ticker>();
        source->OnTick.calls().push_back({Handle<Object>(target), bump, {}, false});
    }
    // One iteration is a whole Invoke with its ten targets, so the time per call is about a tenth
    // of the figure.
    for (auto _ : state) source->OnTick.Invoke();
}
BENCHMARK(BM_RaiseEvent);

}  // namespace pw

BENCHMARK_MAIN();
