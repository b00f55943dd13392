#pragma once
// The game language of the run and the lookups of its localized strings.
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "localization/localized_strings.h"
#include "platform/device/system_language.h"
#include "platform/scene/registry.h"

namespace pw {

class LanguageController : public Singleton<LanguageController> {
public:
    SystemLanguage gameLanguage = SystemLanguage::English;
    // "English", "German", ...: part of every language-dependent file name.
    std::string gameLanguageString = "English";
    // The open language file (none after CloseCurrentLanguageFile).
    LocalizedStrings languageFile;

    // Chooses the language from the device and opens its file.
    void Awake() override { Initialize(); }

    // The value of key "text" in the section, or the empty text (logged).
    std::string GetString(std::string_view sectionName) const;
    // With "#" as line breaks.
    std::string GetStringWithNewLines(std::string_view sectionName) const;
    // With "^" as blanks.
    std::string GetStringWithSpaces(std::string_view sectionName) const;
    // Both, "#" first.
    std::string GetStringWithNewLinesAndSpaces(std::string_view sectionName) const;
    // With "<br>" as line breaks.
    std::string GetRichString(std::string_view sectionName) const;

    SystemLanguage GetSystemLanguage() const { return gameLanguage; }
    int GetSystemLanguageAsInt() const { return static_cast<int>(gameLanguage); }
    const std::string& GetSystemLanguageAsString() const { return gameLanguageString; }

    // Switches to a supported language and opens its file; refuses (logged) any other.
    // Texts already shown and the level data stay as they are.
    void ForceLanguage(SystemLanguage lang);
    // Chooses the language from the device again and reopens its file.
    void Initialize();
    void CloseCurrentLanguageFile() { languageFile.Close(); }

    static void Declare(TypeBuilder<LanguageController>& t);

private:
    void OpenLanguageFile();
};

}  // namespace pw
