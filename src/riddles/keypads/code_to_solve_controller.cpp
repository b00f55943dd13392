/*
 * Compares on request and keeps no solved state, so each call that finds a match raises
 * OnCorrectCode again. Both texts are lower-cased first: "AbC" typed against "ABC" compares as
 * "abc" on both sides.
 */
#include "riddles/keypads/code_to_solve_controller.h"

#include "platform/log/log.h"
#include "platform/ui/widgets.h"
#include "riddles/keypads/keypads_rules.h"

namespace pw {

void CodeToSolveController::Declare(TypeBuilder<CodeToSolveController>& t) {
    t.field("correctCode", &CodeToSolveController::correctCode)
        .field("inputField", &CodeToSolveController::inputField)
        .event("OnCorrectCode", &CodeToSolveController::OnCorrectCode)
        .op("CheckIfCodeIsCorrect", &CodeToSolveController::CheckIfCodeIsCorrect)
        .check([](const CodeToSolveController& c, CheckReport& r) {
            for (const std::string& e : riddles::TargetCodeErrors({c.correctCode}))
                r.Error("correctCode: " + e);
            if (!c.inputField.get()) r.Error("inputField is not set: there is nothing to compare");
        });
}

void CodeToSolveController::CheckIfCodeIsCorrect() {
    const InputField* field = inputField.get();
    if (!field) {
        Log::Error("CodeToSolveController: no input field to compare");
        return;
    }
    // The lower-cased code is written back to the field, so correctCode loses its original case at
    // the first comparison; later calls leave it the same.
    correctCode = riddles::LowerCase(correctCode);
    if (riddles::LowerCase(field->text()) == correctCode) OnCorrectCode.Invoke();
}

PW_REGISTER_COMPONENT(CodeToSolveController)

}  // namespace pw
