/*
 * Holds the data of two components that compare incoming numbers with expected ones. In both, a
 * component owns a list of sequences, and a sequence owns its expected numbers and its completion
 * and reset events. The first family wraps an expected number in a record with its own events,
 * while the second keeps plain lists of expected and picked numbers. The Declare functions bind
 * field names to members.
 */
#pragma once
// ChoicesSequences and ChoicesSequencesCheckedAtTheEnd: numbered choices (button ids, dial
// positions) fed by the scene, tested against target sequences one after another.
#include <vector>

#include "motion/record_list.h"
#include "platform/scene/registry.h"

namespace pw {

struct ChoicesSingleChoiceData {
    int targetValue = 0;
    SceneEvent<> OnCorrectEventValue;
    // Passes an int to its listeners, while OnCorrectEventValue passes nothing, so handlers of the
    // two need different signatures.
    SceneEvent<int> OnWrongEventValue;
    static void Declare(RecordBuilder<ChoicesSingleChoiceData>& r) {
        r.field("targetValue", &ChoicesSingleChoiceData::targetValue)
            .field("OnCorrectEventValue", &ChoicesSingleChoiceData::OnCorrectEventValue)
            .field("OnWrongEventValue", &ChoicesSingleChoiceData::OnWrongEventValue);
    }
};

struct ChoicesSequenceData {
    int curId = 0;
    RecordList<ChoicesSingleChoiceData> sequenceValues;
    SceneEvent<> OnSequenceCompletedEvent, OnSequenceResetEvent;
    static void Declare(RecordBuilder<ChoicesSequenceData>& r) {
        r.field("curId", &ChoicesSequenceData::curId)
            .field("sequenceValues", &ChoicesSequenceData::sequenceValues)
            .field("OnSequenceCompletedEvent", &ChoicesSequenceData::OnSequenceCompletedEvent)
            .field("OnSequenceResetEvent", &ChoicesSequenceData::OnSequenceResetEvent);
    }
};

class ChoicesSequences : public Component {
public:
    int curSequenceId = 0;
    RecordList<ChoicesSequenceData> choicesSequences;
    bool resetAllSequencesOnBadMove = true;
    SceneEvent<> OnAllSequenceResetEvent;

    void MakeChoice(int id);
    void ResetAll();
    static void Declare(TypeBuilder<ChoicesSequences>& t);
};

struct ChoicesSequenceDataCheckedAtTheEnd {
    // Plain ints rather than records: a single pick has no event of its own here, and listeners
    // hear only about the sequence as a whole.
    std::vector<int> targetSequence;
    SceneEvent<> OnSequenceCompletedEvent, OnSequenceResetEvent;
    // Registered in Declare beside the target list, so it belongs to the record's named fields.
    std::vector<int> pickedSequence;
    static void Declare(RecordBuilder<ChoicesSequenceDataCheckedAtTheEnd>& r) {
        using D = ChoicesSequenceDataCheckedAtTheEnd;
        r.field("targetSequence", &D::targetSequence)
            .field("OnSequenceCompletedEvent", &D::OnSequenceCompletedEvent)
            .field("OnSequenceResetEvent", &D::OnSequenceResetEvent)
            .field("pickedSequence", &D::pickedSequence);
    }
};

class ChoicesSequencesCheckedAtTheEnd : public Component {
public:
    int curSequenceId = 0;
    RecordList<ChoicesSequenceDataCheckedAtTheEnd> choicesSequences;
    // Has no counterpart in ChoicesSequences.
    bool autoCheckSequenceOnPick = true;
    bool resetAllSequencesOnBadMove = true;
    SceneEvent<> OnAllSequenceResetEvent;

    void MakeChoice(int id);
    void ResetAll();
    static void Declare(TypeBuilder<ChoicesSequencesCheckedAtTheEnd>& t);
};

}  // namespace pw
