/*
 * Fills a Text component from the language file when the component awakes, or again when
 * SetPanelText is called. Both classes ask the LanguageController for their section and hand the
 * result to SetTextOnObject, which looks for the Text on the same object. A later language switch
 * does not refresh them by itself, so SetPanelText has to be called again.
 */
#include "localization/translated_text.h"

#include "localization/language_controller.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"

namespace pw {

PW_REGISTER_COMPONENT(GetTranslatedText)
PW_REGISTER_COMPONENT(GetRawTranslatedText)

bool SetTextOnObject(const Component& owner, const std::string& text) {
    Text* target = owner.GetComponent<Text>();
    if (!target) {
        Log::Warning("No Text on '" + owner.gameObject()->name + "' to show a localized text");
        return false;
    }
    target->SetText(text);
    return true;
}

void GetTranslatedText::Declare(TypeBuilder<GetTranslatedText>& t) {
    t.field("sectionName", &GetTranslatedText::sectionName)
        .field("withNewLines", &GetTranslatedText::withNewLines)
        .op("SetPanelText", &GetTranslatedText::SetPanelText);
}

void GetTranslatedText::SetPanelText() {
    // No controller only while the app quits.
    LanguageController* lc = LanguageController::instance();
    if (!lc) return;
    // One replacement or the other, not both: with withNewLines set, a "^" in the value is shown
    // as it stands.
    SetText(withNewLines ? lc->GetStringWithNewLines(sectionName)
                         : lc->GetStringWithSpaces(sectionName));
}

void GetTranslatedText::SetText(const std::string& text) {
    SetTextOnObject(*this, text);
}

void GetRawTranslatedText::Declare(TypeBuilder<GetRawTranslatedText>& t) {
    t.field("sectionName", &GetRawTranslatedText::sectionName)
        .op("SetPanelText", &GetRawTranslatedText::SetPanelText);
}

void GetRawTranslatedText::SetPanelText() {
    LanguageController* lc = LanguageController::instance();
    if (!lc) return;
    SetTextOnObject(*this, lc->GetString(sectionName));
}

}  // namespace pw
