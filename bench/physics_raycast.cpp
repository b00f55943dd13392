// 1,000 ray casts from a camera into a scene of 500 colliders.
#include <benchmark/benchmark.h>

#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace pw {
namespace {

void BM_Raycast1000Into500(benchmark::State& state) {
    Engine engine;
    engine.CreateScene("Bench");
    GameObject* cam = GameObject::Create("Cam");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -30});
    Camera* camera = cam->AddComponent<Camera>();
    // 500 colliders of every shape on a 25 x 20 grid, two depths.
    for (int i = 0; i < 500; ++i) {
        GameObject* g = GameObject::Create("C");
        // Columns run from -12 to 12 and rows from -10 to 9, both 1.2 apart. For i = 27 that is
        // column -10, row -9 and odd depth, giving (-12, -10.8, 3).
        g->transform()->SetPosition(
            {(i % 25 - 12) * 1.2f, (i / 25 % 20 - 10) * 1.2f, (i % 2) * 3.0f});
        g->layer = i % 3 == 0 ? 8 : 0;
        switch (i % 3) {
            case 0:
                g->AddComponent<BoxCollider>()->size = {0.8f, 0.8f, 0.8f};
                break;
            case 1:
                g->AddComponent<SphereCollider>()->radius = 0.4f;
                break;
            default:
                g->AddComponent<CapsuleCollider>()->height = 0.9f;
                break;
        }
    }
    std::vector<Ray> rays;
    // The rays cover the screen in 40 columns and 25 rows, with x from 3 to 529.5 and y from 5 to
    // 926.6.
    for (int i = 0; i < 1000; ++i)
        rays.push_back(
            camera->ScreenPointToRay(Vector2{(i % 40) * 13.5f + 3, (i / 40) * 38.4f + 5}));
    // No frame has run since the colliders were placed, so their transforms are synchronised here,
    // once and outside the timed loop.
    Physics::SyncTransforms();
    int hits = 0;
    for (auto _ : state) {
        for (const Ray& r : rays) {
            RaycastHit h;
            hits += Physics::Raycast(r, &h) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    // `hits` adds up over all iterations, so dividing by their number gives the hits for one set
    // of 1,000 rays.
    state.counters["hits_per_1000"] = static_cast<double>(hits) / state.iterations();
}
BENCHMARK(BM_Raycast1000Into500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pw

BENCHMARK_MAIN();
