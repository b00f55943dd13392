/*
 * Takes the number of a dropped cube, stores it in the expression slots and shows the value of the
 * whole expression. A drop enters at CubeComputeAction::AddNumberToManager, which hides the number
 * shown so far and hands the new one to CubeComputeManager::AddNumber; that runs ComputeExpresion,
 * which builds and evaluates the tokens and starts a coroutine for the label. The solved_ flag
 * keeps the outcome of the last evaluation, so success is raised on the change to solved and not
 * on each recalculation.
 */
#include "riddles/numbers/cube_compute.h"

#include <charconv>

#include "completion/copy_object_controller.h"
#include "motion/tweening_sequence_event.h"
#include "motion/tweening_single_events.h"
#include "platform/device/random.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"

namespace pw {
namespace {

// The name of a number object or cube as a whole number, if it is one.
std::optional<int> NumberOfName(const std::string& name) {
    // The whole name must be digits with an optional minus: "12" gives 12, while "12a", "+5" and
    // "" give nothing, as does a number too large for int.
    int v = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), v);
    if (ec != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return v;
}

void PlayStep(TweeningSequenceEvent* number, int step) {
    if (number) number->CallEventWithId(step);
}

}  // namespace

std::string ExpresionActions::Expression() const {
    if (number.empty()) return "";
    switch (action) {
        case ComputeAction::Add:
            return "+" + number;
        case ComputeAction::Subtraction:
            return "-" + number;
        case ComputeAction::Division:
            return "/" + number;
        case ComputeAction::Multiplication:
        case ComputeAction::Multiplication2:
            return "*" + number;
        default:
            return number;
    }
}

void CubeComputeManager::Declare(TypeBuilder<CubeComputeManager>& t) {
    t.field("currentExpresion", &CubeComputeManager::currentExpresion)
        .field("desiredResult", &CubeComputeManager::desiredResult)
        .field("resultText", &CubeComputeManager::resultText)
        .field("result", &CubeComputeManager::result)
        .field("expressions", &CubeComputeManager::expressions)
        .event("OnGoodResult", &CubeComputeManager::OnGoodResult)
        .event("OnChangeResult", &CubeComputeManager::OnChangeResult)
        .field("CopyObject", &CubeComputeManager::CopyObject)
        .op("ComputeExpresion", &CubeComputeManager::ComputeExpresion)
        .op("CopyObjectPlay", &CubeComputeManager::CopyObjectPlay)
        .check([](const CubeComputeManager& m, CheckReport& r) {
            if (m.expressions.empty()) r.Error("expressions is empty");
            if (m.desiredResult.empty()) r.Error("desiredResult is empty");
            // Every cube that can go into each slot, tried in every combination.
            std::vector<ComputeAction> actions;
            // One list per slot, in slot order, because FillingsWithResult pairs them by index. A
            // cube is a candidate for each slot that shares its action.
            std::vector<std::vector<int64_t>> candidates;
            for (auto& e : m.expressions) {
                actions.push_back(e.action);
                candidates.emplace_back();
            }
            for (auto* cube : m.gameObject()->GetComponentsInChildren<CubeNumber>(true))
                for (size_t i = 0; i < actions.size(); ++i)
                    if (actions[i] == cube->action) {
                        auto n = NumberOfName(cube->gameObject()->name);
                        if (n) candidates[i].push_back(*n);
                    }
            for (size_t i = 0; i < candidates.size(); ++i)
                if (candidates[i].empty()) r.Error("no cube fits slot " + std::to_string(i));
            if (!r.errors().empty()) return;
            // The match is on text, so desiredResult has to be spelled as FractionText writes it:
            // "3.5" can be reached, "7/2" cannot.
            auto found = riddles::FillingsWithResult(actions, candidates, m.desiredResult);
            if (found.empty())
                r.Error("no filling of the slots gives " + m.desiredResult);
            else
                r.Proven(std::to_string(found.size()) + " of the fillings give " + m.desiredResult);
        });
}

void CubeComputeManager::AddNumber(ComputeAction action, int n) {
    for (auto& e : expressions)
        if (e.action == action) e.number = std::to_string(n);
    ComputeExpresion();
}

int CubeComputeManager::ReturnNumber(ComputeAction action) const {
    // AddNumber gives slots with the same action one number, so the search direction matters only
    // while they hold differing starting values.
    for (auto it = expressions.rbegin(); it != expressions.rend(); ++it)
        if (it->action == action) return NumberOfName(it->number).value_or(0);
    return -1;
}

void CubeComputeManager::ComputeExpresion() {
    // Raised before the evaluation, so a listener that reads result or currentExpresion here still
    // gets the previous ones.
    OnChangeResult.Invoke();
    std::vector<riddles::ExpressionSlot> slots;
    for (auto& e : expressions) slots.push_back({e.action, e.number});
    const riddles::CubeExpression built = riddles::BuildCubeExpression(slots);
    // Stays empty when the expression could not be built, which sends build errors and evaluation
    // errors such as 4/0 down the same branch.
    riddles::ExpressionValue value;
    if (built.error.empty()) value = riddles::EvaluateTokens(built.tokens);
    if (!value.value) {
        // A failed evaluation shows no stale result and solves nothing.
        currentExpresion = built.text;
        result.clear();
        // A scramble still running would write its old text over the cleared label.
        StopCoroutine(scramble_);
        if (Text* label = resultText.get()) label->SetText("");
        solved_ = false;
        return;
    }
    currentExpresion = built.text;
    result = riddles::FractionText(*value.value);
    StopCoroutine(scramble_);
    scramble_ = StartCoroutine(ShowResult(result));
    // With a target of 7 and a third slot still empty, 3+4 already matches, but complete is false
    // and the riddle stays open.
    const bool good = built.complete && result == desiredResult;
    if (good && !solved_) {
        Log::Info("GOOD");
        OnGoodResult.Invoke();
    }
    // A later cube that spoils the result resets the flag, so reaching the target again raises the
    // event again.
    solved_ = good;
}

// The text is taken by value because the coroutine needs its own copy across the waits, whatever
// happens to result meanwhile.
Routine CubeComputeManager::ShowResult(std::string text) {
    Text* label = resultText.get();
    if (!label) co_return;
    label->richText = true;
    // For a fifth of a second the digits run through random ones, then the result stays.
    const int frames = 12;
    // Digits alone are replaced, so "-3.5" keeps its sign, its point and its length while it runs.
    for (int f = 0; f < frames; ++f) {
        std::string scrambled = text;
        for (char& c : scrambled)
            if (c >= '0' && c <= '9') c = static_cast<char>('0' + Random::Range(0, 10));
        // The handle is read again after each wait, since the label may be destroyed in between.
        if (Text* l = resultText.get()) l->SetText(scrambled);
        co_await Wait::seconds(0.2f / frames);
    }
    if (Text* l = resultText.get()) l->SetText(text);
}

void CubeComputeManager::OnDestroy() {
    StopCoroutine(scramble_);
}

void CubeComputeManager::CopyObjectPlay() {
    CopyObjectController* source = CopyObject.get();
    if (!source) {
        Log::Warning("CubeComputeManager on '" + gameObject()->name + "' has no CopyObject");
        return;
    }
    GameObject* copy = source->Copy();
    if (!copy) return;
    auto* move = copy->GetComponent<TweeningMoveRelativeToObjectEvent>();
    auto* turn = copy->GetComponent<TweeningRotateToRotationEvent>();
    // A copy whose move never ends would stay in the scene for good.
    if (!move || !move->object.get()) {
        Log::Warning("The copy of '" + copy->name + "' has no move to play; it is removed");
        Object::Destroy(copy);
        return;
    }
    // The listener holds a handle, not the raw pointer, because the copy may already be gone when
    // the move ends. It is added before CallEvent so that a move completing at once is caught too.
    Handle<GameObject> flying(copy);
    move->OnEventCompleted.AddListener([flying] {
        if (GameObject* o = flying.get()) Object::Destroy(o);
    });
    move->CallEvent();
    // The turn is optional and has no part in the cleanup: the end of the move removes the copy.
    if (turn) turn->CallEvent();
}

void CubeComputeAction::Declare(TypeBuilder<CubeComputeAction>& t) {
    t.field("computeManager", &CubeComputeAction::computeManager)
        .field("action", &CubeComputeAction::action)
        .field("numbers", &CubeComputeAction::numbers)
        .field("firstNumber", &CubeComputeAction::firstNumber)
        .op("AddNumberToManager", &CubeComputeAction::AddNumberToManager)
        .op("DeactiveNumbers", &CubeComputeAction::DeactiveNumbers);
}

void CubeComputeAction::AddNumberToManager(int number) {
    CubeComputeManager* manager = computeManager.get();
    if (!manager) {
        Log::Warning("CubeComputeAction on '" + gameObject()->name + "' has no computeManager");
        return;
    }
    // Has to be read before AddNumber replaces it. With objects named 1 to 9, the 0 of an empty
    // slot and the -1 of a missing one match none, so nothing is hidden.
    const int shown = manager->ReturnNumber(action);
    for (auto& n : numbers)
        if (TweeningSequenceEvent* seq = n.get();
            seq && NumberOfName(seq->gameObject()->name) == shown) {
            PlayStep(seq, 1);
            break;
        }
    manager->AddNumber(action, number);
}

// Picks by list position, not by name: numbers[i] stands for firstNumber + i. With firstNumber 3
// and without 5, index 2 is left alone; a value outside the list hides them all.
void CubeComputeAction::DeactiveNumbers(int without) {
    for (size_t i = 0; i < numbers.size(); ++i)
        if (static_cast<int>(i) != without - firstNumber) PlayStep(numbers[i].get(), 1);
}

void CubeNumber::Declare(TypeBuilder<CubeNumber>& t) {
    t.field("computeManager", &CubeNumber::computeManager)
        .field("action", &CubeNumber::action)
        .check([](const CubeNumber& c, CheckReport& r) {
            if (!NumberOfName(c.gameObject()->name))
                r.Error("the cube's name '" + c.gameObject()->name + "' is not its number");
        });
}

void CubeNumber::Awake() {
    number = NumberOfName(gameObject()->name).value_or(0);
}

PW_REGISTER_COMPONENT(CubeComputeManager)
PW_REGISTER_COMPONENT(CubeComputeAction)
PW_REGISTER_COMPONENT(CubeNumber)

}  // namespace pw
