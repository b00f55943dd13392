#pragma once
// The exclusion placement riddle's pieces: an element that is dropped onto targets, and a
// target that takes an element only while each of its rules allows it beside what lies on
// another target.
#include <vector>

#include "platform/scene/registry.h"

namespace pw {

class PuzzleWithExclusionTarget;

class PuzzleWithExclusionElement : public Component {
public:
    Handle<PuzzleWithExclusionTarget> placedOnTarget;
    // Picked up: it no longer lies on its target.
    void UnplaceFromTarget();
    static void Declare(TypeBuilder<PuzzleWithExclusionElement>& t);
};

struct PuzzleWithExclusionDependenciesElementMatrix {
    Handle<PuzzleWithExclusionElement> elementToPlace;
    std::vector<Handle<PuzzleWithExclusionElement>> acceptableElements;
    static void Declare(RecordBuilder<PuzzleWithExclusionDependenciesElementMatrix>& r) {
        using D = PuzzleWithExclusionDependenciesElementMatrix;
        r.field("elementToPlace", &D::elementToPlace)
            .field("acceptableElements", &D::acceptableElements);
    }
};

struct PuzzleWithExclusionExclusionDependencies {
    Handle<PuzzleWithExclusionTarget> dependentTarget;
    std::vector<PuzzleWithExclusionDependenciesElementMatrix> possibleElementsMatrix;
    static void Declare(RecordBuilder<PuzzleWithExclusionExclusionDependencies>& r) {
        using D = PuzzleWithExclusionExclusionDependencies;
        r.field("dependentTarget", &D::dependentTarget)
            .field("possibleElementsMatrix", &D::possibleElementsMatrix);
    }
};

class PuzzleWithExclusionTarget : public Component {
public:
    Vector3 targetElementPosition;  // local, in the element's parent
    Handle<PuzzleWithExclusionElement> placedElement;
    std::vector<PuzzleWithExclusionExclusionDependencies> targetDependencies;

    // Free, and every rule in order allows the element beside what lies on its target now.
    bool CanBePlaced(const PuzzleWithExclusionElement* element) const;

    static void Declare(TypeBuilder<PuzzleWithExclusionTarget>& t);
};

}  // namespace pw
