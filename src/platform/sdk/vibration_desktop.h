#pragma once
// The vibration plug-in of the desktop build: no vibrator, so it logs what it was asked
// ("[Vibration] ...") and records it for tests.
#include <string>
#include <vector>

#include "platform/sdk/vibration.h"

namespace pw {

struct VibrationRequest {
    enum class Kind { Init, Vibrate, Pattern, Cancel, Pop, Peek, Nope, Default } kind;
    int64_t milliseconds = 0;      // Vibrate
    std::vector<int64_t> pattern;  // Pattern, Nope
    int repeat = -1;               // Pattern, Nope
    bool operator==(const VibrationRequest&) const = default;
};

class DesktopVibration final : public VibrationPlugin {
public:
    void Init() override;
    void Vibrate(int64_t milliseconds) override;
    void Vibrate(const std::vector<int64_t>& pattern, int repeat) override;
    void Cancel() override;
    void VibratePop() override;
    void VibratePeek() override;
    void VibrateNope() override;
    void VibrateDefault() override;

    const std::vector<VibrationRequest>& requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }
    bool initialized() const { return initialized_; }

private:
    void Record(VibrationRequest r, const std::string& line);
    std::vector<VibrationRequest> requests_;
    bool initialized_ = false;
};

}  // namespace pw
