/*
 * Polls the keyboard each frame and compares a confirmed text when its revision differs from the
 * one last handled. OpenKeyboard sets that starting revision, Update passes new text to
 * CheckIfCorrect, and the solved flag ends both polling and comparing after the first match.
 */
#include "riddles/keypads/guess_character.h"

#include "platform/log/log.h"
#include "riddles/keypads/keypads_rules.h"

namespace pw {

void GuessCharacter::Declare(TypeBuilder<GuessCharacter>& t) {
    t.field("keyboardType", &GuessCharacter::keyboardType)
        .field("placeholderText", &GuessCharacter::placeholderText)
        .field("correctCharacter", &GuessCharacter::correctCharacter)
        .event("OnSolvedEvent", &GuessCharacter::OnSolvedEvent)
        .op("OpenKeyboard", &GuessCharacter::OpenKeyboard)
        .op("CheckIfCorrect", &GuessCharacter::CheckIfCorrect)
        .check([](const GuessCharacter& c, CheckReport& r) {
            for (const std::string& e : riddles::ExpectedAnswerErrors(c.correctCharacter))
                r.Error("correctCharacter: " + e);
        });
}

void GuessCharacter::OpenKeyboard() {
    activeKeyboard = &OnScreenKeyboard::Get();
    activeKeyboard->Open("", keyboardType, placeholderText);
    // The revision right after Open counts as already compared, so Update waits until it has moved
    // on.
    checkedRevision_ = activeKeyboard->revision();
}

void GuessCharacter::Update() {
    if (solved || !activeKeyboard || activeKeyboard->status() != KeyboardStatus::Done) return;
    if (activeKeyboard->revision() == checkedRevision_) return;
    checkedRevision_ = activeKeyboard->revision();
    CheckIfCorrect(activeKeyboard->text());
}

void GuessCharacter::CheckIfCorrect(const std::string& input) {
    if (solved) return;
    // Just the input is normalised, not correctCharacter: " A " becomes "a" and matches "a", but
    // would fail against "A".
    const std::string answer = riddles::NormalisedAnswer(input);
    Log::Info("Check:" + answer);
    if (answer != correctCharacter) return;
    // Set before the event, so a listener that calls CheckIfCorrect again returns at once.
    solved = true;
    OnSolvedEvent.Invoke();
}

PW_REGISTER_COMPONENT(GuessCharacter)

}  // namespace pw
