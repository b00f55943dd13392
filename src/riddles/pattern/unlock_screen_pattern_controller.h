#pragma once
// UnlockScreenPatternController: the pad of an unlock-pattern riddle. One finger slides
// from dot to dot; lines follow it; on lifting, the recorded dots are compared with
// targetPattern. A correct pattern blinks and raises OnCorrectPatternEvent (input stays
// off: solved); a wrong one blinks, is wiped, and the pad takes a new stroke.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/events/notification.h"
#include "platform/math/color.h"
#include "platform/scene/registry.h"
#include "riddles/pattern/pattern_rules.h"
#include "riddles/pattern/unlock_screen_dot.h"

namespace pw {

struct Finger;
class UnlockScreenPatternSprite;

// A dot's place in scene data: x is the row, y the column.
struct UnlockScreenGridCoordinate {
    int x = 0;
    int y = 0;
    bool operator==(const UnlockScreenGridCoordinate&) const = default;
    static void Declare(RecordBuilder<UnlockScreenGridCoordinate>& r) {
        r.field("x", &UnlockScreenGridCoordinate::x).field("y", &UnlockScreenGridCoordinate::y);
    }
};

// One row of the grid, indexed by column.
struct ScreenDotsRowStruct {
    std::vector<Handle<UnlockScreenDot>> screenDotsRow;
    static void Declare(RecordBuilder<ScreenDotsRowStruct>& r) {
        r.field("screenDotsRow", &ScreenDotsRowStruct::screenDotsRow);
    }
};

class UnlockScreenPatternController : public Component {
public:
    bool isEnabled = false;
    std::vector<UnlockScreenGridCoordinate> targetPattern;
    bool targetPatternAnyStartingPoint = false;
    bool targetPatternAnyDirection = false;
    bool closePattern = false;
    // The grid: element r is row r; the dot at [r][c] carries row r and col c.
    std::vector<ScreenDotsRowStruct> unlockScreenDots;
    Color startColor = Color::white();
    Color wrongColor = Color::red();
    Color correctColor = Color::green();
    Color fadedColor = Color::clear();
    int blinksNumber = 0;
    float blinkVisibleDuration = 0;
    float blinkInvisibleDuration = 0;
    SceneEvent<> OnCorrectPatternEvent;
    SceneEvent<> OnWrongPatternEvent;

    // The stroke so far and its segments in drawing order (the newest follows the finger).
    std::vector<UnlockScreenGridCoordinate> currentPattern;
    std::vector<Handle<UnlockScreenPatternSprite>> unlockScreenPatternSprites;

    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool v) { isEnabled = v; }

    // Every frame for every finger on the screen: enters dots and moves the loose line.
    void OnFingerUpdate(Finger* finger);
    // A finger lifted: the stroke's own finger submits it.
    void OnFingerUp(Finger* finger);

    void CreatePatternSprite(UnlockScreenDot* dot);
    void CreatePatternSpriteBetweenDots(UnlockScreenDot* startDot, UnlockScreenDot* endDot);
    // Takes in the dots jumped over between two points of the stroke.
    void AddMissedDots(UnlockScreenGridCoordinate previous, UnlockScreenGridCoordinate current);
    bool CheckIfPatternCorrect() const;
    // The drawn pattern as a cycle starting at `index`.
    std::vector<UnlockScreenGridCoordinate> SortCurrentPatternListToGetZeroIndex(int index) const;
    void ChangeLinesColor(Color c);
    void OnWrongPatternDelete();
    void ResetDots();

    // The dot at a grid place, or nullptr when the grid has none there.
    UnlockScreenDot* DotAt(UnlockScreenGridCoordinate p) const;
    // The scene data as the rules see it.
    riddles::PatternGrid Grid() const;
    riddles::PatternTarget Target() const;
    riddles::PatternStrokeRules Rules() const { return {Grid(), Target()}; }

    void Start() override;

    static void Declare(TypeBuilder<UnlockScreenPatternController>& t);

private:
    Routine OnCorrectPatternSequence();
    Routine OnWrongPatternSequence(void (UnlockScreenPatternController::*onCompleted)());
    bool OwnsStroke(const Finger& finger) const;
    Vector3 LocalPositionOf(const UnlockScreenDot* dot) const;

    Subscription fingerUpdate_, fingerUp_;
    // The finger that entered the first dot; it alone draws and submits while it is down.
    std::optional<uint64_t> strokeFinger_;
};

// The data check's proof: the shortest stroke the search finds and how many strokes of the
// target's length the release accepts; an error when no stroke draws the target.
void ReportPatternProof(const riddles::PatternStrokeRules& rules, CheckReport& report);

}  // namespace pw
