// Copying a live object: the cost per object of a tree (its components, fields, children).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object_copy.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace pw {

// Gives the copy one member of each kind to handle: a string, a vector, an object handle and a
// scene event. The handle is set to the root of the tree being copied, so the references point
// inside that tree.
class CopyBenchPart : public Component {
public:
    std::string label = "part";
    std::vector<float> weights{1, 2, 3};
    Handle<GameObject> root;
    SceneEvent<> OnHit;
    static void Declare(TypeBuilder<CopyBenchPart>& t) {
        t.field("label", &CopyBenchPart::label)
            .field("weights", &CopyBenchPart::weights)
            .field("root", &CopyBenchPart::root)
            .event("OnHit", &CopyBenchPart::OnHit);
    }
};
PW_REGISTER_COMPONENT(CopyBenchPart)

// A root with n children, two components on each object, references to the root.
static void BM_CopyObjectTree(benchmark::State& state) {
    Log::SetStderr(false);
    Engine engine;
    engine.CreateScene("B");
    GameObject* root = GameObject::Create("Root");
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject* child = GameObject::Create("Child" + std::to_string(i));
        child->transform()->SetParent(root->transform(), false);
        for (int k = 0; k < 2; ++k) child->AddComponent<CopyBenchPart>()->root = root;
    }
    for (auto _ : state) {
        GameObject* copy = CopyObject(root);
        benchmark::DoNotOptimize(copy);
        // Destroying the copy is left out of the timing, but it must happen in every iteration:
        // otherwise the copies would pile up and later iterations would run in an ever larger
        // scene.
        state.PauseTiming();
        engine.DestroyImmediate(copy);
        state.ResumeTiming();
    }
    // The root counts as an object too, so the run with 10 children divides by 11 per iteration,
    // and the run with 100 by 101.
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * (n + 1),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CopyObjectTree)->Arg(10)->Arg(100);

}  // namespace pw

BENCHMARK_MAIN();
