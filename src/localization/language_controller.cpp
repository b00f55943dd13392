/*
 * Holds the run's language and its open text file. Initialize takes the language from the device,
 * ForceLanguage from the caller; both set language and name first and then open the file, because
 * its resource name is built from that name. The string getters pass straight to the open file, so
 * they follow the latest switch.
 */
#include "localization/language_controller.h"

#include "localization/language_resources.h"
#include "localization/language_selection.h"
#include "platform/device/device.h"
#include "platform/resources/resources.h"

namespace pw {

PW_REGISTER_COMPONENT(LanguageController)

void LanguageController::Declare(TypeBuilder<LanguageController>& t) {
    t.op("ForceLanguage", &LanguageController::ForceLanguage)
        .op("Initialize", &LanguageController::Initialize)
        .op("CloseCurrentLanguageFile", &LanguageController::CloseCurrentLanguageFile);
}

void LanguageController::Initialize() {
    LanguageChoice choice = ChooseLanguageForDevice(Device::systemLanguage());
    gameLanguage = choice.language;
    gameLanguageString = choice.name;
    OpenLanguageFile();
}

void LanguageController::ForceLanguage(SystemLanguage lang) {
    auto choice = ChooseForcedLanguage(lang);
    // A refusal returns before anything is assigned, so language, name and open file still match
    // each other.
    if (!choice) return;
    gameLanguage = choice->language;
    gameLanguageString = choice->name;
    OpenLanguageFile();
}

void LanguageController::OpenLanguageFile() {
    languageFile.Close();
    const std::string resource = LanguageFileResource(gameLanguageString);
    std::optional<std::string> text = Resources::LoadText(resource);
    // The view points into the local text, which ends with this function, so nothing may hold on
    // to it after Open. A missing resource is passed on as nothing, and Open does the logging.
    languageFile.Open(resource, text ? std::optional<std::string_view>(*text) : std::nullopt);
}

std::string LanguageController::GetString(std::string_view sectionName) const {
    return languageFile.GetString(sectionName);
}

std::string LanguageController::GetStringWithNewLines(std::string_view sectionName) const {
    return languageFile.GetStringWithNewLines(sectionName);
}

std::string LanguageController::GetStringWithSpaces(std::string_view sectionName) const {
    return languageFile.GetStringWithSpaces(sectionName);
}

std::string LanguageController::GetStringWithNewLinesAndSpaces(std::string_view sectionName) const {
    return languageFile.GetStringWithNewLinesAndSpaces(sectionName);
}

std::string LanguageController::GetRichString(std::string_view sectionName) const {
    return languageFile.GetRichString(sectionName);
}

}  // namespace pw
