// What a drawn line and a cable cost per frame: a finger's whole kept path turned into world
// points (done every frame while a finger draws), a path's snapshot kept, and a spark's
// place on its spline.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/input/finger.h"
#include "platform/render/camera.h"
#include "platform/render/spline.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace {

void BM_LineFromFullFingerPath(benchmark::State& state) {
    pw::Engine engine;
    engine.CreateScene("Bench");
    pw::GameObject* o = pw::GameObject::Create("Main Camera");
    o->tag = "MainCamera";
    o->transform()->SetPosition({0, 0, -10});
    const pw::Camera* camera = o->AddComponent<pw::Camera>();
    pw::Finger f;
    for (size_t i = 0; i < pw::Finger::kMaxSnapshots; ++i) {
        f.screenPosition = {static_cast<float>(i % 500), static_cast<float>(i / 2)};
        f.snapshots.push_back(f.screenPosition);
    }
    std::vector<pw::Vector3> points;
    for (auto _ : state) {
        points.clear();
        for (pw::Vector2 s : f.snapshots)
            points.push_back(camera->ScreenToWorldPoint({s.x, s.y, 10}));
        benchmark::DoNotOptimize(points.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(f.snapshots.size()));
}
BENCHMARK(BM_LineFromFullFingerPath)->Unit(benchmark::kMicrosecond);

void BM_RecordSnapshotOnALongPath(benchmark::State& state) {
    pw::Finger f;
    float x = 0;
    for (auto _ : state) {
        x += 5;
        f.screenPosition = {x, 0};
        f.RecordSnapshot();
    }
    benchmark::DoNotOptimize(f.snapshots.data());
}
BENCHMARK(BM_RecordSnapshotOnALongPath);

void BM_SplineSample(benchmark::State& state) {
    const std::vector<pw::Vector3> nodes{{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}, {6, 1, 0}};
    float rate = 0;
    for (auto _ : state) {
        rate += 0.001f;
        if (rate > 4) rate = 0;
        benchmark::DoNotOptimize(pw::SampleSpline(nodes, rate));
    }
}
BENCHMARK(BM_SplineSample);

}  // namespace

BENCHMARK_MAIN();
