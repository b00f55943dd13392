/*
 * Keeps one screen size and density for the whole process behind static accessors. The state is
 * created with the defaults on first use, and the setters check their input before writing, so a
 * refused call changes nothing.
 */
#include "platform/render/screen.h"

#include <string>

#include "platform/log/log.h"

namespace pw {
namespace {
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
};
ScreenState& State() {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return State().dpi;
}

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Warning("Screen size " + std::to_string(width) + "x" + std::to_string(height) +
                     " refused");
        return;
    }
    State().width = width;
    State().height = height;
}

void Screen::SetDpi(float dpi) {
    // The negated comparison refuses NaN as well, which dpi <= 0 would let through.
    if (!(dpi > 0)) {
        Log::Warning("Screen dpi " + std::to_string(dpi) + " refused");
        return;
    }
    State().dpi = dpi;
}

void Screen::Reset() {
    State() = {};
}

}  // namespace pw
