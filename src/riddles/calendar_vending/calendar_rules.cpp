/*
 * Decides, without touching an animator, which clip a swipe, a release or a finished clip leads
 * to, and which way a torn-off page goes. Opening and closing clips are treated as mirror images,
 * so a change of direction continues at 1 - time in the opposite clip. Callers pass in the clip
 * lookup and carry out the returned step.
 */
#include "riddles/calendar_vending/calendar_rules.h"

#include <algorithm>
#include <cmath>

namespace pw::riddles {

std::string ScrubClip(bool open, int page) {
    std::string name = open ? "Open" : "Close";
    if (page >= 0) name += std::to_string(page);
    return name;
}

ScrubStep ScrubSwipe(std::string_view current, float time, int page, float s,
                     const ClipExists& exists) {
    ScrubStep step;
    step.page = page;
    if (s == 0 || !std::isfinite(s)) return step;
    const bool open = s > 0;
    std::string target = ScrubClip(open, page);
    if (current != target) {
        // Reversing "Open2" at 0.4 gives "Close2" at 0.6. The clamp makes t exactly 1 for a clip
        // still at its start, which the next test relies on.
        float t = std::clamp(1 - time, 0.0f, 1.0f);
        if (page >= 0 && t == 1) {
            // The other clip had not begun: this swipe belongs to the neighbouring page.
            const int next = page + (open ? 1 : -1);
            const std::string turned = ScrubClip(open, next);
            if (exists(turned)) {
                // Swiping down on "Open2" at time 0 lands here: page 1, with "Close1" from its
                // start.
                step.page = next;
                target = turned;
                t = 0;
            }
        }
        if (exists(target)) step.play = ClipPlay{target, t};
    }
    step.speed = std::fabs(s);
    return step;
}

std::optional<ClipPlay> SnapOnRelease(std::string_view current, float time, int page,
                                      float minProgressToSnap) {
    // The negated test also lets a NaN time run on instead of snapping.
    if (!(time < 1 - minProgressToSnap)) return std::nullopt;
    const bool wasOpening = current == ScrubClip(true, page);
    return ClipPlay{ScrubClip(!wasOpening, page), 1 - time};
}

std::optional<PageTurn> TurnPage(bool opened, int page, const ClipExists& exists) {
    const int next = page + (opened ? 1 : -1);
    const std::string clip = ScrubClip(opened, next);
    if (!exists(clip)) return std::nullopt;
    return PageTurn{next, {clip, 0}};
}

int TearOffSide(float toFingerX, float toFingerY, float rightX, float rightY, float maxAngle) {
    const float a = std::hypot(toFingerX, toFingerY), b = std::hypot(rightX, rightY);
    if (a == 0 || b == 0) return 0;
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    const float c = std::clamp((toFingerX * rightX + toFingerY * rightY) / (a * b), -1.0f, 1.0f);
    const float angle = std::acos(c) * 57.29578f;
    // With maxAngle 30, an angle of 10 gives -1, 170 gives 1 and 90 gives 0.
    if (angle < maxAngle) return -1;
    if (angle > 180 - maxAngle) return 1;
    return 0;
}

}  // namespace pw::riddles
