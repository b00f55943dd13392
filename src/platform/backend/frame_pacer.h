#pragma once
// The window's frame clock: the time each frame took and the wait that holds the target
// frame rate. Lives in the backend because it reads SDL's high-resolution counter.
#include <cstdint>

namespace pw::backend {

class FramePacer {
public:
    FramePacer();
    // Starts a frame; answers the seconds since the last one, clamped to 0..0.1 so that a
    // stall (a debugger, a dragged window) does not make the game jump.
    float BeginFrame();
    // Waits out the rest of the frame at `fps` frames per second.
    void EndFrame(int fps);
    // Forgets the time spent away (paused, hidden) so the next frame does not count it.
    void Restart();
    // Sleeps until an event arrives or `ms` pass; for a paused, hidden window.
    static void WaitForEvent(int ms);

private:
    uint64_t ticksPerSecond_;
    uint64_t last_;
    uint64_t frameStart_;
};

}  // namespace pw::backend
