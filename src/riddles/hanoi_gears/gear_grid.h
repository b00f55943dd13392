#pragma once
// The gear grid: gears stand on the fields of a grid with gaps and are pushed one field up,
// right, down or left into an empty field; the riddle is solved when every gear has enough
// gear neighbours (GearGridSolveCheckerBasedOnNeighbours).
//
// GearGridField.currentGear is the level data of where the gears start; at start the
// controller points every gear at its field and the grid at each gear.
#include <vector>

#include "platform/events/notification.h"
#include "platform/scene/registry.h"
#include "platform/tween/tween_manager.h"
#include "riddles/hanoi_gears/hanoi_gears_rules.h"

namespace pw {

class GearGridGear;
class GearGridController;

enum class MoveDirections { up = 0, right = 1, down = 2, left = 3 };
template <>
struct EnumNames<MoveDirections> {
    static constexpr std::pair<std::string_view, MoveDirections> values[] = {
        {"up", MoveDirections::up},
        {"right", MoveDirections::right},
        {"down", MoveDirections::down},
        {"left", MoveDirections::left}};
};

enum class GearType { normal = 0, gold = 1 };
template <>
struct EnumNames<GearType> {
    static constexpr std::pair<std::string_view, GearType> values[] = {{"normal", GearType::normal},
                                                                       {"gold", GearType::gold}};
};

// Row, column: two 32-bit integers; in scene data {"row": r, "col": c}.
struct GridCoordinate {
    int row = -1;
    int col = -1;
    bool operator==(const GridCoordinate&) const = default;
    operator riddles::GridPos() const { return {row, col}; }
    static GridCoordinate From(riddles::GridPos p) { return {p.row, p.col}; }
    static void Declare(RecordBuilder<GridCoordinate>& r) {
        r.field("row", &GridCoordinate::row).field("col", &GridCoordinate::col);
    }
};

class GearGridField : public Component {
public:
    Handle<GearGridGear> currentGear;
    GridCoordinate fieldPosition;
    // A gear arrived on the field.
    Notification<GearGridGear*> OnNewGridOnField;

    GearGridGear* CurrentGear() const;
    // Setting the gear already there does nothing; setting none notifies nobody.
    void SetCurrentGear(GearGridGear* gear);

    static void Declare(TypeBuilder<GearGridField>& t);
};

class GearGridGear : public Component {
public:
    GearType gearType = GearType::normal;
    Handle<GearGridField> currentField;
    Handle<GearGridController> gridController;
    bool isDisabled = false;

    GearGridField* CurrentField() const { return currentField.get(); }
    void SetCurrentField(GearGridField* f) { currentField = f; }
    // The player's push: ignored once the grid is solved.
    void OnTryToMove(MoveDirections direction);

    // A new move or turn of the gear stops the one still running, so that two tweens never
    // pull the gear towards two fields.
    void ReplaceMoveTween(Tween tween);
    void ReplaceRotateTween(Tween tween);

    void Start() override;
    static void Declare(TypeBuilder<GearGridGear>& t);

private:
    Tween move_, rotate_;
    Subscription solved_;
};

struct GearGridFieldRowStruct {
    std::vector<Handle<GearGridField>> gearRow;
    static void Declare(RecordBuilder<GearGridFieldRowStruct>& r) {
        r.field("gearRow", &GearGridFieldRowStruct::gearRow);
    }
};

class GearGridController : public Component {
public:
    std::vector<GearGridFieldRowStruct> gearFields;
    // After every successful move, before OnGearMoved; the solve checker listens.
    Notification<> OnGearMove;
    SceneEvent<> OnGearMoved;
    SceneEvent<> OnSolved;

    // Moves the gear one field when the target is in range and free; false otherwise.
    bool MoveGridIfAvailable(GearGridGear* gear, MoveDirections direction);
    static GridCoordinate ReturnTargetPosition(GridCoordinate p, MoveDirections direction);
    bool CheckIfTargetPositionInRange(GridCoordinate p) const;
    void OnGridSolved();

    // The field at a cell, or nullptr for a gap or outside the grid.
    GearGridField* FieldAt(GridCoordinate p) const;
    // The grid as the rules see it.
    riddles::GearGridState State() const;
    // Problems with the grid data that would break play, one message each.
    std::vector<std::string> DataErrors() const;

    void Awake() override;
    static void Declare(TypeBuilder<GearGridController>& t);
};

}  // namespace pw
