#pragma once
// The interface's touch side: which element is under a screen point, and the controls
// that get the touches. Made on first use (every canvas makes it when it wakes); it tells
// the touch input which points are over blocking elements and listens to its fingers: a
// finger going down on a control presses it, moving drags it (sliders), and lifting it
// over the same control clicks it.
#include <cstdint>
#include <unordered_map>

#include "platform/events/notification.h"
#include "platform/input/ui_hit_tester.h"
#include "platform/scene/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/widgets.h"

namespace pw {

struct Finger;

class UiSystem final : public EngineService, public UiHitTester {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;
    static UiSystem& Get() { return Engine::Current().Service<UiSystem>(); }

    // The topmost element that catches touches at the point: screen canvases by higher
    // sorting order, then world-space canvases seen by the main camera (higher order, then
    // nearer); within a canvas the later-drawn (later siblings, children over parents).
    // Elements under a canvas group that does not block are skipped.
    Graphic* Raycast(Vector2 screenPoint) const;
    // The control that a touch at the point would reach (interactable or not), or nullptr.
    UiControl* ControlAt(Vector2 screenPoint) const;
    bool IsOverBlockingElement(Vector2 screenPoint) const {
        return Raycast(screenPoint) != nullptr;
    }
    bool IsOverBlockingUi(Vector2 screenPoint) const override {
        return IsOverBlockingElement(screenPoint);
    }
    // A tap at the point: presses and clicks the control there when it is interactable.
    // True when a control took it.
    bool Click(Vector2 screenPoint);

private:
    void OnFingerDown(Finger* f);
    void OnFingerUpdate(Finger* f);
    void OnFingerUp(Finger* f);

    std::unordered_map<uint64_t, Handle<UiControl>> pressed_;  // finger id -> control
    Subscription down_, update_, up_;
    class Input* input_ = nullptr;
};

}  // namespace pw
