#pragma once
// The grid circuit: tiles with openings on some of their four sides are turned by the
// drag-rotate parts; power spreads from the source tiles through openings that face each
// other, and the riddle is solved when the required tiles are powered.
//
// The scene binds the end of a tile's turn to UpdateFacingDirectionsOnRotation.
#include <vector>

#include "platform/events/notification.h"
#include "platform/scene/registry.h"
#include "riddles/circuits/circuits_rules.h"

namespace pw {

class TaxiCircuit;

enum class FacingDirection { TOP = 0, RIGHT = 1, DOWN = 2, LEFT = 3 };
template <>
struct EnumNames<FacingDirection> {
    static constexpr std::pair<std::string_view, FacingDirection> values[] = {
        {"TOP", FacingDirection::TOP},
        {"RIGHT", FacingDirection::RIGHT},
        {"DOWN", FacingDirection::DOWN},
        {"LEFT", FacingDirection::LEFT}};
};

enum class RotationAxis { X = 0, Y = 1, Z = 2 };
template <>
struct EnumNames<RotationAxis> {
    static constexpr std::pair<std::string_view, RotationAxis> values[] = {
        {"X", RotationAxis::X}, {"Y", RotationAxis::Y}, {"Z", RotationAxis::Z}};
};

// Row, column of a tile in its grid.
struct TaxiGridPosition {
    int row = -1;
    int col = -1;
    static void Declare(RecordBuilder<TaxiGridPosition>& r) {
        r.field("row", &TaxiGridPosition::row).field("col", &TaxiGridPosition::col);
    }
};

class TaxiCircuitElement : public Component {
public:
    RotationAxis rotationAxis = RotationAxis::Z;
    // The openings in the current orientation; level data for the starting one.
    std::vector<FacingDirection> facingDirections;
    bool isEnabled = false;
    bool isSource = false;
    bool isEnabledDirty = false;
    TaxiGridPosition gridPosition;
    Handle<TaxiCircuit> taxiCircuit;
    SceneEvent<> OnEnabled, OnDisabled;
    // The orientation facingDirections belongs to, degrees in [0, 360).
    float currentRotationAngle = 0;
    Notification<TaxiCircuitElement*> OnEnabledStateChanged;

    bool IsEnabled() const { return isSource || isEnabled; }
    bool IsEnabledDirty() const { return isSource || isEnabledDirty; }
    void SetIsEnabled(bool value);

    // The tile's turn angle about its axis, in [0, 360).
    float TurnAngle() const;
    // After a turn: openings move by the quarter turns since the last orientation.
    void UpdateFacingDirectionsOnRotation();
    // Powered when an opening meets a source or a tile already reached in this evaluation.
    void CalculateNewState();
    void CallElementDirty();
    // Asked of the neighbour in direction d: it has the opening facing back.
    bool IsFacingNeighbour(FacingDirection d) const;
    std::vector<int> Openings() const;

    // The level-start step (once): power as preset, and the orientation the openings are for.
    void StartOnce();
    void Start() override { StartOnce(); }
    static void Declare(TypeBuilder<TaxiCircuitElement>& t);

private:
    bool started_ = false;
};

struct TaxiElementsRow {
    // An entry may be empty (no tile in that cell).
    std::vector<Handle<TaxiCircuitElement>> rowElements;
    static void Declare(RecordBuilder<TaxiElementsRow>& r) {
        r.field("rowElements", &TaxiElementsRow::rowElements);
    }
};

class TaxiCircuit : public Component {
public:
    std::vector<TaxiElementsRow> elementsRows;
    std::vector<Handle<TaxiCircuitElement>> enabledElementsRequiredToSolve;
    // Filled at creation with every source tile of the grid.
    std::vector<Handle<TaxiCircuitElement>> sourceElements;
    // A tile was reached without changing state.
    Notification<TaxiCircuitElement*> OnElementDirty;
    SceneEvent<> OnCircuitSolved;

    void RecalculateElementsState();
    void CheckIfCircuitSolved();
    // The tile next to p in a direction, or nullptr outside the grid or in an empty cell.
    TaxiCircuitElement* GetNeighbourIfPossible(TaxiGridPosition p, FacingDirection d) const;

    // The grid as the rules see it (tiles turnable when a rotate driver is on them), the
    // indices of the required tiles, and the data problems that would break the riddle.
    riddles::CircuitGrid Grid() const;
    std::vector<int> RequiredIndices() const;
    std::vector<std::string> DataErrors() const;

    void Awake() override;
    void Start() override;
    static void Declare(TypeBuilder<TaxiCircuit>& t);

private:
    void CallUpdateOnNeighbours(TaxiCircuitElement* tile);
    size_t Columns() const;
    std::vector<Subscription> subscriptions_;
};

// The rotate driver on a tile's object makes the tile turnable for the solver.
bool HasRotateDriver(const Component& tile);

}  // namespace pw
