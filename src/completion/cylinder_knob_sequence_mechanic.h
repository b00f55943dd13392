#pragma once
// CylinderKnobSequenceMechanic: a dial that must be turned through a secret sequence of
// angles, each held for a number of checks in a row.
#include <vector>

#include "platform/scene/registry.h"

namespace pw {

struct CylinderKnobSequenceMechanicData {
    Vector3 targetRotation;  // local Euler, -180..180
    int targetRepetitons = 1;
    int repetitions = 0;
    static void Declare(RecordBuilder<CylinderKnobSequenceMechanicData>& r) {
        using D = CylinderKnobSequenceMechanicData;
        r.field("targetRotation", &D::targetRotation)
            .field("targetRepetitons", &D::targetRepetitons)
            .field("repetitions", &D::repetitions);
    }
};

class CylinderKnobSequenceMechanic : public Component {
public:
    Handle<Transform> cylinderKnob;
    std::vector<CylinderKnobSequenceMechanicData> knobSequences;
    Vector3Int axesToCheck{0, 0, 1};
    bool ignoreMoveIfCloseToSTart = false;
    float ignoreMaxDistance = 0;
    float targetRotationMaxDistance = 0;
    bool isActive = false;
    int currentSequenceNumber = 0;
    SceneEvent<> OnCorrectMoveEvent, OnInvalidMoveEvent, OnSequenceCompletedEvent,
        OnAllSequencesCompletedEvent;
    Vector3 startRotation180;

    bool IsActive() const { return isActive; }
    void SetIsActive(bool v) { isActive = v; }
    void CheckIfCorrectSequenceMove();
    void ResetSequencesToStartState();

    void Start() override;
    static void Declare(TypeBuilder<CylinderKnobSequenceMechanic>& t);
};

}  // namespace pw
