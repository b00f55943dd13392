#pragma once
// A shipped scene's text with a few fields changed, for tests that break one thing on
// purpose. Components are found by object path and type, so the edits survive changes of
// layout in the file.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component_check.h"

namespace pw {

struct SceneEdit {
    std::string object;     // "Riddle/PadRed"
    std::string component;  // "TargetPlace"; empty: the object itself
    std::string field;      // empty: remove the component (or the object)
    std::string json;       // the new value; empty: remove the field
    int index = 0;          // among several components of the type
};

// The text of assets/scenes/<scene>.json with the edits made; a failure when an object or
// component is missing.
std::string EditedShippedScene(const std::string& scene, const std::vector<SceneEdit>& edits);

// Loads scene text as scenes/<scene>.json (no load error expected) and runs the component
// data checks: every error as "object: Component: message".
std::vector<std::string> ComponentCheckErrors(const std::string& scene, const std::string& text);

class Scene;

// Loads the build scene `level` (no load error expected), lets `change` break something in
// the loaded objects, and runs the component data checks.
CheckReport ChecksOfChangedLevel(const std::string& level,
                                 const std::function<void(Scene&)>& change);

// The error messages of a report, each followed by "; ".
std::string ErrorMessages(const CheckReport& report);

}  // namespace pw
