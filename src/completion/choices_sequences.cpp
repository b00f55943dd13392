/*
 * Runs a series of choice sequences on a scene object and turns the outcomes of the choice rules
 * into events. Current finds the sequence at curSequenceId, MakeChoice has the choice judged, and
 * a completed sequence moves the index on by one. The first component judges each step as it comes
 * through StepChoice, the second a whole picked list through PickChoice. ResetAll returns to
 * sequence 0, either on request or after a wrong outcome when resetAllSequencesOnBadMove is set.
 */
#include "completion/choices_sequences.h"

#include "completion/choices_rules.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace pw {

namespace {
// The sequence a choice goes to; after the last one is completed, none.
template <class List>
auto Current(List& list, int id, const Component& owner, const char* type) -> decltype(&list[0]) {
    if (list.empty()) {
        Log::Error(std::string(type) + " on '" + owner.gameObject()->name +
                   "' has no sequences; the choice is ignored");
        return nullptr;
    }
    // An index past the end is the normal state after the last sequence, so it is not logged: with
    // 3 sequences, completing index 2 leaves curSequenceId at 3, and further choices do nothing
    // until it is set back.
    if (id < 0 || id >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(id)];
}

// Both checkers need sequences, and each sequence its list of steps (`steps` names it).
template <class List, class Steps>
void CheckSequences(const List& list, Steps steps, const char* stepsName, CheckReport& r) {
    if (list.empty()) r.Error("choicesSequences is empty");
    // The loop goes on after an error, so one check names each empty entry by its index.
    for (size_t i = 0; i < list.size(); ++i)
        if ((list[i].*steps).empty())
            r.Error("choicesSequences[" + std::to_string(i) + "] has no " + stepsName);
}
}  // namespace

void ChoicesSequences::Declare(TypeBuilder<ChoicesSequences>& t) {
    using C = ChoicesSequences;
    t.field("curSequenceId", &C::curSequenceId)
        .field("choicesSequences", &C::choicesSequences)
        .field("resetAllSequencesOnBadMove", &C::resetAllSequencesOnBadMove)
        .event("OnAllSequenceResetEvent", &C::OnAllSequenceResetEvent)
        .op("MakeChoice", &C::MakeChoice)
        .op("ResetAll", &C::ResetAll)
        .check([](const C& c, CheckReport& r) {
            // The member pointer tells the shared check which list holds the steps, as the two
            // sequence types name it differently.
            CheckSequences(c.choicesSequences, &ChoicesSequenceData::sequenceValues,
                           "sequenceValues", r);
        });
}

void ChoicesSequences::MakeChoice(int id) {
    ChoicesSequenceData* seq = Current(choicesSequences, curSequenceId, *this, "ChoicesSequences");
    if (!seq) return;
    // Caught before StepChoice, so the targets below are not empty, the Ignored case is not
    // reached from here, and sequenceValues[0] exists.
    if (seq->sequenceValues.empty()) {
        Log::Error("ChoicesSequences on '" + gameObject()->name + "': sequence " +
                   std::to_string(curSequenceId) + " is empty; the choice is ignored");
        return;
    }
    std::vector<int> targets;
    for (const auto& v : seq->sequenceValues) targets.push_back(v.targetValue);
    // StepChoice changes curId, so the tested position is saved first, with the same fallback to 0
    // when it is out of range. In a sequence of two steps at curId 1, a right choice sets curId to
    // 0, yet the event has to come from step 1, which `at` still holds.
    const int at =
        seq->curId >= 0 && seq->curId < static_cast<int>(targets.size()) ? seq->curId : 0;
    switch (StepChoice(targets, seq->curId, id)) {
        case ChoiceOutcome::Ignored:
            return;
        case ChoiceOutcome::Wrong:
            seq->sequenceValues[0].OnWrongEventValue.Invoke(id);
            seq->OnSequenceResetEvent.Invoke();
            seq->curId = 0;
            if (resetAllSequencesOnBadMove) ResetAll();
            return;
        case ChoiceOutcome::Right:
            seq->sequenceValues[static_cast<size_t>(at)].OnCorrectEventValue.Invoke();
            return;
        case ChoiceOutcome::Completed:
            seq->sequenceValues[static_cast<size_t>(at)].OnCorrectEventValue.Invoke();
            seq->OnSequenceCompletedEvent.Invoke();
            // Moves on only after the listeners have run, so during both events curSequenceId is
            // still that of the completed sequence.
            ++curSequenceId;
            return;
    }
}

void ChoicesSequences::ResetAll() {
    // The event fires before the index changes: listeners still see how far the series had come,
    // and a value they write to curSequenceId is replaced by 0.
    OnAllSequenceResetEvent.Invoke();
    curSequenceId = 0;
}

void ChoicesSequencesCheckedAtTheEnd::Declare(TypeBuilder<ChoicesSequencesCheckedAtTheEnd>& t) {
    using C = ChoicesSequencesCheckedAtTheEnd;
    t.field("curSequenceId", &C::curSequenceId)
        .field("choicesSequences", &C::choicesSequences)
        .field("autoCheckSequenceOnPick", &C::autoCheckSequenceOnPick)
        .field("resetAllSequencesOnBadMove", &C::resetAllSequencesOnBadMove)
        .event("OnAllSequenceResetEvent", &C::OnAllSequenceResetEvent)
        .op("MakeChoice", &C::MakeChoice)
        .op("ResetAll", &C::ResetAll)
        .check([](const C& c, CheckReport& r) {
            CheckSequences(c.choicesSequences, &ChoicesSequenceDataCheckedAtTheEnd::targetSequence,
                           "targetSequence", r);
        });
}

void ChoicesSequencesCheckedAtTheEnd::MakeChoice(int id) {
    ChoicesSequenceDataCheckedAtTheEnd* seq =
        Current(choicesSequences, curSequenceId, *this, "ChoicesSequencesCheckedAtTheEnd");
    if (!seq) return;
    // The picked list is updated in place. PickChoice itself clears a full list on the next pick,
    // so neither verdict below has to empty it.
    switch (PickChoice(seq->targetSequence, seq->pickedSequence, id, autoCheckSequenceOnPick)) {
        case ChoiceOutcome::Ignored:
            Log::Error("ChoicesSequencesCheckedAtTheEnd on '" + gameObject()->name +
                       "': sequence " + std::to_string(curSequenceId) +
                       " has no target; the choice is ignored");
            return;
        // No event is fired for a pick without a verdict, unlike in ChoicesSequences, where each
        // right step has its own.
        case ChoiceOutcome::Right:
            return;
        case ChoiceOutcome::Wrong:
            seq->OnSequenceResetEvent.Invoke();
            // Without the flag only the current sequence is tried again; with it the series also
            // goes back to sequence 0, after this sequence's own reset event.
            if (resetAllSequencesOnBadMove) ResetAll();
            return;
        case ChoiceOutcome::Completed:
            seq->OnSequenceCompletedEvent.Invoke();
            // As in ChoicesSequences, the index moves after the event. The next choice then goes
            // to the following sequence and its own picked list.
            ++curSequenceId;
            return;
    }
}

void ChoicesSequencesCheckedAtTheEnd::ResetAll() {
    // Listeners run before the index is set to 0, the same order as in ChoicesSequences::ResetAll.
    OnAllSequenceResetEvent.Invoke();
    curSequenceId = 0;
}

PW_REGISTER_COMPONENT(ChoicesSequences)
PW_REGISTER_COMPONENT(ChoicesSequencesCheckedAtTheEnd)

}  // namespace pw
