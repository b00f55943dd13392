/*
 * Keeps the two-way link between an element and its target, and decides whether a target may take
 * an element. The link is stored on both sides, placedOnTarget and placedElement, and has to be
 * changed on both together. CanBePlaced reads the placedElement of other targets, so its answer
 * depends on what lies there at the moment of the call. It changes nothing itself; the caller
 * writes the links after a yes.
 */
#include "completion/puzzle_with_exclusion_target.h"

#include "platform/log/log.h"

namespace pw {

void PuzzleWithExclusionElement::Declare(TypeBuilder<PuzzleWithExclusionElement>& t) {
    t.field("placedOnTarget", &PuzzleWithExclusionElement::placedOnTarget)
        .op("UnplaceFromTarget", &PuzzleWithExclusionElement::UnplaceFromTarget);
}

// Does nothing for an element that lies on no target, so repeated calls are harmless.
void PuzzleWithExclusionElement::UnplaceFromTarget() {
    PuzzleWithExclusionTarget* target = placedOnTarget.get();
    if (!target) return;
    // The target is freed only if it still names this element; a different element recorded there
    // keeps its place.
    if (target->placedElement.get() == this) target->placedElement.reset();
    placedOnTarget.reset();
}

void PuzzleWithExclusionTarget::Declare(TypeBuilder<PuzzleWithExclusionTarget>& t) {
    t.field("targetElementPosition", &PuzzleWithExclusionTarget::targetElementPosition)
        .field("placedElement", &PuzzleWithExclusionTarget::placedElement)
        .field("targetDependencies", &PuzzleWithExclusionTarget::targetDependencies)
        .check([](const PuzzleWithExclusionTarget& target, CheckReport& r) {
            // Empty rule lists pass, since a target without rules accepts any element while it is
            // free.
            for (size_t i = 0; i < target.targetDependencies.size(); ++i) {
                const auto& rule = target.targetDependencies[i];
                const std::string at = "targetDependencies[" + std::to_string(i) + "]";
                if (!rule.dependentTarget.get())
                    r.Error(at + ": no dependentTarget");
                else if (rule.dependentTarget.get() == &target)
                    r.Error(at + ": dependentTarget is the target itself");
                for (size_t j = 0; j < rule.possibleElementsMatrix.size(); ++j)
                    if (!rule.possibleElementsMatrix[j].elementToPlace.get())
                        r.Error(at + ".possibleElementsMatrix[" + std::to_string(j) +
                                "]: no elementToPlace");
            }
        });
}

// Each rule can only refuse; getting through the whole list means yes. Say a rule names target B
// and its row for element X accepts {Y}: X is allowed while B is empty or holds Y, and refused
// while B holds Z. Only this target's own rules are read, so a limit that must hold whichever
// element is placed first needs a rule on B as well.
bool PuzzleWithExclusionTarget::CanBePlaced(const PuzzleWithExclusionElement* element) const {
    if (placedElement.get()) return false;
    for (const auto& rule : targetDependencies) {
        const PuzzleWithExclusionDependenciesElementMatrix* row = nullptr;
        // The first row for the element decides; a second row for the same element would be
        // ignored.
        for (const auto& entry : rule.possibleElementsMatrix)
            if (entry.elementToPlace.get() == element) {
                row = &entry;
                break;
            }
        if (!row) {
            Log::Warning("Element not found in possibleElementsMatrix, assuming no dependencies");
            // A missing row lifts this one rule only; the rules after it are still tested.
            continue;
        }
        const PuzzleWithExclusionTarget* dependent = rule.dependentTarget.get();
        const PuzzleWithExclusionElement* beside =
            dependent ? dependent->placedElement.get() : nullptr;
        // An empty or unset dependent target puts no limit on the element.
        if (!beside) continue;
        bool acceptable = false;
        // An empty acceptableElements list leaves this false, so the element is then refused
        // beside anything at all.
        for (const auto& ok : row->acceptableElements)
            acceptable = acceptable || ok.get() == beside;
        if (!acceptable) return false;
    }
    return true;
}

PW_REGISTER_COMPONENT(PuzzleWithExclusionElement)
PW_REGISTER_COMPONENT(PuzzleWithExclusionTarget)

}  // namespace pw
