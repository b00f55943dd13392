/*
 * Walks a loaded scene's object trees and hands each component to a callback or to its own type's
 * checks. Both walks take an object's components before its children, in list order.
 * RunComponentChecks gathers the findings in one CheckReport passed down by reference, while
 * ForEachEventCall builds on ForEachComponent and relies on type information to find the calls.
 */
#include "platform/scene/scene_checks.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/type_info.h"

namespace pw {
namespace {

// The subject is set before each component's checks run, so what they report is filed under this
// path and type. A component without type information has no checks to run and is passed over.
void CheckObject(const GameObject& object, const std::string& path, CheckReport& report) {
    for (auto& c : object.components()) {
        const TypeInfo* info = c->typeInfo();
        if (!info) continue;
        report.SetSubject(path, info->name);
        info->RunChecks(*c, report);
    }
    for (auto& child : object.children()) CheckObject(*child, path + "/" + child->name, report);
}

void VisitComponents(const GameObject& object, const std::function<void(const Component&)>& fn) {
    for (auto& c : object.components()) fn(*c);
    for (auto& child : object.children()) VisitComponents(*child, fn);
}

}  // namespace

std::string ObjectPath(const GameObject* object) {
    if (!object) return "(none)";
    std::string path = object->name;
    for (const GameObject* p = object->parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

const GameObject* GameObjectOf(const Object* o) {
    if (auto* g = dynamic_cast<const GameObject*>(o)) return g;
    if (auto* c = dynamic_cast<const Component*>(o)) return c->gameObject();
    return nullptr;
}

void ForEachComponent(const Scene& scene, const std::function<void(const Component&)>& fn) {
    for (auto& root : scene.roots()) VisitComponents(*root, fn);
}

void ForEachEventCall(const Scene& scene,
                      const std::function<void(const Component& owner, const EventCall&)>& fn) {
    ForEachComponent(scene, [&](const Component& c) {
        if (const TypeInfo* info = c.typeInfo())
            info->ForEachEventCall(c, [&](const EventCall& call) { fn(c, call); });
    });
}

CheckReport RunComponentChecks(const Scene& scene) {
    CheckReport report;
    for (auto& root : scene.roots()) CheckObject(*root, root->name, report);
    return report;
}

}  // namespace pw
