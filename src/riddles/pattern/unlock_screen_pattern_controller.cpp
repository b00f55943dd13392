/*
 * Lets a finger draw a pattern over a pad of dots and judges it on release. Finger updates cast a
 * ray into the scene; a free dot that is hit joins currentPattern and starts a line segment, and
 * the newest segment follows the finger. Lifting the finger turns input off through isEnabled,
 * compares the points with the target and starts a blink routine. After a wrong stroke that
 * routine clears the pad and turns input on again. A separate check searches for a stroke that
 * draws the target.
 */
#include "riddles/pattern/unlock_screen_pattern_controller.h"

#include <string>

#include "platform/input/finger.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/routine.h"
#include "riddles/kit/solver.h"
#include "riddles/pattern/unlock_screen_dot.h"
#include "riddles/pattern/unlock_screen_pattern_sprite.h"

namespace pw {
namespace {

riddles::PatternPoint ToPoint(UnlockScreenGridCoordinate p) {
    return {p.x, p.y};
}

std::string PlaceText(size_t r, size_t c) {
    return "[" + std::to_string(r) + "][" + std::to_string(c) + "]";
}

// Grid, places and target as `check` needs them before a stroke can be searched.
bool CheckGrid(const UnlockScreenPatternController& c, CheckReport& r) {
    bool ok = true;
    auto error = [&](std::string m) {
        r.Error(std::move(m));
        ok = false;
    };
    if (c.unlockScreenDots.empty()) error("unlockScreenDots is empty: the pad has no dots");
    for (size_t row = 0; row < c.unlockScreenDots.size(); ++row) {
        const auto& dots = c.unlockScreenDots[row].screenDotsRow;
        if (dots.empty()) error("row " + std::to_string(row) + " of unlockScreenDots has no dots");
        for (size_t col = 0; col < dots.size(); ++col) {
            const UnlockScreenDot* dot = dots[col].get();
            if (!dot) {
                error("dot " + PlaceText(row, col) + " is not set");
                continue;
            }
            // A touch records the dot's own row and col, while DotAt looks it up by its place in
            // the lists, so the two must agree.
            if (dot->row != static_cast<int>(row) || dot->col != static_cast<int>(col))
                error("dot " + PlaceText(row, col) + " '" + dot->gameObject()->name +
                      "' carries row " + std::to_string(dot->row) + ", col " +
                      std::to_string(dot->col) + ": it would record the wrong place");
            // A touch counts only on the pad's own children.
            if (dot->transform()->parent() != c.transform())
                error("dot " + PlaceText(row, col) + " '" + dot->gameObject()->name +
                      "' is not a child of the pad: touches on it are ignored");
        }
    }
    if (c.targetPattern.empty()) error("targetPattern is empty: no stroke can match it");
    const riddles::PatternGrid grid = c.Grid();
    for (size_t i = 0; i < c.targetPattern.size(); ++i) {
        const UnlockScreenGridCoordinate p = c.targetPattern[i];
        if (!grid.Has(ToPoint(p)))
            error("targetPattern point " + std::to_string(i) + " (" + std::to_string(p.x) + ", " +
                  std::to_string(p.y) + ") is not a dot of the grid");
    }
    return ok;
}

}  // namespace

void ReportPatternProof(const riddles::PatternStrokeRules& rules, CheckReport& report) {
    const auto solve = riddles::Solve(rules, rules.Start(), 200000);
    if (!solve.solved()) {
        report.Error("no stroke draws targetPattern: " + solve.message);
        return;
    }
    const size_t n = rules.target().points.size();
    std::string how = "a stroke of " + std::to_string(solve.moves.size()) + " dots draws it (" +
                      std::to_string(solve.statesVisited) + " states searched)";
    const riddles::StrokeCount count = riddles::CountStrokes(rules.grid(), rules.target());
    // Counts from a walk stopped at its limit are only partial, so they are left out; the stroke
    // already found still proves the target.
    if (count.complete)
        how += "; " + std::to_string(count.accepted) + " of " + std::to_string(count.strokes) +
               " strokes of " + std::to_string(n) + " dots are accepted";
    report.Proven(how);
}

void UnlockScreenPatternController::Declare(TypeBuilder<UnlockScreenPatternController>& t) {
    using C = UnlockScreenPatternController;
    t.field("isEnabled", &C::isEnabled)
        .field("targetPattern", &C::targetPattern)
        .field("targetPatternAnyStartingPoint", &C::targetPatternAnyStartingPoint)
        .field("targetPatternAnyDirection", &C::targetPatternAnyDirection)
        .field("closePattern", &C::closePattern)
        .field("unlockScreenDots", &C::unlockScreenDots)
        .field("startColor", &C::startColor)
        .field("wrongColor", &C::wrongColor)
        .field("correctColor", &C::correctColor)
        .field("fadedColor", &C::fadedColor)
        .field("blinksNumber", &C::blinksNumber)
        .field("blinkVisibleDuration", &C::blinkVisibleDuration)
        .field("blinkInvisibleDuration", &C::blinkInvisibleDuration)
        .event("OnCorrectPatternEvent", &C::OnCorrectPatternEvent)
        .event("OnWrongPatternEvent", &C::OnWrongPatternEvent)
        .op("SetIsEnabled", &C::SetIsEnabled)
        .op("ChangeLinesColor", &C::ChangeLinesColor)
        .op("OnWrongPatternDelete", &C::OnWrongPatternDelete)
        .op("ResetDots", &C::ResetDots)
        .check([](const C& c, CheckReport& r) {
            // The search is tried only after the grid passes, since it sees row lengths and would
            // not notice an unset or misplaced dot.
            if (CheckGrid(c, r)) ReportPatternProof(c.Rules(), r);
        });
}

void UnlockScreenPatternController::Start() {
    Input& input = Input::Get();
    fingerUpdate_ = input.fingerUpdate.Subscribe([this](Finger* f) { OnFingerUpdate(f); });
    fingerUp_ = input.fingerUp.Subscribe([this](Finger* f) { OnFingerUp(f); });
}

// Lengths may differ from row to row, and an unset entry still counts as a place.
riddles::PatternGrid UnlockScreenPatternController::Grid() const {
    riddles::PatternGrid grid;
    for (const auto& row : unlockScreenDots)
        grid.rowLengths.push_back(static_cast<int>(row.screenDotsRow.size()));
    return grid;
}

riddles::PatternTarget UnlockScreenPatternController::Target() const {
    riddles::PatternTarget target;
    for (UnlockScreenGridCoordinate p : targetPattern) target.points.push_back(ToPoint(p));
    target.anyStartingPoint = targetPatternAnyStartingPoint;
    target.anyDirection = targetPatternAnyDirection;
    return target;
}

// Gives null for a place off the grid or an unset entry, so callers test the result.
UnlockScreenDot* UnlockScreenPatternController::DotAt(UnlockScreenGridCoordinate p) const {
    if (p.x < 0 || static_cast<size_t>(p.x) >= unlockScreenDots.size()) return nullptr;
    const auto& row = unlockScreenDots[static_cast<size_t>(p.x)].screenDotsRow;
    if (p.y < 0 || static_cast<size_t>(p.y) >= row.size()) return nullptr;
    return row[static_cast<size_t>(p.y)].get();
}

// Segments are placed in the pad's local space, so the dot's world position is converted. The dot
// must not be null.
Vector3 UnlockScreenPatternController::LocalPositionOf(const UnlockScreenDot* dot) const {
    return transform()->InverseTransformPoint(dot->transform()->position());
}

// An unclaimed stroke is open to any finger; once claimed, other fingers are ignored while Input
// still knows the owner.
bool UnlockScreenPatternController::OwnsStroke(const Finger& finger) const {
    // A stroke whose finger has gone (lifted while input was off) is free to take over.
    return !strokeFinger_ || *strokeFinger_ == finger.id ||
           !Input::Get().FindFinger(*strokeFinger_);
}

void UnlockScreenPatternController::OnFingerUpdate(Finger* finger) {
    if (!isEnabled || !finger || !OwnsStroke(*finger)) return;
    // A finger that went down on a button of the overlay is pressing that, not drawing.
    if (currentPattern.empty() && finger->startedOverGui) return;
    const Camera* camera = Camera::main();
    if (!camera) return;
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay(finger->screenPosition), &hit,
                          Physics::kInfinity, LayerMask::kEverything))
        return;
    GameObject* hitObject = hit.gameObject();
    if (!hitObject) return;
    auto* dot = hitObject->GetComponent<UnlockScreenDot>();
    if (dot && hit.transform()->parent() == transform()) {
        const UnlockScreenGridCoordinate at{dot->row, dot->col};
        if (!dot->Used()) {
            CreatePatternSprite(dot);
            dot->SetUsed(true);
            // The first dot of a stroke becomes the one that can close it. For later dots, those
            // jumped over must be recorded before this one to keep the order of the line.
            if (currentPattern.empty())
                dot->canReuse = true;
            else
                AddMissedDots(currentPattern.back(), at);
            currentPattern.push_back(at);
            // Set on each new dot, so a finger that takes over from a vanished one becomes the
            // owner.
            strokeFinger_ = finger->id;
            return;
        }
        // Coming back to the first dot closes the figure once. Its place is not recorded again,
        // only the dots jumped over. With a single point the finger may simply still be on that
        // dot, so nothing closes.
        if (dot->canReuse && currentPattern.size() > 1) {
            CreatePatternSprite(dot);
            AddMissedDots(currentPattern.back(), at);
            dot->canReuse = false;
            return;
        }
    } else if (hitObject != gameObject()) {
        // Over another object the loose line keeps its last end; over the pad itself or a used dot
        // it follows the finger.
        return;
    }
    if (unlockScreenPatternSprites.empty()) return;
    if (auto* loose = unlockScreenPatternSprites.back().get())
        loose->UpdateTargetPoint(transform()->InverseTransformPoint(hit.point));
}

void UnlockScreenPatternController::OnFingerUp(Finger* finger) {
    if (!isEnabled || currentPattern.empty() || !finger || !OwnsStroke(*finger)) return;
    strokeFinger_.reset();
    // Input goes off before the result is known, so no new stroke can mix with the blinking.
    isEnabled = false;
    // The last segment leads from the last dot to the finger and joins nothing: three dots entered
    // one after another make three segments, of which two stay.
    if (!unlockScreenPatternSprites.empty()) {
        if (auto* loose = unlockScreenPatternSprites.back().get())
            Object::Destroy(loose->gameObject());
        unlockScreenPatternSprites.pop_back();
    }
    if (CheckIfPatternCorrect()) {
        // Added before the routine starts, so the closing line blinks with the rest.
        if (closePattern)
            CreatePatternSpriteBetweenDots(DotAt(currentPattern.front()),
                                           DotAt(currentPattern.back()));
        // After an accepted stroke input stays off and the lines remain, unless other code changes
        // that.
        StartCoroutine(OnCorrectPatternSequence());
        OnCorrectPatternEvent.Invoke();
    } else {
        StartCoroutine(OnWrongPatternSequence(&UnlockScreenPatternController::ResetDots));
        OnWrongPatternEvent.Invoke();
    }
}

// The new segment starts with both ends on the dot; finger updates then move its far end.
void UnlockScreenPatternController::CreatePatternSprite(UnlockScreenDot* dot) {
    if (!dot) return;
    const Vector3 at = LocalPositionOf(dot);
    auto* segment = UnlockScreenPatternSprite::AddUnlockScreenPatternSprite(transform(), at, at);
    if (!segment) return;
    segment->SetColor(startColor);
    unlockScreenPatternSprites.emplace_back(segment);
    // The line that followed the finger now ends on this dot.
    const size_t n = unlockScreenPatternSprites.size();
    if (n > 1)
        if (auto* previous = unlockScreenPatternSprites[n - 2].get())
            previous->UpdateTargetPoint(at);
}

void UnlockScreenPatternController::CreatePatternSpriteBetweenDots(UnlockScreenDot* startDot,
                                                                   UnlockScreenDot* endDot) {
    if (!startDot || !endDot) return;
    auto* segment = UnlockScreenPatternSprite::AddUnlockScreenPatternSprite(
        transform(), LocalPositionOf(startDot), LocalPositionOf(endDot));
    if (!segment) return;
    segment->SetColor(startColor);
    unlockScreenPatternSprites.emplace_back(segment);
}

// Records the dots between the two places and marks them used: from (0,0) to (0,2) that is (0,1).
// They get no segment of their own, since the straight line already crosses them. A dot used
// earlier is recorded again.
void UnlockScreenPatternController::AddMissedDots(UnlockScreenGridCoordinate previous,
                                                  UnlockScreenGridCoordinate current) {
    for (riddles::PatternPoint p :
         riddles::MissedDots(Grid(), ToPoint(previous), ToPoint(current))) {
        const UnlockScreenGridCoordinate at{p.x, p.y};
        currentPattern.push_back(at);
        if (UnlockScreenDot* dot = DotAt(at)) dot->SetUsed(true);
    }
}

// Uses the same rule as PatternStrokeRules::IsSolved, so the check and the play agree on what is
// accepted.
bool UnlockScreenPatternController::CheckIfPatternCorrect() const {
    riddles::PatternPoints drawn;
    for (UnlockScreenGridCoordinate p : currentPattern) drawn.push_back(ToPoint(p));
    return riddles::PatternMatches(drawn, Target());
}

// Reads the stroke as a cycle from index: with four points and index 2 the order is 2, 3, 0, 1. An
// index past the end wraps round, and a negative one gives an empty list.
std::vector<UnlockScreenGridCoordinate>
UnlockScreenPatternController::SortCurrentPatternListToGetZeroIndex(int index) const {
    riddles::PatternPoints drawn;
    for (UnlockScreenGridCoordinate p : currentPattern) drawn.push_back(ToPoint(p));
    std::vector<UnlockScreenGridCoordinate> sorted;
    if (index < 0) return sorted;
    for (riddles::PatternPoint p : riddles::RotatedToStart(drawn, static_cast<size_t>(index)))
        sorted.push_back({p.x, p.y});
    return sorted;
}

void UnlockScreenPatternController::ChangeLinesColor(Color c) {
    for (const auto& h : unlockScreenPatternSprites)
        if (auto* segment = h.get()) segment->SetColor(c);
}

Routine UnlockScreenPatternController::OnCorrectPatternSequence() {
    // Only the dots of the stroke are tinted, and the blinking below changes just the lines.
    for (UnlockScreenGridCoordinate p : currentPattern)
        if (UnlockScreenDot* dot = DotAt(p)) dot->Tint(correctColor);
    // Bright and faded phases alternate, beginning and ending bright: 3 blinks give 5 phases. Zero
    // blinks give -1, so the loop is skipped. Widening before doubling keeps a large number from
    // overflowing.
    const int64_t phases = 2 * static_cast<int64_t>(blinksNumber) - 1;
    for (int64_t i = 0; i < phases; ++i) {
        const bool on = i % 2 == 0;
        ChangeLinesColor(on ? correctColor : fadedColor);
        co_await Wait::seconds(on ? blinkVisibleDuration : blinkInvisibleDuration);
    }
}

Routine UnlockScreenPatternController::OnWrongPatternSequence(
    void (UnlockScreenPatternController::*onCompleted)()) {
    // The whole pad is tinted, not just the dots of the stroke.
    for (const auto& row : unlockScreenDots)
        for (const auto& h : row.screenDotsRow)
            if (UnlockScreenDot* dot = h.get()) dot->Tint(wrongColor);
    const int64_t phases = 2 * static_cast<int64_t>(blinksNumber) - 1;
    for (int64_t i = 0; i < phases; ++i) {
        const bool on = i % 2 == 0;
        ChangeLinesColor(on ? wrongColor : fadedColor);
        co_await Wait::seconds(on ? blinkVisibleDuration : blinkInvisibleDuration);
    }
    // The order sets the final look: first the dots are tinted with startColor, then ResetDots
    // gives them their unused sprite and colour. No wait lies between, so input is not back on for
    // a frame with dots still marked used.
    OnWrongPatternDelete();
    if (onCompleted) (this->*onCompleted)();
}

// Segments are destroyed before the list is cleared, as the list is how they are found. The used
// flags stay as they are; ResetDots clears those.
void UnlockScreenPatternController::OnWrongPatternDelete() {
    for (const auto& h : unlockScreenPatternSprites)
        if (auto* segment = h.get()) Object::Destroy(segment->gameObject());
    for (const auto& row : unlockScreenDots)
        for (const auto& h : row.screenDotsRow)
            if (UnlockScreenDot* dot = h.get()) dot->Tint(startColor);
    unlockScreenPatternSprites.clear();
    currentPattern.clear();
    strokeFinger_.reset();
    isEnabled = true;
}

void UnlockScreenPatternController::ResetDots() {
    for (const auto& row : unlockScreenDots)
        for (const auto& h : row.screenDotsRow)
            if (UnlockScreenDot* dot = h.get()) {
                // A stroke lifted without closing leaves this flag on its first dot. If it stayed,
                // the next stroke could close on that dot as well as on its own first one.
                dot->canReuse = false;
                dot->SetUsed(false);
            }
}

PW_REGISTER_COMPONENT(UnlockScreenPatternController)

}  // namespace pw
