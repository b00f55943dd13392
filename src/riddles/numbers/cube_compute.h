#pragma once
// The cube expression riddle: number cubes dropped into the slots of an arithmetic
// expression; the expression is worked out on every change and shown, and a target result
// solves the riddle. The expression is built and evaluated by cube_expression_rules, never
// by reading text back.
#include <string>
#include <vector>

#include "platform/scene/registry.h"
#include "platform/time/routine.h"
#include "riddles/numbers/cube_expression_rules.h"

namespace pw {

class CopyObjectController;
class Text;
class TweeningSequenceEvent;

using ComputeAction = riddles::ComputeAction;

template <>
struct EnumNames<ComputeAction> {
    static constexpr std::pair<std::string_view, ComputeAction> values[] = {
        {"Add", ComputeAction::Add},
        {"Subtraction", ComputeAction::Subtraction},
        {"Division", ComputeAction::Division},
        {"Multiplication", ComputeAction::Multiplication},
        {"Multiplication2", ComputeAction::Multiplication2},
        {"Power", ComputeAction::Power},
        {"None", ComputeAction::None}};
};

// One slot of the expression: its operator and the number of the cube in it ("" if none).
struct ExpresionActions {
    ComputeAction action = ComputeAction::None;
    std::string number;

    // "" while empty, else the operator character and the number (no character for Power
    // and None).
    std::string Expression() const;

    static void Declare(RecordBuilder<ExpresionActions>& r) {
        r.field("action", &ExpresionActions::action).field("number", &ExpresionActions::number);
    }
};

class CubeComputeManager : public Component {
public:
    std::string currentExpresion;
    std::string desiredResult;
    Handle<Text> resultText;
    std::string result;
    std::vector<ExpresionActions> expressions;
    SceneEvent<> OnGoodResult;
    SceneEvent<> OnChangeResult;
    // Copies a cube for the fly-in.
    Handle<CopyObjectController> CopyObject;

    // A copy flies in by its relative move and turn, and is destroyed when the move ends.
    void CopyObjectPlay();
    // Every slot with `action` holds n; then the expression is worked out again.
    void AddNumber(ComputeAction action, int n);
    // The number of the last slot with `action` (0 when empty or not a number, -1 when no
    // slot has it).
    int ReturnNumber(ComputeAction action) const;
    void ComputeExpresion();

    void OnDestroy() override;

    static void Declare(TypeBuilder<CubeComputeManager>& t);

private:
    Routine ShowResult(std::string text);
    RoutineHandle scramble_;
    bool solved_ = false;
};

// A slot of the expression: its number objects (each named with its number) show which
// cube is in it.
class CubeComputeAction : public Component {
public:
    Handle<CubeComputeManager> computeManager;
    ComputeAction action = ComputeAction::None;
    std::vector<Handle<TweeningSequenceEvent>> numbers;
    int firstNumber = 0;

    // A cube with number n was dropped here: the number shown so far hides, the manager
    // takes n.
    void AddNumberToManager(int number);
    // Hides every number object but the one for `without`.
    void DeactiveNumbers(int without);

    static void Declare(TypeBuilder<CubeComputeAction>& t);
};

// A number cube; its number is its object's name.
class CubeNumber : public Component {
public:
    Handle<CubeComputeManager> computeManager;
    ComputeAction action = ComputeAction::None;
    int number = 0;

    void Awake() override;

    static void Declare(TypeBuilder<CubeNumber>& t);
};

}  // namespace pw
