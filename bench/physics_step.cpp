// One fixed physics step with 200 resting and 50 moving bodies.
#include <benchmark/benchmark.h>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace pw {
namespace {

void BM_FixedStep200Resting50Moving(benchmark::State& state) {
    Engine engine;
    engine.CreateScene("Bench");
    // Centred at -0.5 with a height of 1, the ground has its top face at y = 0.
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {200, 1, 200};
    for (int i = 0; i < 200; ++i) {
        GameObject* g = GameObject::Create("Rest");
        g->transform()->SetPosition({(i % 20) * 2.0f - 20, 0.5f, (i / 20) * 2.0f - 20});
        g->AddComponent<BoxCollider>();
        g->AddComponent<Rigidbody>();
    }
    std::vector<Rigidbody*> movers;
    for (int i = 0; i < 50; ++i) {
        GameObject* g = GameObject::Create("Move");
        // The movers start at z = 40 to 52, while the resting bodies lie between z = -20 and -2,
        // so the two groups stay apart.
        g->transform()->SetPosition({(i % 10) * 3.0f - 15, 0.5f, 40.0f + (i / 10) * 3.0f});
        g->AddComponent<SphereCollider>();
        auto* rb = g->AddComponent<Rigidbody>();
        rb->useGravity = false;
        movers.push_back(rb);
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    // These 200 steps simulate four seconds, before the movers are given any velocity.
    for (int i = 0; i < 200; ++i) world.Step(0.02f);  // let the resting ones settle and sleep
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Keep the movers sliding to and fro so they never sleep.
        const float dir = (n++ / 100) % 2 ? -1.0f : 1.0f;
        for (Rigidbody* rb : movers) rb->SetVelocity({2 * dir, 0, 0});
        state.ResumeTiming();
        world.Step(0.02f);
    }
}
BENCHMARK(BM_FixedStep200Resting50Moving)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pw

BENCHMARK_MAIN();
