/*
 * Stores material properties in four lists by type and builds materials from JSON text. Load
 * fetches the text through the resource cache's loader, Parse turns it into a Material using the
 * ordinary setters, and the result is shared by pointer. ReadField does the same for scene data
 * but reports problems against the scene node. A change made through a shared pointer is therefore
 * seen by everyone holding that material; Clone gives a separate one.
 */
#include "platform/render/material.h"

#include <unordered_map>

#include "platform/log/log.h"
#include "platform/resources/resource_cache.h"
#include "platform/resources/resources.h"
#include "platform/scene/data_node.h"
#include "platform/scene/engine.h"

namespace pw {

namespace {
// Linear search that returns a pointer into the list, or null when the key is absent. The pointer
// holds only until the list next grows, so callers copy the value out at once.
template <class V>
const V* FindIn(const std::vector<std::pair<std::string, V>>& list, std::string_view key) {
    for (auto& [k, v] : list)
        if (k == key) return &v;
    return nullptr;
}
// Overwrites in place or appends, so a key occurs at most once per list and keeps the position of
// its first setting.
template <class V>
void SetIn(std::vector<std::pair<std::string, V>>& list, std::string_view key, V value) {
    for (auto& [k, v] : list) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    list.emplace_back(std::string(key), std::move(value));
}

// Fills only as many slots of `out` as the array has numbers, leaving the caller's defaults in the
// rest. `max` must not exceed the room in `out`. On failure some slots may already be overwritten.
bool ReadNumbers(const DataNode& n, float* out, size_t min, size_t max) {
    if (!n.isArray() || n.size() < min || n.size() > max) return false;
    for (size_t i = 0; i < n.size(); ++i) {
        if (!n.at(i).isFloatLike()) return false;
        out[i] = static_cast<float>(n.at(i).asFloat());
    }
    return true;
}
}  // namespace

Color Material::GetColor(std::string_view p) const {
    auto* v = FindIn(colors_, p);
    return v ? *v : Color::white();
}
void Material::SetColor(std::string_view p, Color c) {
    SetIn(colors_, p, c);
    // Bumped even when the value is the same as before, so callers who set colours every frame
    // should compare first.
    ++version_;
}
float Material::GetFloat(std::string_view p) const {
    auto* v = FindIn(floats_, p);
    return v ? *v : 0.0f;
}
void Material::SetFloat(std::string_view p, float f) {
    SetIn(floats_, p, f);
    ++version_;
}
MaterialVector Material::GetVector(std::string_view p) const {
    auto* v = FindIn(vectors_, p);
    return v ? *v : MaterialVector{};
}
void Material::SetVector(std::string_view p, MaterialVector v) {
    SetIn(vectors_, p, v);
    ++version_;
}
AssetPath Material::GetTexture(std::string_view p) const {
    auto* v = FindIn(textures_, p);
    return v ? *v : AssetPath{};
}
void Material::SetTexture(std::string_view p, AssetPath t) {
    SetIn(textures_, p, std::move(t));
    ++version_;
}
// The lists are separate namespaces: the same name may be a colour and a float at once, and either
// one counts here.
bool Material::HasProperty(std::string_view p) const {
    return FindIn(colors_, p) || FindIn(floats_, p) || FindIn(vectors_, p) || FindIn(textures_, p);
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name = name + " (Instance)";
    copy->path.clear();
    // Counting restarts with the copy, so equal versions do not mean equal materials; compare the
    // identity as well.
    copy->version_ = 0;
    return copy;
}

// Stops at the first problem and returns no partly filled material. Unknown top-level keys are
// errors, so a misspelt section is reported, while property names inside a section are free.
// `error` may be null.
std::optional<Material> Material::Parse(std::string_view text, std::string* error) {
    std::string parseError;
    DataNode root = DataNode::Parse(text, &parseError);
    auto fail = [error](std::string msg) -> std::optional<Material> {
        if (error) *error = std::move(msg);
        return std::nullopt;
    };
    if (!root.exists()) return fail(parseError);
    if (!root.isObject()) return fail("expected an object");
    Material m;
    for (const std::string& key : root.keys()) {
        DataNode v = root[key];
        if (key == "name" || key == "shader") {
            if (!v.isString()) return fail(key + ": expected a string");
            (key == "name" ? m.name : m.shader) = v.asString();
        } else if (key == "colors" || key == "floats" || key == "vectors" || key == "textures") {
            if (!v.isObject()) return fail(key + ": expected an object");
            for (const std::string& prop : v.keys()) {
                DataNode p = v[prop];
                const std::string where = key + "/" + prop;
                if (key == "colors") {
                    // Alpha starts at 1, so [1, 0, 0] gives opaque red (1, 0, 0, 1).
                    float c[4] = {0, 0, 0, 1};
                    if (p.isString()) {
                        auto hex = FromHex(p.asString());
                        if (!hex) return fail(where + ": bad colour '" + p.asString() + "'");
                        m.SetColor(prop, *hex);
                        continue;
                    }
                    if (!ReadNumbers(p, c, 3, 4))
                        return fail(where + ": expected [r, g, b] or [r, g, b, a]");
                    m.SetColor(prop, {c[0], c[1], c[2], c[3]});
                } else if (key == "floats") {
                    if (!p.isFloatLike()) return fail(where + ": expected a number");
                    m.SetFloat(prop, static_cast<float>(p.asFloat()));
                } else if (key == "vectors") {
                    // Missing components stay 0: [2, 3] gives (2, 3, 0, 0).
                    float c[4] = {0, 0, 0, 0};
                    if (!ReadNumbers(p, c, 2, 4)) return fail(where + ": expected 2 to 4 numbers");
                    m.SetVector(prop, {c[0], c[1], c[2], c[3]});
                } else {
                    if (!p.isString()) return fail(where + ": expected a resource path");
                    m.SetTexture(prop, AssetPath{p.asString()});
                }
            }
        } else {
            return fail("unknown key '" + key + "'");
        }
    }
    // The setters above counted each property as a change; a freshly read material starts at 0.
    m.version_ = 0;
    return m;
}

std::shared_ptr<Material> Material::Load(std::string_view path) {
    return ResourceCache<Material>::GetOrLoad(path, [](const std::string& p) -> MaterialPtr {
        auto text = Resources::LoadText(p);
        if (!text) {
            Log::Error("Material not found: " + p);
            return nullptr;
        }
        std::string error;
        auto parsed = Parse(*text, &error);
        if (!parsed) {
            Log::Error("Material " + p + " is broken: " + error);
            return nullptr;
        }
        auto m = std::make_shared<Material>(std::move(*parsed));
        m->path = p;
        // Falls back to the last part of the path: "materials/Red" is named "Red", and a path
        // without a slash is used whole.
        if (m->name.empty()) {
            auto slash = m->path.find_last_of('/');
            m->name = slash == std::string::npos ? m->path : m->path.substr(slash + 1);
        }
        return m;
    });
}

// An explicit null clears the field, while an empty path or a failed load check leaves `out` as it
// was.
void ReadField(const DataNode& n, MaterialPtr& out, LoadContext& ctx) {
    if (n.kind() == DataNode::Kind::Null) {
        out.reset();
        return;
    }
    AssetPath path;
    ReadField(n, path, ctx);
    if (path.empty()) return;
    auto text = Resources::LoadText(path.path);
    if (!text) {
        ctx.Error(n, "material '" + path.path + "' not found");
        return;
    }
    std::string error;
    // Parsed here only to get the error text for the scene node, as Load merely logs it and
    // returns null. The result is thrown away and Load supplies the shared material.
    if (!Material::Parse(*text, &error)) {
        ctx.Error(n, "material '" + path.path + "' is broken: " + error);
        return;
    }
    out = Material::Load(path.path);
}

}  // namespace pw
