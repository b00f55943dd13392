/*
 * Writes a scene as indented text: a line for each object, then its components and their field
 * values. DumpScene passes one output string down the recursion, so the text follows the order of
 * the root, component and child lists. Reordering one of those lists therefore changes the text.
 */
#include "platform/scene/scene_dump.h"

#include "platform/scene/component.h"
#include "platform/scene/field_doc.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_info.h"

namespace pw {
namespace {

void DumpObject(const GameObject& o, const std::string& path, std::string& out) {
    const Transform* t = o.transform();
    out += path + " active=" + (o.activeSelf() ? "true" : "false") +
           " layer=" + std::to_string(o.layer) + " tag=" + o.tag +
           " position=" + FieldDoc<Vector3>::Value(t->localPosition()) +
           " euler=" + FieldDoc<Vector3>::Value(t->localEulerAngles()) +
           " scale=" + FieldDoc<Vector3>::Value(t->localScale()) + "\n";
    for (auto& c : o.components()) {
        const TypeInfo* info = c->typeInfo();
        // The transform's values already stand on the object's own line.
        if (!info || c.get() == t) continue;
        out += "  " + info->name + (c->enabled() ? "" : " (disabled)") + "\n";
        // Climbs from the component's own type to its bases, so inherited fields are listed after
        // its own.
        for (const TypeInfo* type = info; type; type = type->baseInfo())
            for (auto& f : type->fields)
                if (f.value) out += "    " + f.name + " = " + f.value(*c) + "\n";
    }
    for (auto& child : o.children()) DumpObject(*child, path + "/" + child->name, out);
}

}  // namespace

std::string DumpScene(const Scene& scene) {
    std::string out;
    for (auto& root : scene.roots()) DumpObject(*root, root->name, out);
    return out;
}

}  // namespace pw
