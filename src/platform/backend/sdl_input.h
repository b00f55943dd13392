#pragma once
// SDL's mouse, touch and keys turned into the touch input's feed: the mouse is finger 0;
// touches take the lowest free finger slots; Ctrl or Alt held when the button goes down
// makes a two-finger twist (finger 1 mirrors the mouse through the screen centre);
// Escape and the Android back key are the back key; the arrow keys tilt a simulated
// gyroscope (Space levels it again).
#include <cstdint>
#include <map>
#include <optional>

#include "platform/input/input.h"

union SDL_Event;

namespace pw::backend {

class SdlInput {
public:
    // Tells the feed that a (simulated) gyroscope exists.
    void Attach(InputFeed& feed);
    // One SDL event; screenHeight flips SDL's top-down y into screen space.
    void Handle(const SDL_Event& event, InputFeed& feed, int screenWidth, int screenHeight);
    // Held arrow keys tilt the gyroscope by dt seconds' worth.
    void Tick(float dt, InputFeed& feed);

    static constexpr float kTiltSpeed = 60;  // degrees per second
    static constexpr float kMaxTilt = 60;

private:
    int FreeSlot() const;
    bool mouseDown_ = false;
    std::optional<Vector2> guiPress_;  // a press on a developer window, in window pixels
    bool twist_ = false;
    Vector2 centre_;
    std::map<int64_t, int> touches_;  // SDL finger id -> slot
    float tiltX_ = 0, tiltZ_ = 0;
};

}  // namespace pw::backend
