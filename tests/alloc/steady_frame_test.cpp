// A steady frame of a loaded scene in which nothing happens allocates nothing. This binary
// replaces the global operator new to count.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/scene/registry.h"
#include "platform/scene/scene_loader.h"
#include "platform/time/time.h"
#include "support/engine_fixture.h"

namespace {
// Atomic because operator new may be called from several threads at once.
std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t n) {
    ++gAllocations;
    // malloc may return null for a size of zero, which would look like a failure, so one byte is
    // requested instead.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The memory comes from malloc, so both forms of delete must hand it to free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace pw {

class Idler : public Component {
public:
    float t = 0;
    void Update() override { t += Time::deltaTime(); }
    void FixedUpdate() override { t -= Time::deltaTime(); }
    // The position is written in every frame, so updating a transform is part of what must not
    // allocate.
    void LateUpdate() override { transform()->SetLocalPosition({t, 0, 0}); }
};
PW_REGISTER_COMPONENT(Idler)

namespace {

using SteadyFrame = EngineTest;

TEST_F(SteadyFrame, AllocatesNothing) {
    std::string objects;
    // Builds 50 objects, each with an Idler and a child; the comma goes before every object but
    // the first.
    for (int i = 0; i < 50; ++i)
        objects += std::string(i ? "," : "") + R"({ "name": "O)" + std::to_string(i) +
                   R"(", "components": [ { "type": "Idler" } ], "children": [ { "name": "C" } ] })";
    auto r = SceneLoader::FromText("scenes/S.json",
                                   R"({ "name": "S", "objects": [)" + objects + "]}", 1);
    ASSERT_TRUE(r.errors.empty());
    engine.ActivateScene(engine.AdoptScene(std::move(r.scene)));
    Frames(3);  // starts and first-frame work done
    // Read after the warm-up, so only the next 120 frames count.
    const long before = gAllocations.load();
    Frames(120);
    EXPECT_EQ(gAllocations.load() - before, 0);
}

}  // namespace
}  // namespace pw
