/*
 * Turns JSON text into object trees in a scene that is not yet in play, collecting errors in a
 * LoadContext instead of stopping at the first. SceneBuilder does the work in two steps that must
 * keep their order: BuildList creates objects, components and field values, then Resolve connects
 * the recorded references. A template is built the same way in a staging scene of its own, and its
 * roots are then moved into the scene that asked for it. Instantiate activates the moved roots
 * last; the scene loaders leave activation to their caller. Parsed template files are shared
 * through one cache.
 */
#include "platform/scene/scene_loader.h"

#include <algorithm>
#include <limits>
#include <map>

#include "platform/log/log.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/registry.h"

namespace pw {

// Holds references to its scene and context, so both must outlive it. The static functions need no
// builder and also serve Instantiate.
class SceneBuilder {
public:
    // `templates`: the templates being built around this one, outermost first.
    SceneBuilder(Scene& scene, LoadContext& ctx, std::vector<std::string> templates)
        : scene_(scene), ctx_(ctx), templates_(std::move(templates)) {}

    // Builds every entry of a list of objects under parent (nullptr: scene roots).
    void BuildList(const DataNode& list, GameObject* parent) {
        // An absent list is no error: an object entry may leave out "children".
        if (!list.exists()) return;
        if (!list.isArray()) return ctx_.Error(list, "expected a list of objects");
        for (size_t i = 0; i < list.size(); ++i) BuildObject(list.at(i), parent);
    }

    // Runs once the whole list is built, because a reference may name an object that comes later
    // in the file. Paths are looked up in this builder's own scene, so a template's references see
    // just that template's objects. A failed reference is reported and the rest are still tried.
    void Resolve() {
        for (auto& ref : ctx_.refs()) {
            GameObject* o = scene_.FindByPath(ref.path);
            if (!o) {
                ctx_.Error(ref.where, "reference '" + ref.path + "' resolves to nothing");
                continue;
            }
            // Stays null when the reference names no component; assign then gets the object alone.
            Component* c = nullptr;
            if (!ref.component.empty()) {
                const TypeInfo* type = Registry::Find(ref.component);
                int seen = 0;
                for (auto& comp : o->components()) {
                    // The count goes up only on a component of the wanted type. With components A,
                    // B, A and a reference to A at index 1, the first A compares 0, B is not
                    // counted, and the second A compares 1 and is taken.
                    if (type && type->isInstance && type->isInstance(comp.get()) &&
                        seen++ == ref.index) {
                        c = comp.get();
                        break;
                    }
                }
                if (!c) {
                    ctx_.Error(ref.where,
                               "reference '" + ref.path + "' has no " + ref.component +
                                   " component" +
                                   (ref.index ? " at index " + std::to_string(ref.index) : ""));
                    continue;
                }
            }
            // The field's own setter has the last word: a non-empty string from it is the reason
            // it refused the target.
            std::string err = ref.assign(o, c);
            if (!err.empty()) ctx_.Error(ref.where, "reference '" + ref.path + "': " + err);
        }
        ctx_.refs().clear();
    }

    // The new object is owned by its parent's child list, or by the scene's root list when parent
    // is null, and the returned pointer does not own it. It gets its Transform here, which is why
    // the rest of the builder uses transform() without a null check.
    static GameObject* NewObject(Scene& scene, GameObject* parent, std::string name) {
        std::unique_ptr<GameObject> owned(new GameObject());
        GameObject* go = owned.get();
        go->name = std::move(name);
        go->scene_ = &scene;
        go->parent_ = parent;
        (parent ? parent->children_ : scene.roots_).push_back(std::move(owned));
        auto t = std::unique_ptr<Transform>(new Transform());
        go->transform_ = t.get();
        go->Attach(std::move(t), nullptr, 0);
        return go;
    }

    static void Activate(GameObject* root, bool parentActive) {
        root->RefreshHierarchy(parentActive);
    }

    // Only ownership moves: the objects stay at their addresses, so pointers to them taken before
    // the move remain good. `from` is left without roots, and destroying it afterwards does not
    // destroy the moved objects. The scene pointer is changed through the whole subtree, since
    // descendants name their scene too.
    static void MoveRoots(Scene& from, GameObject* parent, Scene& to) {
        auto roots = std::move(from.roots_);
        from.roots_.clear();
        for (auto& r : roots) {
            GameObject* go = r.get();
            go->parent_ = parent;
            (parent ? parent->children_ : to.roots_).push_back(std::move(r));
            go->SetSceneRecursive(&to);
        }
    }

private:
    static bool KnownObjectKey(const std::string& k) {
        static const char* keys[] = {"name",     "active",   "layer",     "tag",
                                     "position", "euler",    "scale",     "components",
                                     "children", "template", "overrides", "objectOverrides"};
        for (const char* key : keys)
            if (k == key) return true;
        return false;
    }

    // Builds one entry and then its children, depth first. An unknown key is reported without
    // stopping the entry, but an entry with no usable name or template is dropped together with
    // its children, while its siblings are still built.
    void BuildObject(const DataNode& n, GameObject* parent) {
        if (!n.isObject())
            return ctx_.Error(n, "expected an object, found " + std::string(n.kindName()));
        for (const std::string& key : n.keys())
            if (!KnownObjectKey(key)) ctx_.Error(n[key], "unknown key '" + key + "'");
        GameObject* go = nullptr;
        if (n.has("template")) {
            go = BuildTemplateInstance(n["template"], parent);
            // The cause has already been reported by BuildTemplateInstance.
            if (!go) return;
            if (n.has("name")) ReadField(n["name"], go->name, ctx_);
            // Applied before this entry's own components are added, so an override's index counts
            // just the components the template brought.
            ApplyOverrides(n["overrides"], go);
        } else {
            if (n.has("overrides"))
                ctx_.Error(n["overrides"], "overrides apply only to a template instance");
            if (!n["name"].isString()) return ctx_.Error(n["name"], "expected the object's name");
            go = NewObject(scene_, parent, n["name"].asString());
        }
        // The entry's settings go on top of what the template's root already has; keys left out
        // keep the template's values.
        ApplyObjectSettings(n, go);
        // Must come before BuildList adds this entry's children, so that the paths are matched
        // against the template's own objects.
        if (n.has("objectOverrides")) {
            if (n.has("template"))
                OverrideTemplateObjects(n["objectOverrides"], go, n["template"].asString());
            else
                ctx_.Error(n["objectOverrides"], "objectOverrides is only for template instances");
        }
        DataNode comps = n["components"];
        if (comps.exists() && !comps.isArray()) ctx_.Error(comps, "expected a list of components");
        for (size_t i = 0; i < comps.size() && comps.isArray(); ++i)
            BuildComponent(comps.at(i), go);
        BuildList(n["children"], go);
    }

    // The settings of an object itself: active flag, tag, layer and local transform.
    void ApplyObjectSettings(const DataNode& n, GameObject* go) {
        if (n.has("active")) ReadField(n["active"], go->activeSelf_, ctx_);
        if (n.has("tag")) ReadField(n["tag"], go->tag, ctx_);
        if (n.has("layer")) ReadLayer(n["layer"], go->layer);
        Transform* t = go->transform();
        if (n.has("position")) {
            // Starts from the current value, so a component that ReadField does not write keeps
            // what it had. The same holds for euler and scale below.
            Vector3 p = t->localPosition();
            ReadField(n["position"], p, ctx_);
            t->SetLocalPosition(p);
        }
        if (n.has("euler")) {
            Vector3 e = t->localEulerAngles();
            ReadField(n["euler"], e, ctx_);
            t->SetLocalEulerAngles(e);
        }
        if (n.has("scale")) {
            Vector3 s = t->localScale();
            ReadField(n["scale"], s, ctx_);
            t->SetLocalScale(s);
        }
    }

    // {"Path/Below/Root": {"active": false, ...}}: the settings of objects inside a template
    // instance, each found by its path from the instance's root.
    void OverrideTemplateObjects(const DataNode& n, GameObject* root, const std::string& path) {
        if (!n.isObject()) return ctx_.Error(n, "expected {\"Path/In/Template\": {...}, ...}");
        for (const std::string& objectPath : n.keys()) {
            const DataNode settings = n[objectPath];
            Transform* found = root->transform()->Find(objectPath);
            if (!found) {
                ctx_.Error(settings, "no object '" + objectPath + "' in template '" + path + "'");
                continue;
            }
            if (!settings.isObject()) {
                ctx_.Error(settings, "expected the object's settings");
                continue;
            }
            // Narrower than KnownObjectKey: "name" or "children" is an error here, because an
            // override changes an existing object and cannot rename or extend it. The valid keys
            // beside a wrong one are still applied.
            static const char* keys[] = {"active", "tag", "layer", "position", "euler", "scale"};
            for (const std::string& key : settings.keys())
                if (std::find(std::begin(keys), std::end(keys), key) == std::end(keys))
                    ctx_.Error(settings[key], "unknown key '" + key +
                                                  "' (an override sets only "
                                                  "active, tag, layer, position, euler, scale)");
            ApplyObjectSettings(settings, found->gameObject());
        }
    }

    // Takes a layer by name or by number. The object's layer is written only after the check, so
    // an unknown name or a number such as 32 is reported and leaves it as it was.
    void ReadLayer(const DataNode& n, int& layer) {
        if (n.isString()) {
            int l = Layers::NameToLayer(n.asString());
            if (l < 0) return ctx_.Error(n, "unknown layer '" + n.asString() + "'");
            layer = l;
        } else {
            int l = 0;
            ReadField(n, l, ctx_);
            if (l < 0 || l > 31) return ctx_.Error(n, "layer out of range 0..31");
            layer = l;
        }
    }

    // Adds the component first and then fills its fields in the order keys() gives. A bad field is
    // reported and skipped, and the component stays on the object with its other fields set.
    void BuildComponent(const DataNode& n, GameObject* go) {
        if (!n.isObject() || !n["type"].isString())
            return ctx_.Error(n, "expected a component {\"type\": name, ...}");
        const std::string typeName = n["type"].asString();
        const TypeInfo* type = Registry::Find(typeName);
        if (!type) return ctx_.Error(n["type"], "unknown component type '" + typeName + "'");
        if (!type->create)
            return ctx_.Error(n["type"],
                              "component type '" + typeName + "' cannot be added from data");
        Component* c = go->AddComponent(*type);
        for (const std::string& key : n.keys()) {
            if (key == "type") continue;
            // The enabled flag belongs to the component itself and is not looked up among the
            // type's fields.
            if (key == "enabled") {
                bool enabled = true;
                ReadField(n[key], enabled, ctx_);
                c->SetEnabled(enabled);
                continue;
            }
            const FieldInfo* field = type->FindField(key);
            if (!field) {
                ctx_.Error(n[key], "unknown field '" + key + "' on " + typeName);
                continue;
            }
            field->read(c, n[key], ctx_);
        }
    }

    GameObject* BuildTemplateInstance(const DataNode& pathNode, GameObject* parent);

    // Sets fields of components inside a template instance:
    //   {"type": T, "index": i, "object": "Child/Path", field: value, ...}
    // picks the index-th component of type T (subtypes count, as in references) on the
    // instance root or on the object at that path below it. References in the values
    // resolve in the file that holds the instance.
    void ApplyOverrides(const DataNode& list, GameObject* root) {
        if (!list.exists()) return;
        if (!list.isArray()) return ctx_.Error(list, "expected a list of overrides");
        for (size_t i = 0; i < list.size(); ++i) ApplyOverride(list.at(i), root);
    }

    // Finds an existing component and writes just the fields the entry names; it does not add one.
    // Until the component is found, a problem drops the whole override; after that, a bad field is
    // reported and the others are still set.
    void ApplyOverride(const DataNode& n, GameObject* root) {
        if (!n.isObject() || !n["type"].isString())
            return ctx_.Error(n, "expected an override {\"type\": name, field: value, ...}");
        const std::string typeName = n["type"].asString();
        const TypeInfo* type = Registry::Find(typeName);
        if (!type) return ctx_.Error(n["type"], "unknown component type '" + typeName + "'");
        GameObject* target = root;
        std::string where;
        if (n.has("object")) {
            if (!n["object"].isString())
                return ctx_.Error(n["object"], "expected a path below the template's root");
            where = n["object"].asString();
            Transform* t = root->transform()->Find(where);
            if (!t)
                return ctx_.Error(n["object"],
                                  "the template instance has no object '" + where + "'");
            target = t->gameObject();
            where = " on '" + where + "'";
        }
        int index = 0;
        if (n.has("index")) {
            // The kind is tested before the value is read, and the upper bound before the cast, so
            // the narrowing below cannot change the number. With a 32-bit int, 2147483648 is
            // refused here and does not wrap to a negative index.
            if (n["index"].kind() != DataNode::Kind::Integer || n["index"].asInt() < 0 ||
                n["index"].asInt() > std::numeric_limits<int>::max())
                return ctx_.Error(n["index"], "expected a non-negative integer, found " +
                                                  std::string(n["index"].kindName()));
            index = static_cast<int>(n["index"].asInt());
        }
        Component* c = nullptr;
        int seen = 0;
        for (auto& comp : target->components()) {
            if (type->isInstance && type->isInstance(comp.get()) && seen++ == index) {
                c = comp.get();
                break;
            }
        }
        if (!c) {
            // The error points at the index when one was given, otherwise at the type. The search
            // has run through the whole list by now, so `seen` is the number of matches: index 5
            // on an object with two reads "at index 5 (it has 2)", with the object's path between
            // them if one was named.
            const DataNode at = n.has("index") ? n["index"] : n["type"];
            return ctx_.Error(at, "the template instance has no " + typeName + " component" +
                                      (index ? " at index " + std::to_string(index) : "") + where +
                                      (index ? " (it has " + std::to_string(seen) + ")" : ""));
        }
        // The match may be a subtype of the named type. Looking fields up on its actual type lets
        // an override written against the base also set fields that the subtype declares.
        const TypeInfo* actual = c->typeInfo() ? c->typeInfo() : type;
        for (const std::string& key : n.keys()) {
            if (key == "type" || key == "index" || key == "object") continue;
            if (key == "enabled") {
                bool enabled = c->enabled();
                ReadField(n[key], enabled, ctx_);
                c->SetEnabled(enabled);
                continue;
            }
            const FieldInfo* field = actual->FindField(key);
            if (!field) {
                ctx_.Error(n[key], "unknown field '" + key + "' on " + actual->name);
                continue;
            }
            field->read(c, n[key], ctx_);
        }
    }

    Scene& scene_;
    LoadContext& ctx_;
    // Doubles as the cycle check and the depth count; empty when building a scene file directly.
    std::vector<std::string> templates_;
};

namespace {

// Compared with the length of the chain of templates being built. Below a scene file the chain
// starts empty, so sixteen nested templates are built and a seventeenth is refused. For a template
// instantiated directly, that template is the first of the sixteen.
constexpr size_t kMaxTemplateDepth = 16;

// Parsed files, kept for the run: templates are instantiated many times.
struct FileCache {
    std::map<std::string, DataNode, std::less<>> parsed;
};
FileCache& Cache() {
    static FileCache cache;
    return cache;
}

// Returns the root node, or nullopt with the error already in ctx. Only a file that parsed to an
// object is cached, so a broken one is read and reported again on the next request, while a change
// to a cached file is not seen during the run.
std::optional<DataNode> ParseFile(const std::string& file, LoadContext& ctx, bool cache) {
    if (cache) {
        auto it = Cache().parsed.find(file);
        if (it != Cache().parsed.end()) return it->second;
    }
    auto text = Resources::ReadFile(file);
    if (!text) {
        ctx.Error("", "file not found");
        return std::nullopt;
    }
    std::string err;
    DataNode root = DataNode::Parse(*text, &err);
    if (!root.exists()) {
        ctx.Error("", "malformed JSON: " + err);
        return std::nullopt;
    }
    if (!root.isObject()) {
        ctx.Error(root, "expected an object with \"objects\"");
        return std::nullopt;
    }
    if (cache) Cache().parsed.emplace(file, root);
    return root;
}

void CheckTopKeys(const DataNode& root, LoadContext& ctx) {
    for (const std::string& key : root.keys())
        if (key != "name" && key != "objects") ctx.Error(root[key], "unknown key '" + key + "'");
}

// Builds a template's objects into a staging scene (not in play), resolved within itself.
std::unique_ptr<Scene> BuildTemplate(std::string_view path, LoadContext& ctx,
                                     std::vector<std::string> templates) {
    // Returned even when the file cannot be read, so the result is never null: callers must look
    // at ctx and at the roots to learn whether the build worked.
    auto scene = std::make_unique<Scene>("template:" + std::string(path), -1);
    std::string file = "templates/" + std::string(path) + ".json";
    auto root = ParseFile(file, ctx, true);
    if (!root) return scene;
    CheckTopKeys(*root, ctx);
    // The template joins the chain before its objects are built, so that even a direct use of
    // itself is found: building A gives the chain [A], and an entry in it naming A is refused.
    templates.emplace_back(path);
    SceneBuilder builder(*scene, ctx, std::move(templates));
    builder.BuildList((*root)["objects"], nullptr);
    // Has to happen before the roots are moved out: the paths start at the template's own roots
    // and would be looked up from the wrong place in the scene that receives them.
    builder.Resolve();
    return scene;
}

}  // namespace

GameObject* SceneBuilder::BuildTemplateInstance(const DataNode& pathNode, GameObject* parent) {
    if (!pathNode.isString()) {
        ctx_.Error(pathNode, "expected a template path");
        return nullptr;
    }
    const std::string path = pathNode.asString();
    // A template within itself would be built again at every level: refuse the cycle.
    if (std::find(templates_.begin(), templates_.end(), path) != templates_.end()) {
        std::string cycle;
        // Starts at the first use of the repeated template, leaving out those that merely lead to
        // it. With the chain A, B, C and a request for B, the message shows "B -> C -> B".
        for (auto it = std::find(templates_.begin(), templates_.end(), path);
             it != templates_.end(); ++it)
            cycle += *it + " -> ";
        ctx_.Error(pathNode, "template '" + path + "' includes itself (" + cycle + path + ")");
        return nullptr;
    }
    if (templates_.size() >= kMaxTemplateDepth) {
        ctx_.Error(pathNode, "templates nested too deep (at '" + path + "')");
        return nullptr;
    }
    if (!Resources::Exists("templates/" + path)) {
        ctx_.Error(pathNode, "unknown template '" + path + "'");
        return nullptr;
    }
    // The template gets a context of its own, so its errors name its file and its references stay
    // apart from those still waiting in the outer file.
    LoadContext inner("templates/" + path + ".json");
    auto staged = BuildTemplate(path, inner, templates_);
    // Repeated against the node that asked for the template, which makes the outer load fail too.
    // They do not by themselves stop the instance: if there is one root, it is still placed, so
    // later errors in the outer entry are found in the same run.
    for (auto& e : inner.errors()) ctx_.Error(pathNode, e.text());
    // An instance stands for one object entry, with one name and one set of settings, so several
    // roots would leave nothing definite to apply them to. Instantiate has no such limit.
    if (staged->roots().size() != 1) {
        ctx_.Error(pathNode, "template '" + path + "' must have exactly one root object");
        return nullptr;
    }
    // Taken before the move, which empties the staging scene's root list.
    GameObject* root = staged->roots().front().get();
    MoveRoots(*staged, parent, scene_);
    return root;
}

// The returned scene is never null, but it may be empty or partly built, so check `errors` before
// using it.
SceneLoadResult SceneLoader::FromText(std::string_view file, std::string_view text,
                                      int buildIndex) {
    SceneLoadResult result;
    LoadContext ctx{std::string(file)};
    std::string err;
    DataNode root = DataNode::Parse(text, &err);
    std::string name;
    if (!root.exists()) {
        ctx.Error("", "malformed JSON: " + err);
    } else if (!root.isObject() || !root["name"].isString()) {
        ctx.Error(root, "expected a scene {\"name\": ..., \"objects\": [...]}");
    } else {
        name = root["name"].asString();
        CheckTopKeys(root, ctx);
    }
    result.scene = std::make_unique<Scene>(name, buildIndex);
    // Any error so far, an unknown top-level key included, leaves the scene empty. Errors found
    // while building do not remove what was already built.
    if (ctx.ok()) {
        SceneBuilder builder(*result.scene, ctx, {});
        builder.BuildList(root["objects"], nullptr);
        builder.Resolve();
    }
    result.errors = ctx.errors();
    return result;
}

SceneLoadResult SceneLoader::FromBuild(const std::string& name, int buildIndex) {
    std::string file = "scenes/" + name + ".json";
    auto text = Resources::ReadFile(file);
    if (!text) {
        SceneLoadResult result;
        result.scene = std::make_unique<Scene>(name, buildIndex);
        result.errors.push_back({file, "", "file not found"});
        return result;
    }
    SceneLoadResult result = FromText(file, *text, buildIndex);
    // Compared only after a clean load: when the header could not be read, the scene has no name
    // from the file, and a mismatch would just hide the real error.
    if (result.errors.empty() && result.scene->name() != name)
        result.errors.push_back({file, "/name",
                                 "scene name '" + result.scene->name() +
                                     "' differs from its build entry '" + name + "'"});
    return result;
}

// Defaulted here and not in the header, where Scene is only declared: destroying or replacing a
// unique_ptr<Scene> needs the complete type.
PreparedTemplate::PreparedTemplate() = default;
PreparedTemplate::~PreparedTemplate() = default;
PreparedTemplate::PreparedTemplate(PreparedTemplate&&) noexcept = default;
PreparedTemplate& PreparedTemplate::operator=(PreparedTemplate&&) noexcept = default;

PreparedTemplate PrepareTemplate(std::string_view templatePath, std::vector<LoadError>* errors) {
    LoadContext ctx("templates/" + std::string(templatePath) + ".json");
    PreparedTemplate prepared;
    prepared.path_ = std::string(templatePath);
    std::unique_ptr<Scene> staged;
    if (!Resources::Exists("templates/" + std::string(templatePath)))
        ctx.Error("", "template not found");
    else
        staged = BuildTemplate(templatePath, ctx, {});
    // Reported only when nothing else failed, since a file that could not be read leaves an empty
    // scene as well. Instantiate relies on this check when it takes the first root.
    if (ctx.ok() && staged && staged->roots().empty()) ctx.Error("", "template has no objects");
    // The staged objects are dropped at the return; the result keeps its path but ready() is
    // false.
    if (!ctx.ok() || !staged) {
        if (errors) errors->insert(errors->end(), ctx.errors().begin(), ctx.errors().end());
        return prepared;
    }
    prepared.staged_ = std::move(staged);
    return prepared;
}

GameObject* Instantiate(PreparedTemplate&& prepared, Transform* parent) {
    // Taken out at once, so a second call with the same prepared template finds nothing and
    // returns nullptr.
    std::unique_ptr<Scene> staged = std::move(prepared.staged_);
    if (!staged) return nullptr;
    Engine& engine = Engine::Current();
    // The parent's scene wins over the active one, so that parent and child belong to the same
    // scene. When neither gives a scene, a new one is created.
    Scene* target = parent ? parent->gameObject()->scene() : engine.activeScene();
    if (!target) target = engine.CreateScene("Untitled");
    GameObject* first = staged->roots().front().get();
    std::vector<GameObject*> roots;
    // Remembered separately because the move empties the staged list and the roots still have to
    // be activated.
    for (auto& r : staged->roots()) roots.push_back(r.get());
    SceneBuilder::MoveRoots(*staged, parent ? parent->gameObject() : nullptr, *target);
    // Runs after all roots are in the target scene, so none is activated while another still sits
    // in the staging scene. Under an inactive parent the roots are told so and do not count as
    // active.
    for (GameObject* r : roots)
        SceneBuilder::Activate(r, parent ? parent->gameObject()->activeInHierarchy() : true);
    return first;
}

GameObject* Instantiate(std::string_view templatePath, Transform* parent,
                        std::vector<LoadError>* errors) {
    // Collected locally first, so that errors the caller's list already held are not logged again.
    std::vector<LoadError> found;
    PreparedTemplate prepared = PrepareTemplate(templatePath, &found);
    for (auto& e : found) {
        Log::Error(e.text());
        if (errors) errors->push_back(e);
    }
    // A template that failed arrives here not ready, and the other overload answers with nullptr.
    return Instantiate(std::move(prepared), parent);
}

std::vector<LoadError> CheckTemplate(std::string_view templatePath) {
    LoadContext ctx("templates/" + std::string(templatePath) + ".json");
    // Held just so the objects live until the errors are copied out; nothing is activated.
    auto staged = BuildTemplate(templatePath, ctx, {});
    return ctx.errors();
}

}  // namespace pw
