#pragma once
// The screen the game draws to: size in pixels and density. Headless runs and tests use the
// default portrait phone screen; the desktop frontend sets its window size here.

namespace pw {

class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr float kDefaultDpi = 200.0f;

    static int width();
    static int height();
    // Dots per inch; touch deltas are scaled by it.
    static float dpi();
    // Sizes below 1 pixel are refused (kept as they were) with a warning.
    static void SetResolution(int width, int height);
    // Values of 0 or less are refused with a warning.
    static void SetDpi(float dpi);
    // Back to 540x960 at 200 dpi.
    static void Reset();
};

}  // namespace pw
