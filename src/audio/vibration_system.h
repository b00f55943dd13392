#pragma once
// Named vibrations over the vibration plug-in, dropped while the player's vibration
// setting is off. Lives with the scene it was made in.
#include <cstdint>
#include <vector>

#include "platform/scene/registry.h"

namespace pw {

class VibrationSystem : public Component {
public:
    enum class VibrationPatterns { standard = 0, custom = 1 };

    // The setting as applied; the options panel writes it directly.
    bool isOn = false;
    // Wait 250 ms, vibrate 100 ms.
    std::vector<int64_t> pattern0{250, 100};

    // An existing VibrationSystem among the loaded objects, else a new object
    // "VibrationSystem" with one.
    static VibrationSystem* instance();

    void TapVibrateCustom(int time);
    void TapVibratePatternOnce(int patternId);
    void TapVibratePatternUnlimited(int patternId);
    // The engine's default vibration, on a phone only.
    void TapVibrate();
    // Works whatever the setting.
    void TapCancelVibrate();
    void TapPopVibrate();
    void TapPeekVibrate();
    void TapNopeVibrate();
    // Only pattern 0 exists; any other id is warned about and gives pattern 0.
    std::vector<int64_t> GetPattern(int patternId) const;

    // Initialises the plug-in and reads the stored setting.
    void Awake() override;

    static void Declare(TypeBuilder<VibrationSystem>& t);
};

}  // namespace pw
