#pragma once
// CodeToSolveController: compares a text input field's text with correctCode, ignoring
// case, when asked (a button in the scene calls CheckIfCodeIsCorrect).
#include <string>

#include "platform/scene/registry.h"

namespace pw {

class InputField;

class CodeToSolveController : public Component {
public:
    SceneEvent<> OnCorrectCode;
    std::string correctCode;
    Handle<InputField> inputField;

    void CheckIfCodeIsCorrect();

    static void Declare(TypeBuilder<CodeToSolveController>& t);
};

}  // namespace pw
