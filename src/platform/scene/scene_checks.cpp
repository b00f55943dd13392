#include "platform/scene/scene_checks.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/type_info.h"

namespace pw {
namespace {

void CheckObject(const GameObject& object, const std::string& path, CheckReport& report) {
    for (auto& c : object.components()) {
        const TypeInfo* info = c->typeInfo();
        if (!info) continue;
        report.SetSubject(path, info->name);
        info->RunChecks(*c, report);
    }
    for (auto& child : object.children()) CheckObject(*child, path + "/" + child->name, report);
}

}  // namespace

CheckReport RunComponentChecks(const Scene& scene) {
    CheckReport report;
    for (auto& root : scene.roots()) CheckObject(*root, root->name, report);
    return report;
}

}  // namespace pw
