/*
 * Tracks numbered sliders that sit on the sides of a pyramid, either on its turnable top or on its
 * bottom, and compares their sums with targets. Turning the top shifts the sides of the top
 * sliders, and a slider's own move flips it between top and bottom; both then refresh which
 * sliders may move. slidersData is the shared state behind all of this. SaveStartTopRotation must
 * come before OnTopRotation, which measures the turn from the saved angles. The sums are compared
 * in CheckIfRiddleSolved, a separate operation that the turn and slider handlers do not call.
 */
#include "riddles/numbers/pyramid_numbers_sum_mechanic.h"

#include <cmath>

#include "core/level_id.h"
#include "input/drag_rotate_360_base.h"
#include "input/slider_3d_move_on_click.h"
#include "platform/device/culture_format.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "riddles/keypads/numbers_changer_controller.h"
#include "riddles/kit/solver.h"
#include "riddles/numbers/pyramid_rules.h"

namespace pw {
namespace {

// Numbers in log lines and messages as the game writes them everywhere ("44", "0.4888889").
std::string Text(float v) {
    return FormatNumber(v, "");
}

// Copies the scene data into plain rules, so the solver can try moves without touching the scene.
riddles::PyramidRules RulesOf(const PyramidNumbersSumMechanic& m) {
    riddles::PyramidRules rules;
    rules.sideCount = m.possiblePositionsCount;
    rules.sidesWithTrack = m.globalPositionsWithSlider;
    // The values are matched by position: target, sides to sum, bottom count, top count.
    // CheckIfRiddleSolved lists them in the same order.
    for (auto& d : m.pyramidRiddlesSolveData)
        rules.sums.push_back({d.targetValue, d.globalPositionsToSum, d.countOnBot, d.countOnTop});
    return rules;
}

riddles::PyramidRules::State StateOf(const std::vector<PyramidSliders3DData>& sliders) {
    riddles::PyramidRules::State state;
    for (auto& s : sliders) state.push_back({s.sliderValue, s.globalPosition, s.isTop});
    return state;
}

void CheckPyramid(const PyramidNumbersSumMechanic& m, CheckReport& r) {
    const int n = m.possiblePositionsCount;
    if (n < 2) {
        r.Error("possiblePositionsCount must be at least 2");
        return;
    }
    // Four sides need a step of 90. The tolerance is there because steps such as 360/7 have no
    // exact float.
    if (std::fabs(m.globalPositionRotationStep * n - 360.0f) > 0.01f)
        r.Error("globalPositionRotationStep " + Text(m.globalPositionRotationStep) +
                " is not 360 / " + std::to_string(n));
    if (!m.topTransform.get()) r.Error("topTransform is not set");
    if (m.pyramidRiddlesSolveData.empty()) r.Error("no sums to reach: the riddle could never end");
    if (m.slidersData.empty()) r.Error("slidersData is empty");
    for (size_t i = 0; i < m.slidersData.size(); ++i) {
        const auto& s = m.slidersData[i];
        if (!s.slider3D.get()) r.Error("slider " + std::to_string(i) + " has no slider3D");
        if (s.globalPosition < 0 || s.globalPosition >= n)
            r.Error("slider " + std::to_string(i) + " is at side " +
                    std::to_string(s.globalPosition) + ", outside 0.." + std::to_string(n - 1));
    }
    for (size_t i = 0; i < m.pyramidRiddlesSolveData.size(); ++i)
        if (!m.pyramidRiddlesSolveData[i].numbersChanger.get())
            r.Error("sum " + std::to_string(i) + " has no numbersChanger to show it");
    // The search needs consistent data, so it is left out once an error has been found.
    if (!r.errors().empty()) return;
    const auto rules = RulesOf(m);
    const auto start = StateOf(m.slidersData);
    // A riddle that starts on its targets would be solved without a move.
    if (rules.IsSolved(start)) {
        r.Error("the sums are reached at the start");
        return;
    }
    auto result = riddles::Solve(rules, start, 100000);
    if (!result.solved())
        r.Error("unsolvable from the scene data: " + result.message);
    else
        r.Proven("solved in " + std::to_string(result.moves.size()) + " moves (" +
                 std::to_string(result.statesVisited) + " states)");
}

}  // namespace

void PyramidNumbersSumMechanic::Declare(TypeBuilder<PyramidNumbersSumMechanic>& t) {
    using M = PyramidNumbersSumMechanic;
    t.field("pyramidRiddlesSolveData", &M::pyramidRiddlesSolveData)
        .field("slidersData", &M::slidersData)
        .field("globalPositionsWithSlider", &M::globalPositionsWithSlider)
        .field("topTransform", &M::topTransform)
        .field("possiblePositionsCount", &M::possiblePositionsCount)
        .field("rotationAxis", &M::rotationAxis)
        .field("globalPositionRotationStep", &M::globalPositionRotationStep)
        .event("OnRiddleSolved", &M::OnRiddleSolved)
        .op("CheckIfRiddleSolved", &M::CheckIfRiddleSolved)
        .op("SaveStartTopRotation", &M::SaveStartTopRotation)
        .op("OnTopRotation", &M::OnTopRotation)
        .op("OnStartSliderMove", &M::OnStartSliderMove)
        .op("OnEndSliderMove", &M::OnEndSliderMove)
        .op("OnSlider3DPositionChange", &M::OnSlider3DPositionChange)
        .check(CheckPyramid);
}

void PyramidNumbersSumMechanic::Awake() {
    // The rotation control is looked up on the top's own object. Without one, topRotate stays
    // unset and slider moves are merely counted.
    if (Transform* top = topTransform.get())
        topRotate = top->gameObject()->GetComponent<DragRotate360Base>();
}

void PyramidNumbersSumMechanic::Start() {
    for (auto& s : slidersData) s.positionsCount = possiblePositionsCount;
    // Blocked sliders are blocked from the start, not only after the first turn.
    UpdateMovableSliders();
}

int PyramidNumbersSumMechanic::AxisIndex() const {
    // Compares with exactly 1: (1,0,0) gives 0, (0,1,0) gives 1, and everything else counts as z.
    if (rotationAxis.x == 1) return 0;
    if (rotationAxis.y == 1) return 1;
    return 2;
}

void PyramidNumbersSumMechanic::SaveStartTopRotation() {
    // A turn taken up again before the last one settled counts from where that one began.
    if (turnPending_) return;
    if (Transform* top = topTransform.get()) startTopRotation = top->localEulerAngles();
    // Stays set until OnTopRotation takes the turn. If a turn starts at 0, is grabbed again at 40
    // and settles at 90, it counts as 0 to 90, not 40 to 90.
    turnPending_ = true;
}

void PyramidNumbersSumMechanic::OnTopRotation() {
    Transform* top = topTransform.get();
    // A side count below 1 would make the remainder below divide by zero or wrap wrongly.
    if (!top || possiblePositionsCount < 1) return;
    turnPending_ = false;
    const int axis = AxisIndex();
    const float oldAngle = startTopRotation[axis];
    const float newAngle = top->localEulerAngles()[axis];
    riddles::SideMove move =
        riddles::PyramidSideMove(oldAngle, newAngle, globalPositionRotationStep);
    // The warning changes nothing: the rounded number of sides is still applied.
    if (move.farFromWhole)
        Log::Warning("Value before round is far from int, old: " + Text(oldAngle) +
                     ", new: " + Text(newAngle) + ", move: " + Text(move.raw) +
                     ", rounded: " + std::to_string(move.sides) +
                     ", level id: " + std::to_string(CurrentLevelIdOrMinusOne()));
    // The remainder is taken twice because % keeps the sign in C++. With 4 sides, side 0 moved by
    // -1 gives -1, then 3, and stays 3; side 3 moved by 1 gives 0. Bottom sliders keep their side.
    for (auto& s : slidersData)
        if (s.isTop)
            s.globalPosition = ((s.globalPosition + move.sides) % possiblePositionsCount +
                                possiblePositionsCount) %
                               possiblePositionsCount;
    // Comes after the shift, since the rule for movable sliders works from the new sides.
    UpdateMovableSliders();
}

void PyramidNumbersSumMechanic::UpdateMovableSliders() {
    // Built in the order of slidersData, with unset sliders included, so that movable[i] belongs
    // to slidersData[i].
    std::vector<riddles::PyramidSlider> sliders;
    for (auto& s : slidersData) sliders.push_back({s.sliderValue, s.globalPosition, s.isTop});
    const std::vector<bool> movable =
        riddles::PyramidMovableSliders(sliders, globalPositionsWithSlider);
    for (size_t i = 0; i < slidersData.size(); ++i)
        if (auto* slider = slidersData[i].slider3D.get()) slider->canMove = movable[i];
}

void PyramidNumbersSumMechanic::OnStartSliderMove() {
    // A count and not a flag, because sliders can overlap in time: with two moving, the end of the
    // first leaves 1 and the top stays locked until the second ends.
    ++movingSliders;
    if (auto* rotate = topRotate.get()) rotate->rotationEnabled = false;
}

void PyramidNumbersSumMechanic::OnEndSliderMove() {
    // An end without a matching start stops at 0; a negative count would keep later moves from
    // unlocking the top at the right time.
    movingSliders = std::max(0, movingSliders - 1);
    if (movingSliders == 0)
        if (auto* rotate = topRotate.get()) rotate->rotationEnabled = true;
}

void PyramidNumbersSumMechanic::OnSlider3DPositionChange(Slider3DMoveOnClick* slider) {
    // The null test matters because a null argument would otherwise equal the first unset slider3D
    // and flip that entry.
    for (auto& s : slidersData)
        if (slider && s.slider3D.get() == slider) {
            Log::Info("Change position");
            // The side stays the same; just the half changes, which alters both the sums and which
            // sliders may move.
            s.isTop = !s.isTop;
            UpdateMovableSliders();
            return;
        }
    Log::Error("Slider not found!");
}

void PyramidNumbersSumMechanic::CheckIfRiddleSolved() {
    std::vector<riddles::PyramidSlider> sliders;
    for (auto& s : slidersData) sliders.push_back({s.sliderValue, s.globalPosition, s.isTop});
    // Without any sums the riddle does not count as solved, where an empty loop would otherwise
    // leave this true.
    bool all = !pyramidRiddlesSolveData.empty();
    // Every sum is worked out, even after one fails, so that every display updates.
    for (auto& d : pyramidRiddlesSolveData) {
        const int sum = riddles::PyramidSumOf(
            sliders, {d.targetValue, d.globalPositionsToSum, d.countOnBot, d.countOnTop});
        Log::Info("Sum = " + std::to_string(sum) + ", target = " + std::to_string(d.targetValue));
        // The display gets the sum whether or not it matches, so the player sees how far off it
        // is.
        if (auto* display = d.numbersChanger.get()) display->SetNumberToActive(sum);
        all = all && sum == d.targetValue;
    }
    // Raised once when the sums are reached, again only after they were lost.
    if (all && !solved_) OnRiddleSolved.Invoke();
    // Falls back to false as soon as one sum is off, which arms the event for the next time.
    solved_ = all;
}

PW_REGISTER_COMPONENT(PyramidNumbersSumMechanic)

}  // namespace pw
