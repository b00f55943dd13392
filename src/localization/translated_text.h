#pragma once
// Text elements that take their content from the language file when they are created.
#include <string>

#include "platform/scene/registry.h"

namespace pw {

// Fills the Text on its object from a section: "#" as line breaks (withNewLines) or "^" as
// blanks (without).
class GetTranslatedText : public Component {
public:
    std::string sectionName;
    bool withNewLines = true;

    void Awake() override { SetPanelText(); }
    void SetPanelText();
    // Puts the text into the Text on the same object (a warning when there is none).
    virtual void SetText(const std::string& text);

    static void Declare(TypeBuilder<GetTranslatedText>& t);
};

// Fills the Text on its object with a section's value unchanged.
class GetRawTranslatedText : public Component {
public:
    std::string sectionName;

    void Awake() override { SetPanelText(); }
    void SetPanelText();

    static void Declare(TypeBuilder<GetRawTranslatedText>& t);
};

// Puts the text into the Text component on the object; false (and a warning naming the
// object) when it has none.
bool SetTextOnObject(const Component& owner, const std::string& text);

}  // namespace pw
