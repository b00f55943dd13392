/*
 * Measures the time between frames and sleeps off what is left of each frame's time budget.
 */
#include "platform/backend/frame_pacer.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace pw::backend {

FramePacer::FramePacer()
    : ticksPerSecond_(SDL_GetPerformanceFrequency()),
      last_(SDL_GetPerformanceCounter()),
      frameStart_(last_) {}

float FramePacer::BeginFrame() {
    frameStart_ = SDL_GetPerformanceCounter();
    const float dt = float(double(frameStart_ - last_) / ticksPerSecond_);
    last_ = frameStart_;
    // Caps a long stall at a tenth of a second.
    return std::clamp(dt, 0.0f, 0.1f);
}

void FramePacer::EndFrame(int fps) {
    const double spent = double(SDL_GetPerformanceCounter() - frameStart_) / ticksPerSecond_;
    // At 50 fps, a frame that took 5 ms waits 15 ms.
    const double wait = 1.0 / (fps > 0 ? fps : 60) - spent;
    if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
}

void FramePacer::Restart() {
    // Keeps the time before this call out of the next delta.
    last_ = SDL_GetPerformanceCounter();
}

void FramePacer::WaitForEvent(int ms) {
    SDL_WaitEventTimeout(nullptr, ms);
}

}  // namespace pw::backend
