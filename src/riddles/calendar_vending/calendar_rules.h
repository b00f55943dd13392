#pragma once
// Swipe-scrubbed clips: which clip plays, from where and how fast as a finger swipes over a
// calendar or a letter, where a released swipe snaps to, and how the calendar's page turns.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pw::riddles {

// The clip of a page: "Open" or "Close" followed by the page (calendar), or alone (letter,
// page < 0).
std::string ScrubClip(bool open, int page);

using ClipExists = std::function<bool(std::string_view)>;

struct ClipPlay {
    std::string clip;
    float time = 0;  // normalised
    bool operator==(const ClipPlay&) const = default;
};

struct ScrubStep {
    float speed = 0;               // the animator's playback speed from now on
    std::optional<ClipPlay> play;  // a clip to switch to first
    int page = 0;                  // the calendar's page afterwards
    bool operator==(const ScrubStep&) const = default;
};

// One frame of a swipe of strength s (already scaled) while `current` plays at `time`. A
// calendar (page >= 0) turns to the next or previous page when the opposite clip had not
// started, but only to a page whose clip exists; a missing clip changes nothing.
ScrubStep ScrubSwipe(std::string_view current, float time, int page, float s,
                     const ClipExists& exists);

// Where a released swipe goes: below 1 - minProgressToSnap, back along the opposite clip from
// the mirrored time; nullopt when the clip runs on to its end.
std::optional<ClipPlay> SnapOnRelease(std::string_view current, float time, int page,
                                      float minProgressToSnap);

// The page after a clip of `page` ended (opened: the next page's "Open" from its start;
// closed: the previous page's "Close"); nullopt when that clip does not exist, so the
// calendar stays where it is instead of losing its pages.
struct PageTurn {
    int page = 0;
    ClipPlay play;
    bool operator==(const PageTurn&) const = default;
};
std::optional<PageTurn> TurnPage(bool opened, int page, const ClipExists& exists);

// Where a swiped tear-off page flies: -1 towards its left place when the finger ended within
// maxAngle degrees of the page's right direction, 1 towards its right place when within
// maxAngle of the opposite, 0 nowhere (in x and y only).
int TearOffSide(float toFingerX, float toFingerY, float rightX, float rightY, float maxAngle);

}  // namespace pw::riddles
