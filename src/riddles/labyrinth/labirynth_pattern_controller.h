#pragma once
// LabirynthPatternController: the mirrored labyrinth's board. The player draws a path from
// one start point along the grid's rows and columns while the mirror path follows from the
// other start; reaching an end point solves it (OnCorrectPatternEvent), and touching a
// barrier or the mirror path, or lifting the finger, fails the attempt
// (OnWrongPatternEvent): the paths blink and are wiped, and the player tries again.
#include <functional>
#include <vector>

#include "platform/events/notification.h"
#include "platform/scene/registry.h"
#include "riddles/labyrinth/labirynth_point.h"
#include "riddles/labyrinth/labyrinth_rules.h"

namespace pw {

struct Finger;
class LabirynthPatternSprite;

// Row, column of a grid point; in scene data {"x": row, "y": col}.
struct LabirynthGridCoordinate {
    int x = 0;
    int y = 0;
    bool operator==(const LabirynthGridCoordinate&) const = default;
    operator riddles::LabirynthCoord() const { return {x, y}; }
    static void Declare(RecordBuilder<LabirynthGridCoordinate>& r) {
        r.field("x", &LabirynthGridCoordinate::x).field("y", &LabirynthGridCoordinate::y);
    }
};

struct LabirynthPointsRowStruct {
    std::vector<Handle<LabirynthPoint>> screenDotsRow;
    static void Declare(RecordBuilder<LabirynthPointsRowStruct>& r) {
        r.field("screenDotsRow", &LabirynthPointsRowStruct::screenDotsRow);
    }
};

class LabirynthPatternController : public Component {
public:
    bool isEnabled = true;
    std::vector<LabirynthGridCoordinate> currentPattern;
    std::vector<LabirynthGridCoordinate> symmetryCurrentPattern;
    std::vector<Handle<LabirynthPoint>> labirynthStartPoints;
    Handle<LabirynthPoint> playerStartedPoint;
    Handle<LabirynthPoint> symmetryStartedPoint;
    std::vector<LabirynthPointsRowStruct> labirynthPoints;
    std::vector<Handle<LabirynthPatternSprite>> labirynthPatternSprites;
    std::vector<Handle<LabirynthPatternSprite>> labirynthSymmetryPatternSprites;
    Color wrongColor{0.9f, 0.2f, 0.2f, 1};
    Color correctColor{0.2f, 0.8f, 0.3f, 1};
    Color fadedColor{1, 1, 1, 0.2f};
    int blinksNumber = 3;
    float blinkVisibleDuration = 0.2f;
    float blinkInvisibleDuration = 0.15f;
    SceneEvent<> OnCorrectPatternEvent;
    SceneEvent<> OnWrongPatternEvent;

    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool value) { isEnabled = value; }
    // Solved once the player's path reached an end point; input stays off from then on.
    bool solved() const { return solved_; }

    void OnFingerUpdate(Finger* finger);
    void OnFingerUp(Finger* finger);
    // A segment touched a barrier or the mirror path: the running attempt fails. Ignored
    // outside a running attempt (no path, input off, solved), so a hit counts once.
    void OnBarrierHit();
    void CreatePatternSprite(LabirynthPoint* point, bool player);
    std::vector<LabirynthPoint*> GetAllPointsOnTheWay(LabirynthGridCoordinate current,
                                                      LabirynthGridCoordinate target) const;
    LabirynthGridCoordinate GetPointForSymmetry(LabirynthGridCoordinate playerPoint) const;
    // The mirror of a world point, worked out in the board's local space.
    Vector3 GetMousePointForSymmetry(Vector3 worldPoint) const;
    void UpdatePointPosition(Vector3 worldPoint);
    void ChangeLinesColor(Color color);
    void OnWrongPatternDelete();
    void ResetDots();
    Routine OnCorrectPatternSequence();
    Routine OnWrongPatternSequence(std::function<void()> onCompleted);

    // The point at a cell, or nullptr for an empty cell or one outside the grid.
    LabirynthPoint* PointAt(LabirynthGridCoordinate c) const;
    // The board as the rules see it; the template's segment thickness comes from its
    // collider. Problems with the data instead, one message each.
    riddles::LabirynthRules Rules() const;
    std::vector<std::string> DataErrors() const;

    void Start() override;
    void OnDestroy() override;

    static void Declare(TypeBuilder<LabirynthPatternController>& t);

private:
    void BeginPath(LabirynthPoint* start);
    void Fail();
    Subscription update_, up_;
    bool solved_ = false;
};

}  // namespace pw
