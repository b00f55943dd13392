#pragma once
// PyramidNumbersSumMechanic: numbered sliders on the sides of a pyramid, each in the
// turnable top or the fixed bottom; turning the top carries its sliders round, a tap moves
// a slider between top and bottom, and given sides must show given sums.
#include <vector>

#include "platform/scene/registry.h"

namespace pw {

class DragRotate360Base;
class NumbersChangerController;
class Slider3DMoveOnClick;

struct PyramidSliders3DData {
    Handle<Slider3DMoveOnClick> slider3D;
    int sliderValue = 0;
    int globalPosition = 0;
    bool isTop = false;
    int positionsCount = 0;

    static void Declare(RecordBuilder<PyramidSliders3DData>& r) {
        r.field("slider3D", &PyramidSliders3DData::slider3D)
            .field("sliderValue", &PyramidSliders3DData::sliderValue)
            .field("globalPosition", &PyramidSliders3DData::globalPosition)
            .field("isTop", &PyramidSliders3DData::isTop)
            .field("positionsCount", &PyramidSliders3DData::positionsCount);
    }
};

struct PyramidRiddleSolveData {
    Handle<NumbersChangerController> numbersChanger;
    int targetValue = 0;
    std::vector<int> globalPositionsToSum;
    bool countOnBot = true;
    bool countOnTop = true;

    static void Declare(RecordBuilder<PyramidRiddleSolveData>& r) {
        r.field("numbersChanger", &PyramidRiddleSolveData::numbersChanger)
            .field("targetValue", &PyramidRiddleSolveData::targetValue)
            .field("globalPositionsToSum", &PyramidRiddleSolveData::globalPositionsToSum)
            .field("countOnBot", &PyramidRiddleSolveData::countOnBot)
            .field("countOnTop", &PyramidRiddleSolveData::countOnTop);
    }
};

class PyramidNumbersSumMechanic : public Component {
public:
    std::vector<PyramidRiddleSolveData> pyramidRiddlesSolveData;
    std::vector<PyramidSliders3DData> slidersData;
    std::vector<int> globalPositionsWithSlider;
    Handle<Transform> topTransform;
    int possiblePositionsCount = 4;
    int movingSliders = 0;
    // Found on topTransform at creation.
    Handle<DragRotate360Base> topRotate;
    Vector3Int rotationAxis{0, 1, 0};
    float globalPositionRotationStep = 90;
    SceneEvent<> OnRiddleSolved;
    Vector3 startTopRotation;

    void CheckIfRiddleSolved();
    // Bound to the start of a turn of the top.
    void SaveStartTopRotation();
    // Bound to the end of a turn (after the top settled on a side).
    void OnTopRotation();
    void OnStartSliderMove();
    void OnEndSliderMove();
    void OnSlider3DPositionChange(Slider3DMoveOnClick* slider);

    void Awake() override;
    void Start() override;

    static void Declare(TypeBuilder<PyramidNumbersSumMechanic>& t);

private:
    int AxisIndex() const;
    void UpdateMovableSliders();
    // A turn has started and its side move is not counted yet.
    bool turnPending_ = false;
    bool solved_ = false;
};

}  // namespace pw
