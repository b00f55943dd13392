#pragma once
// The engine clock. Only the engine advances it, once per frame.

#include <cstdint>

namespace pw {

class Time {
public:
    // Seconds of the current frame, scaled.
    static float deltaTime();
    static float unscaledDeltaTime();
    // Seconds since the start, at the start of this frame.
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    // Seconds of a fixed step (1/50 s); inside FixedUpdate deltaTime is this too.
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
    // Milliseconds since the device started, as the platform's 32-bit tick count.
    static int32_t tickCount();

private:
    friend class Engine;
    struct State {
        double time = 0, unscaledTime = 0;
        float delta = 0, unscaledDelta = 0;
        float timeScale = 1.0f;
        float fixedDelta = 0.02f;
        bool inFixedStep = false;
        int64_t frame = 0;
    };
    static State& state();
};

}  // namespace pw
