/*
 * Turns each vibration call into a request record and a log line, with no timing or playback. The
 * calls all end in Record, which keeps them in call order; Cancel is one more entry and removes
 * nothing before it.
 */
#include "platform/sdk/vibration_desktop.h"

#include "platform/log/log.h"

namespace pw {

namespace {
std::string Join(const std::vector<int64_t>& pattern) {
    std::string s;
    for (size_t i = 0; i < pattern.size(); ++i) s += (i ? ", " : "") + std::to_string(pattern[i]);
    return s;
}
}  // namespace

void DesktopVibration::Record(VibrationRequest r, const std::string& line) {
    requests_.push_back(std::move(r));
    Log::Info("[Vibration] " + line);
}

void DesktopVibration::Init() {
    initialized_ = true;
    // Fields left out take their defaults, 0 ms, no pattern and repeat -1, which matters when
    // requests are compared for equality.
    Record({VibrationRequest::Kind::Init}, "Init");
}

void DesktopVibration::Vibrate(int64_t milliseconds) {
    Record({VibrationRequest::Kind::Vibrate, milliseconds},
           "Vibrate " + std::to_string(milliseconds) + " ms");
}

void DesktopVibration::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    // The 0 fills the milliseconds slot, since the fields are given by position.
    Record({VibrationRequest::Kind::Pattern, 0, pattern, repeat},
           "Pattern [" + Join(pattern) + "] repeat " + std::to_string(repeat));
}

void DesktopVibration::Cancel() {
    Record({VibrationRequest::Kind::Cancel}, "Cancel");
}
void DesktopVibration::VibratePop() {
    Record({VibrationRequest::Kind::Pop, 50}, "Pop 50 ms");
}
void DesktopVibration::VibratePeek() {
    Record({VibrationRequest::Kind::Peek, 100}, "Peek 100 ms");
}

void DesktopVibration::VibrateNope() {
    // Wait 0, vibrate 50, wait 50, vibrate 50: two short pulses with no delay before the first.
    const std::vector<int64_t> nope{0, 50, 50, 50};
    Record({VibrationRequest::Kind::Nope, 0, nope, -1}, "Nope [" + Join(nope) + "] repeat -1");
}

void DesktopVibration::VibrateDefault() {
    Record({VibrationRequest::Kind::Default}, "Default vibration");
}

}  // namespace pw
