// Stepping 1,000 animators through a looping three-curve clip with two events per loop, as
// the cup shuffle plays: the cost of sampling and of passing events per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/render/animator.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace {

constexpr int kAnimators = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// Called with the names that the benchmark gives the three children, so each curve's path has a
// matching object under its animator.
pw::AnimationCurve Curve(const std::string& path) {
    pw::AnimationCurve c;
    c.path = path;
    c.property = "localPosition";
    c.keys = {{0, {0, 0, 0}}, {0.5f, {1, 0, -1}}, {1, {2, 0, 0}}};
    return c;
}

void BM_AnimatorStep(benchmark::State& state) {
    pw::Engine engine;
    engine.CreateScene("Bench");
    std::vector<pw::Animator*> animators;
    // The listeners capture this counter by reference, so it is declared outside the loop that
    // creates them.
    int events = 0;
    for (int i = 0; i < kAnimators; ++i) {
        pw::GameObject* o = pw::GameObject::Create("Cups");
        for (const char* name : {"Cup1", "Cup2", "Cup3"})
            pw::GameObject::Create(name)->transform()->SetParent(o->transform());
        auto* a = o->AddComponent<pw::Animator>();
        pw::AnimatorState s;
        s.name = "Shuffle";
        s.clip.length = 3;
        s.clip.loop = true;
        s.clip.curves = {Curve("Cup1"), Curve("Cup2"), Curve("Cup3")};
        s.clip.events.resize(2);
        s.clip.events[0].time = 0.25f;
        s.clip.events[1].time = 0.75f;
        a->states.push_back(std::move(s));
        a->OnClipEvent.AddListener([&events](const std::string&) { ++events; });
        animators.push_back(a);
    }
    // The states must be filled in before this frame. Running it ahead of the timing loop keeps
    // the entry cost out of the result, and the loop then steps the animators directly, without
    // the rest of the engine's frame.
    engine.Step(kFrame);  // Start enters the state
    for (auto _ : state)
        for (pw::Animator* a : animators) a->Step(kFrame);
    // Using the count keeps the compiler from discarding the listeners' work.
    benchmark::DoNotOptimize(events);
    // One iteration steps all 1,000 animators, so the items per second are single animator steps.
    state.SetItemsProcessed(state.iterations() * kAnimators);
}
BENCHMARK(BM_AnimatorStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
