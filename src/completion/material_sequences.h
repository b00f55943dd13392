#pragma once
// Timed sequences of material changes: each step makes its changes together, raises its
// start event and lasts its duration. A controller plays one sequence at a time; components
// can join every step of a sequence at run time.
#include <cstdint>
#include <string>
#include <vector>

#include "motion/record_list.h"
#include "platform/scene/registry.h"
#include "platform/time/routine.h"

namespace pw {

class MaterialChanger;

struct MaterialChangingSingle {
    Handle<MaterialChanger> materialChanger;
    int materialID = 0;
    void ChangeMaterial() const;
    static void Declare(RecordBuilder<MaterialChangingSingle>& r) {
        r.field("materialChanger", &MaterialChangingSingle::materialChanger)
            .field("materialID", &MaterialChangingSingle::materialID);
    }
};

struct MaterialChangingSingleEvent {
    float sequenceDuration = 0.25f;
    std::vector<MaterialChangingSingle> materialChangingSingles;
    SceneEvent<> OnSingleEventStart;
    static void Declare(RecordBuilder<MaterialChangingSingleEvent>& r) {
        using D = MaterialChangingSingleEvent;
        r.field("sequenceDuration", &D::sequenceDuration)
            .field("materialChangingSingles", &D::materialChangingSingles)
            .field("OnSingleEventStart", &D::OnSingleEventStart);
    }
};

struct MaterialChangingSequence {
    std::string sequenceDescription;
    RecordList<MaterialChangingSingleEvent> singleMaterialChangeEvent;
    SceneEvent<> OnSequenceStartEvent, OnSequenceEndEvent;
    float runningSequenceDuration = 0;
    static void Declare(RecordBuilder<MaterialChangingSequence>& r) {
        using D = MaterialChangingSequence;
        r.field("sequenceDescription", &D::sequenceDescription)
            .field("singleMaterialChangeEvent", &D::singleMaterialChangeEvent)
            .field("OnSequenceStartEvent", &D::OnSequenceStartEvent)
            .field("OnSequenceEndEvent", &D::OnSequenceEndEvent)
            .field("runningSequenceDuration", &D::runningSequenceDuration);
    }
};

class MaterialChangingSequencesController : public Component {
public:
    RecordList<MaterialChangingSequence> materialChangingSequences;
    int curSequence = 0;

    // Ends any playback at once and plays sequence `id`; an id outside the list is logged.
    void StartSequenceWithId(int id);
    static void Declare(TypeBuilder<MaterialChangingSequencesController>& t);

private:
    Routine Play(int id, uint64_t run);
    RoutineHandle playback_;
    uint64_t run_ = 0;  // bumped by every start, so a replaced playback stops at its next step
};

class MaterialChangingSequenceAddOnRuntime : public Component {
public:
    Handle<MaterialChangingSequencesController> materialChangingSequencesController;
    Handle<MaterialChanger> materialChanger;
    // One material index per step of the sequence joined.
    std::vector<int> materialsId;

    void AddToEveryElementOfSequence(int sequenceId);
    void ClearEverySingleOfSequence(int sequenceId);
    static void Declare(TypeBuilder<MaterialChangingSequenceAddOnRuntime>& t);

private:
    MaterialChangingSequence* Sequence(int sequenceId) const;
};

}  // namespace pw
