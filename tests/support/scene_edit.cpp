/*
 * Breaks shipped scenes for tests and collects what the component checks say about them. There are
 * two routes: one changes the scene's JSON and loads the resulting text, the other loads a build
 * scene and changes its objects in memory. Both end in RunComponentChecks. Problems on the way are
 * reported as gtest failures here, so callers get only strings or a report back.
 */
#include "support/scene_edit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_checks.h"
#include "platform/scene/scene_loader.h"

namespace pw {
namespace {

using nlohmann::json;

// The first object with the head name decides: if the rest of the path is not below it, a later
// sibling of the same name is not tried. The pointer leads into the document itself, so writes
// through it are edits.
json* FindObject(json& list, const std::string& path) {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (auto& o : list) {
        if (o.value("name", "") != head) continue;
        if (slash == std::string::npos) return &o;
        if (!o.contains("children")) return nullptr;
        return FindObject(o["children"], path.substr(slash + 1));
    }
    return nullptr;
}

}  // namespace

std::string EditedShippedScene(const std::string& scene, const std::vector<SceneEdit>& edits) {
    std::ifstream in(std::string(PW_SOURCE_DIR) + "/assets/scenes/" + scene + ".json");
    std::stringstream text;
    text << in.rdbuf();
    json doc = json::parse(text.str());
    for (const SceneEdit& e : edits) {
        json* object = FindObject(doc["objects"], e.object);
        if (!object) {
            ADD_FAILURE() << scene << ": no object " << e.object;
            continue;
        }
        json* target = object;
        if (!e.component.empty()) {
            target = nullptr;
            int seen = 0;
            auto& comps = (*object)["components"];
            for (size_t i = 0; i < comps.size(); ++i) {
                // The type test short-circuits, so seen counts matching components only: with
                // Text, Button, Button and index 1, the second Button is taken.
                if (comps[i].value("type", "") != e.component || seen++ != e.index) continue;
                if (e.field.empty()) {
                    comps.erase(i);
                    // Marks the component as found; the removal is already done.
                    target = object;
                } else {
                    target = &comps[i];
                }
                break;
            }
            if (!target) {
                ADD_FAILURE() << scene << ": no " << e.component << " on " << e.object;
                continue;
            }
            if (e.field.empty()) continue;
        }
        if (e.json.empty())
            target->erase(e.field);
        else
            (*target)[e.field] = json::parse(e.json);
    }
    return doc.dump(1);
}

std::vector<std::string> ComponentCheckErrors(const std::string& scene, const std::string& text) {
    SceneLoadResult r = SceneLoader::FromText("scenes/" + scene + ".json", text, 1);
    std::vector<std::string> errors;
    // Load errors fail the test and stay out of the returned list.
    for (auto& e : r.errors) ADD_FAILURE() << e.text();
    if (!r.scene) return errors;
    const CheckReport report = RunComponentChecks(*r.scene);
    for (auto& e : report.errors())
        errors.push_back(e.object + ": " + e.component + ": " + e.message);
    return errors;
}

CheckReport ChecksOfChangedLevel(const std::string& level,
                                 const std::function<void(Scene&)>& change) {
    SceneLoadResult r = SceneLoader::FromBuild(level, 0);
    EXPECT_TRUE(r.scene && r.errors.empty());
    if (!r.scene) return {};
    change(*r.scene);
    return RunComponentChecks(*r.scene);
}

std::string ErrorMessages(const CheckReport& report) {
    std::string s;
    for (auto& e : report.errors()) s += e.message + "; ";
    return s;
}

}  // namespace pw
