/*
 * Gives read access to one shared clock state, plus a tick count taken directly from the steady
 * clock.
 */
#include "platform/time/time.h"

#include <chrono>

namespace pw {

Time::State& Time::state() {
    // Built on first use, so it is ready even for static initializers elsewhere.
    static State s;
    return s;
}

float Time::deltaTime() {
    return state().delta;
}
float Time::unscaledDeltaTime() {
    return state().inFixedStep ? state().fixedDelta : state().unscaledDelta;
}
float Time::time() {
    return static_cast<float>(state().time);
}
double Time::timeAsDouble() {
    return state().time;
}
float Time::unscaledTime() {
    return static_cast<float>(state().unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return state().unscaledTime;
}
float Time::fixedDeltaTime() {
    return state().fixedDelta;
}
float Time::timeScale() {
    return state().timeScale;
}
void Time::SetTimeScale(float scale) {
    state().timeScale = scale < 0 ? 0 : scale;
}
int64_t Time::frameCount() {
    return state().frame;
}

int32_t Time::tickCount() {
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // Keeps the low 32 bits, so the count turns negative after about 24.9 days and later wraps
    // around.
    return static_cast<int32_t>(static_cast<uint32_t>(ms));
}

}  // namespace pw
