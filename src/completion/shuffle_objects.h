/*
 * Declares the scene-editable data and the component types of three shufflers that share one
 * abstract base. The base raises its creation event on waking but does not call Shuffle itself, so
 * a shuffle at start happens only when a listener on that event asks for it. Each concrete
 * shuffler carries one settings record, which is made of plain values and handles, and overrides
 * Shuffle. The static Declare functions tie the members of each record to the names they are
 * declared under.
 */
#pragma once
// Shufflers: give a riddle a random start. Each raises onCreation when made, so scene data
// can shuffle at that moment.
#include <vector>

#include "platform/scene/registry.h"

namespace pw {

class ShuffleObjects : public Component {
public:
    SceneEvent<> onCreation;
    virtual void Shuffle() = 0;
    // Shuffle is pure virtual and is not called from here: a shuffler whose onCreation has no
    // listeners keeps its authored layout until something else calls Shuffle.
    void Awake() override { onCreation.Invoke(); }
    static void Declare(TypeBuilder<ShuffleObjects>& t);
};

// One object with a range of its own, so objects in the same set can have different limits.
struct ShuffleDataPositionElement {
    Handle<Transform> objectToShuffle;
    // All three start at 0. GenerateListWithNumbersInRange refuses a step of 0, so a range built
    // from these numbers needs movementStep above 0.
    float minValue = 0, maxValue = 0, movementStep = 0;
    static void Declare(RecordBuilder<ShuffleDataPositionElement>& r) {
        using D = ShuffleDataPositionElement;
        // The quoted names are separate from the C++ members: renaming a member leaves its
        // declared name as it was, while changing a string changes the name itself.
        r.field("objectToShuffle", &D::objectToShuffle)
            .field("minValue", &D::minValue)
            .field("maxValue", &D::maxValue)
            .field("movementStep", &D::movementStep);
    }
};

struct ShuffleDataPosition {
    std::vector<ShuffleDataPositionElement> elements;
    // Held once per set, beside the elements and not inside them; it starts with all three
    // components at 0.
    Vector3Int positionAxis{0, 0, 0};
    static void Declare(RecordBuilder<ShuffleDataPosition>& r) {
        r.field("elements", &ShuffleDataPosition::elements)
            .field("positionAxis", &ShuffleDataPosition::positionAxis);
    }
};

class ShuffleObjectsPosition : public ShuffleObjects {
public:
    ShuffleDataPosition shuffleData;
    void Shuffle() override;
    static void Declare(TypeBuilder<ShuffleObjectsPosition>& t);
};

// The counterpart of ShuffleDataPositionElement with explicit points in place of a minimum,
// maximum and step.
struct ShuffleDataPositionElementListed {
    Handle<Transform> objectToShuffle;
    std::vector<Vector3> possiblePositions;
    static void Declare(RecordBuilder<ShuffleDataPositionElementListed>& r) {
        r.field("objectToShuffle", &ShuffleDataPositionElementListed::objectToShuffle)
            .field("possiblePositions", &ShuffleDataPositionElementListed::possiblePositions);
    }
};

struct ShuffleDataPositionListed {
    std::vector<ShuffleDataPositionElementListed> elements;
    Vector3Int positionAxis{0, 0, 0};
    static void Declare(RecordBuilder<ShuffleDataPositionListed>& r) {
        r.field("elements", &ShuffleDataPositionListed::elements)
            .field("positionAxis", &ShuffleDataPositionListed::positionAxis);
    }
};

class ShuffleObjectsPositionListed : public ShuffleObjects {
public:
    ShuffleDataPositionListed shuffleData;
    void Shuffle() override;
    static void Declare(TypeBuilder<ShuffleObjectsPositionListed>& t);
};

// Unlike the position records, one range, one axis and one exclusion list serve all the objects
// here, so objectsToShuffle holds bare handles.
struct ShuffleDataRotation {
    std::vector<Handle<Transform>> objectsToShuffle;
    bool noRepeats = false;
    float minRotation = 0, maxRotation = 0;
    std::vector<float> excludeRotation;
    Vector3Int rotationAxis{0, 0, 0};
    float rotationStepDegrees = 0;
    static void Declare(RecordBuilder<ShuffleDataRotation>& r) {
        using D = ShuffleDataRotation;
        r.field("objectsToShuffle", &D::objectsToShuffle)
            .field("noRepeats", &D::noRepeats)
            .field("minRotation", &D::minRotation)
            .field("maxRotation", &D::maxRotation)
            .field("excludeRotation", &D::excludeRotation)
            .field("rotationAxis", &D::rotationAxis)
            .field("rotationStepDegrees", &D::rotationStepDegrees);
    }
};

class ShuffleObjectsRotation : public ShuffleObjects {
public:
    ShuffleDataRotation shuffleData;
    void Shuffle() override;
    static void Declare(TypeBuilder<ShuffleObjectsRotation>& t);
};

}  // namespace pw
