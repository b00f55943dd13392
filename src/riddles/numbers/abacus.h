#pragma once
// The abacus: beads moved along wires; the beads on a wire's counting side are its points,
// and each group of wires must total its target.
#include <vector>

#include "platform/scene/registry.h"
#include "platform/time/routine.h"

namespace pw {

class AbacusWire : public Component {
public:
    int points = 0;
    // How long to keep re-counting after a bead moved, and the pause between two counts.
    float recountTime = 0.5f;
    float recountInterval = 0.1f;
    // Beads closer than this (world distance) touch.
    float maxDiffBetweenClose = 0.5f;
    // From the counting side.
    std::vector<Handle<Transform>> abacusBeads;
    Handle<Transform> zeroPointsSide;
    Handle<Transform> onePointsSide;
    SceneEvent<> OnPointsValueChanged;

    // Counts the beads; while they move, keeps counting until they have settled.
    void RecalculatePoints(bool isMoving);

    void Start() override;

    static void Declare(TypeBuilder<AbacusWire>& t);

private:
    void Count();
    Routine Recount(int times);
    RoutineHandle recountRoutine_;
};

struct AbacusWireGroup {
    int targetPointsNumber = 0;
    std::vector<Handle<AbacusWire>> abacusWires;

    static void Declare(RecordBuilder<AbacusWireGroup>& r) {
        r.field("targetPointsNumber", &AbacusWireGroup::targetPointsNumber)
            .field("abacusWires", &AbacusWireGroup::abacusWires);
    }
};

class AbacusRiddle : public Component {
public:
    std::vector<AbacusWireGroup> abacusWireGroups;
    SceneEvent<> OnRiddleSolved;

    // Every group's wires must add up to its target; raised once when they first do.
    void CheckIfRiddeSolved();

    static void Declare(TypeBuilder<AbacusRiddle>& t);

private:
    bool solved_ = false;
};

}  // namespace pw
