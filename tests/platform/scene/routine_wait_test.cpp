// Waits of no time: a routine that waits zero or less seconds resumes in a later frame,
// so one that starts itself again after such a wait runs once a frame, not for ever.
#include <gtest/gtest.h>

#include "platform/scene/registry.h"
#include "support/engine_fixture.h"

namespace pw {

class Restarter : public Component {
public:
    float wait = 0;
    bool realtime = false;
    int runs = 0;
    void Start() override { StartCoroutine(Again()); }
    Routine Again() {
        co_await (realtime ? Wait::secondsRealtime(wait) : Wait::seconds(wait));
        // Bounded, so that a frame that never ends shows as a count rather than a hang.
        if (++runs < 1000) StartCoroutine(Again());
    }
};
PW_REGISTER_COMPONENT(Restarter)

namespace {

using RoutineWaitTest = EngineTest;

TEST_F(RoutineWaitTest, ZeroOrNegativeWaitsResumeOncePerFrame) {
    for (float wait : {0.0f, -1.0f, -std::numeric_limits<float>::infinity()}) {
        for (bool realtime : {false, true}) {
            SCOPED_TRACE(std::to_string(wait) + (realtime ? " realtime" : ""));
            GameObject* o = GameObject::Create("R");
            auto* r = o->AddComponent<Restarter>();
            r->wait = wait;
            r->realtime = realtime;
            Frames(1);  // Start: waiting
            const int started = r->runs;
            Frames(3);
            EXPECT_EQ(r->runs - started, 3);
            GameObject::Destroy(o);
            Frames(1);
        }
    }
}

}  // namespace
}  // namespace pw
