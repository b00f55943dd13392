#pragma once
// The vibration plug-in over the device's vibrator, and the engine's way to it. The game
// reaches the plug-in through Vibration::Get(); a frontend or a test may put its own in.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/engine.h"

namespace pw {

class VibrationPlugin {
public:
    virtual ~VibrationPlugin() = default;
    virtual void Init() = 0;
    // One pulse of `milliseconds`.
    virtual void Vibrate(int64_t milliseconds) = 0;
    // Alternating wait and vibrate durations in milliseconds; repeat -1 plays once, 0 repeats
    // from the start until cancelled (other indices repeat from there).
    virtual void Vibrate(const std::vector<int64_t>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
    // One 50 ms pulse.
    virtual void VibratePop() = 0;
    // One 100 ms pulse.
    virtual void VibratePeek() = 0;
    // The pattern 0, 50, 50, 50, once.
    virtual void VibrateNope() = 0;
    // The engine's own default vibration (a short system pulse).
    virtual void VibrateDefault() = 0;
};

class Vibration final : public EngineService {
public:
    explicit Vibration(Engine& engine);
    static Vibration& Get() { return Engine::Current().Service<Vibration>(); }

    // The desktop plug-in until another is set.
    VibrationPlugin& plugin() { return *plugin_; }
    void SetPlugin(std::unique_ptr<VibrationPlugin> plugin);

private:
    std::unique_ptr<VibrationPlugin> plugin_;
};

}  // namespace pw
