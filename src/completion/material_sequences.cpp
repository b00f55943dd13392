/*
 * Plays timed lists of material changes as a coroutine and lets other objects join those lists at
 * run time. StartSequenceWithId stops the old playback, takes a new run number and starts Play,
 * which applies a step, waits and goes on. Play compares its own number with run_ after points
 * where other code may have started a new sequence. The add-on component edits the controller's
 * step lists directly, so its changes also reach a playback in progress for the steps not yet
 * applied.
 */
#include "completion/material_sequences.h"

#include "completion/material_changer.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"

namespace pw {

void MaterialChangingSingle::ChangeMaterial() const {
    if (MaterialChanger* c = materialChanger.get()) c->ChangeMaterial(materialID);
}

void MaterialChangingSequencesController::Declare(
    TypeBuilder<MaterialChangingSequencesController>& t) {
    using C = MaterialChangingSequencesController;
    t.field("materialChangingSequences", &C::materialChangingSequences)
        .field("curSequence", &C::curSequence)
        .op("StartSequenceWithId", &C::StartSequenceWithId)
        .check([](const C& c, CheckReport& r) {
            for (size_t s = 0; s < c.materialChangingSequences.size(); ++s) {
                const auto& steps = c.materialChangingSequences[s].singleMaterialChangeEvent;
                for (size_t i = 0; i < steps.size(); ++i) {
                    const auto& changes = steps[i].materialChangingSingles;
                    for (size_t k = 0; k < changes.size(); ++k) {
                        // Names the exact place of a problem, for example
                        // "materialChangingSequences[0] step 2 change 1".
                        const std::string at = "materialChangingSequences[" + std::to_string(s) +
                                               "] step " + std::to_string(i) + " change " +
                                               std::to_string(k);
                        const MaterialChanger* m = changes[k].materialChanger.get();
                        if (!m)
                            r.Error(at + " has no materialChanger");
                        else if (changes[k].materialID < 0 ||
                                 changes[k].materialID >= static_cast<int>(m->materials.size()))
                            r.Error(at + ": material " + std::to_string(changes[k].materialID) +
                                    " is outside its materials");
                    }
                }
            }
        });
}

// An invalid id returns before anything is stopped, so the current playback goes on.
void MaterialChangingSequencesController::StartSequenceWithId(int id) {
    if (id < 0 || id >= static_cast<int>(materialChangingSequences.size())) {
        Log::Error("MaterialChangingSequencesController on '" + gameObject()->name +
                   "': no sequence " + std::to_string(id) + " among " +
                   std::to_string(materialChangingSequences.size()));
        return;
    }
    StopCoroutine(playback_);
    playback_ = {};
    curSequence = id;
    // Taken before Play is created, so the new playback holds the current number and older ones no
    // longer match.
    const uint64_t run = ++run_;
    playback_ = StartCoroutine(Play(id, run));
}

// Both parameters are passed by value, so the coroutine keeps its own copies across the waits. Two
// steps of 0.25 seconds apply their changes at about 0 and 0.25 and raise the end event at about
// 0.5, since the last step is waited out too.
Routine MaterialChangingSequencesController::Play(int id, uint64_t run) {
    // This reference is held across every wait, so the sequence must stay at the same address
    // while it plays.
    MaterialChangingSequence& sequence = materialChangingSequences[static_cast<size_t>(id)];
    sequence.OnSequenceStartEvent.Invoke();
    // Steps may be added while it plays: indices, checked at every step.
    for (size_t i = 0; run == run_ && i < sequence.singleMaterialChangeEvent.size(); ++i) {
        MaterialChangingSingleEvent& step = sequence.singleMaterialChangeEvent[i];
        // Raised before this step's materials change, so listeners still see the previous ones.
        step.OnSingleEventStart.Invoke();
        // A listener may have started another sequence inside the Invoke above; without this test
        // the replaced run would still apply its materials over the new one.
        if (run != run_) co_return;
        for (size_t k = 0; k < step.materialChangingSingles.size(); ++k)
            step.materialChangingSingles[k].ChangeMaterial();
        // Holds the length of the current step, not a running total.
        sequence.runningSequenceDuration = step.sequenceDuration;
        co_await Wait::seconds(step.sequenceDuration);
    }
    if (run != run_) co_return;
    // The handle and curSequence are updated before the end event, because a listener may start
    // another sequence there. Done afterwards, these lines would wipe the new handle and shift the
    // new curSequence.
    playback_ = {};
    // Only records the next index: after sequence 1 it reads 2, but nothing starts by itself, and
    // after the last sequence it equals the list size.
    ++curSequence;
    sequence.OnSequenceEndEvent.Invoke();
}

void MaterialChangingSequenceAddOnRuntime::Declare(
    TypeBuilder<MaterialChangingSequenceAddOnRuntime>& t) {
    using C = MaterialChangingSequenceAddOnRuntime;
    t.field("materialChangingSequencesController", &C::materialChangingSequencesController)
        .field("materialChanger", &C::materialChanger)
        .field("materialsId", &C::materialsId)
        .op("AddToEveryElementOfSequence", &C::AddToEveryElementOfSequence)
        .op("ClearEverySingleOfSequence", &C::ClearEverySingleOfSequence)
        .check([](const C& c, CheckReport& r) {
            if (!c.materialChangingSequencesController.get())
                r.Error("materialChangingSequencesController is not set");
            if (!c.materialChanger.get()) r.Error("materialChanger is not set");
        });
}

// Points into the controller's own list, so callers use it at once and do not keep it. A missing
// controller and a bad id give the same log entry.
MaterialChangingSequence* MaterialChangingSequenceAddOnRuntime::Sequence(int sequenceId) const {
    auto* controller = materialChangingSequencesController.get();
    if (!controller || sequenceId < 0 ||
        sequenceId >= static_cast<int>(controller->materialChangingSequences.size())) {
        Log::Error("MaterialChangingSequenceAddOnRuntime on '" + gameObject()->name +
                   "': no sequence " + std::to_string(sequenceId));
        return nullptr;
    }
    return &controller->materialChangingSequences[static_cast<size_t>(sequenceId)];
}

// Adds one change to each step, pairing step i with materialsId[i]. With three steps and four ids,
// the fourth is unused. Calling it twice adds the changes twice, as nothing looks for existing
// entries.
void MaterialChangingSequenceAddOnRuntime::AddToEveryElementOfSequence(int sequenceId) {
    MaterialChangingSequence* sequence = Sequence(sequenceId);
    if (!sequence) return;
    auto& steps = sequence->singleMaterialChangeEvent;
    // Joining only some steps would leave this object out of step with the others.
    if (materialsId.size() < steps.size()) {
        Log::Error("MaterialChangingSequenceAddOnRuntime on '" + gameObject()->name +
                   "': " + std::to_string(materialsId.size()) + " materialsId for " +
                   std::to_string(steps.size()) + " steps");
        return;
    }
    for (size_t i = 0; i < steps.size(); ++i)
        steps[i].materialChangingSingles.push_back({materialChanger, materialsId[i]});
}

// Removes the changes of all objects, not just those this component added. Steps, durations and
// events remain, so the sequence still plays with its timing.
void MaterialChangingSequenceAddOnRuntime::ClearEverySingleOfSequence(int sequenceId) {
    MaterialChangingSequence* sequence = Sequence(sequenceId);
    if (!sequence) return;
    for (auto& step : sequence->singleMaterialChangeEvent) step.materialChangingSingles.clear();
}

PW_REGISTER_COMPONENT(MaterialChangingSequencesController)
PW_REGISTER_COMPONENT(MaterialChangingSequenceAddOnRuntime)

}  // namespace pw
