// Checks of the language files run by `puzzlewright check`: every language file reads and
// has every section a scene or template names.
#include <set>
#include <string>
#include <vector>

#include "localization/game_language.h"
#include "localization/language_resources.h"
#include "platform/device/system_language.h"
#include "platform/resources/asset_checks.h"
#include "platform/resources/ini_parser.h"
#include "platform/resources/resources.h"
#include "platform/scene/data_node.h"

namespace pw {
namespace {

// One place that names a section. File and path become the location of the error, so a missing
// text is reported where it is used and not in the language file.
struct SectionUse {
    std::string file;
    std::string path;
    std::string section;
};

// Every string value of a member "sectionName", wherever it sits in the file.
void CollectSections(const DataNode& node, const std::string& file, std::vector<SectionUse>& out) {
    if (node.isArray()) {
        for (size_t i = 0; i < node.size(); ++i) CollectSections(node.at(i), file, out);
    } else if (node.isObject()) {
        for (const std::string& key : node.keys()) {
            DataNode value = node[key];
            // A "sectionName" whose value is no string takes the else branch and is searched like
            // other members, so names nested below it are still found.
            if (key == "sectionName" && value.isString())
                out.push_back({file, value.path(), value.asString()});
            else
                CollectSections(value, file, out);
        }
    }
}

// Gathers the uses once, then holds them against each shipped language. Errors are per use and
// language: a section named in two places and absent from all seven files gives 14.
std::vector<LoadError> CheckLanguageFiles(const AssetCheckInput& input) {
    std::vector<SectionUse> uses;
    for (const auto& [file, text] : input.dataFiles) {
        std::string err;
        DataNode root = DataNode::Parse(text, &err);
        if (root.exists()) CollectSections(root, file, uses);  // scene errors are the loader's
    }
    std::vector<LoadError> errors;
    for (SystemLanguage language : GameLanguage::availableLanguages) {
        const std::string resource = LanguageFileResource(SystemLanguageName(language));
        auto text = Resources::LoadText(resource);
        if (!text) {
            errors.push_back({resource, "", "language file not found"});
            continue;
        }
        IniParseResult parsed = ParseIni(*text);
        if (parsed.error) {
            errors.push_back({resource, "", "language file is " + parsed.error->Describe()});
            // Going on without sections would repeat this one fault for each use.
            continue;
        }
        for (const SectionUse& use : uses) {
            auto value = parsed.file.Find(use.section, LANGUAGE_KEY);
            // The same test as in LocalizedStrings::Lookup, so a text that would log "MISSING
            // LANG" in the game fails here; a value of two blanks passes both.
            if (!value || value->empty() || *value == " ")
                errors.push_back({use.file, use.path,
                                  "section '" + use.section + "' has no text in " + resource});
        }
    }
    return errors;
}

const bool kRegistered = AssetChecks::Register("language sections", CheckLanguageFiles);

}  // namespace
}  // namespace pw
