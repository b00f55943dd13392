/*
 * Judges the dial's current angle against a list of steps each time the scene calls
 * CheckIfCorrectSequenceMove. Start records the resting angle first, since it is handed to the
 * check as the reference for ignoring moves near the start. The step data is copied into plain
 * values, CheckKnob decides the outcome, the counters are copied back, and the outcome is turned
 * into scene events.
 */
#include "completion/cylinder_knob_sequence_mechanic.h"

#include "completion/match_rules.h"
#include "core/angle_helpers.h"
#include "platform/scene/transform.h"

namespace pw {

void CylinderKnobSequenceMechanic::Declare(TypeBuilder<CylinderKnobSequenceMechanic>& t) {
    using K = CylinderKnobSequenceMechanic;
    t.field("cylinderKnob", &K::cylinderKnob)
        .field("knobSequences", &K::knobSequences)
        .field("axesToCheck", &K::axesToCheck)
        .field("ignoreMoveIfCloseToSTart", &K::ignoreMoveIfCloseToSTart)
        .field("ignoreMaxDistance", &K::ignoreMaxDistance)
        .field("targetRotationMaxDistance", &K::targetRotationMaxDistance)
        .field("isActive", &K::isActive)
        .field("currentSequenceNumber", &K::currentSequenceNumber)
        .event("OnCorrectMoveEvent", &K::OnCorrectMoveEvent)
        .event("OnInvalidMoveEvent", &K::OnInvalidMoveEvent)
        .event("OnSequenceCompletedEvent", &K::OnSequenceCompletedEvent)
        .event("OnAllSequencesCompletedEvent", &K::OnAllSequencesCompletedEvent)
        .op("CheckIfCorrectSequenceMove", &K::CheckIfCorrectSequenceMove)
        .op("ResetSequencesToStartState", &K::ResetSequencesToStartState)
        .op("SetIsActive", &K::SetIsActive)
        .check([](const K& k, CheckReport& r) {
            if (!k.cylinderKnob.get()) r.Error("no cylinderKnob set");
            if (k.knobSequences.empty()) r.Error("knobSequences is empty");
            // Written as a negated comparison so that NaN is reported too, not just zero and
            // negative values.
            if (!(k.targetRotationMaxDistance > 0))
                r.Error("targetRotationMaxDistance is not above 0: no step can be met");
        });
}

void CylinderKnobSequenceMechanic::Start() {
    // Without a knob the start angle keeps its default value.
    if (const Transform* knob = cylinderKnob.get())
        startRotation180 = EulerAnglesHelper::Euler_0_360_To_180_Minus180(knob->localEulerAngles());
}

void CylinderKnobSequenceMechanic::CheckIfCorrectSequenceMove() {
    const Transform* knob = cylinderKnob.get();
    if (!isActive || !knob) return;
    std::vector<KnobStep> steps;
    // Both counts are ints, so swapping them here would still compile; the required count comes
    // before the count reached so far.
    for (const auto& s : knobSequences)
        steps.push_back({s.targetRotation, s.targetRepetitons, s.repetitions});
    KnobCheck c;
    // Targets are written in -180..180, so the reading is brought into that range first: 350
    // degrees becomes -10.
    c.angles180 = EulerAnglesHelper::Euler_0_360_To_180_Minus180(knob->localEulerAngles());
    c.start180 = startRotation180;
    c.axesToCheck = axesToCheck;
    c.targetRotationMaxDistance = targetRotationMaxDistance;
    c.ignoreMoveIfCloseToStart = ignoreMoveIfCloseToSTart;
    c.ignoreMaxDistance = ignoreMaxDistance;
    const KnobOutcome outcome = CheckKnob(steps, currentSequenceNumber, c);
    // Copied back before any event is raised, so listeners see the new counts, and a listener that
    // calls ResetSequencesToStartState does not have its zeros overwritten. This also runs for
    // ignored moves.
    for (size_t i = 0; i < steps.size(); ++i) knobSequences[i].repetitions = steps[i].repetitions;
    switch (outcome) {
        case KnobOutcome::Ignored:
            return;
        case KnobOutcome::Invalid:
            OnInvalidMoveEvent.Invoke();
            return;
        case KnobOutcome::Correct:
            OnCorrectMoveEvent.Invoke();
            return;
        case KnobOutcome::StepCompleted:
            OnCorrectMoveEvent.Invoke();
            OnSequenceCompletedEvent.Invoke();
            return;
        // The last step raises the all-completed event in place of OnSequenceCompletedEvent, so
        // listeners that react to each finished step need both.
        case KnobOutcome::AllCompleted:
            OnCorrectMoveEvent.Invoke();
            OnAllSequencesCompletedEvent.Invoke();
            return;
    }
}

void CylinderKnobSequenceMechanic::ResetSequencesToStartState() {
    for (auto& s : knobSequences) s.repetitions = 0;
}

PW_REGISTER_COMPONENT(CylinderKnobSequenceMechanic)

}  // namespace pw
