#pragma once
// How scene data sets a field of each kind. ReadField reports problems to the context and
// leaves the field as it was.
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/data_node.h"
#include "platform/scene/enum_names.h"
#include "platform/scene/game_object.h"
#include "platform/scene/load_context.h"
#include "platform/scene/object.h"

namespace pw {

class GameObject;
class Component;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::values;
};

template <class E>
requires NamedEnum<E> std::string_view EnumName(E value) {
    for (auto& [name, v] : EnumNames<E>::values)
        if (v == value) return name;
    return "";
}

// A resource path set from data as {"asset": "Sprites/Coin"} (or a plain string).
struct AssetPath {
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const AssetPath&) const = default;
};

// Plain records inside fields (lists of ...Data) declare their fields the same way.
template <class R>
class RecordBuilder;
template <class R>
concept DeclaredRecord = requires(RecordBuilder<R>& b) {
    R::Declare(b);
};

void ReadField(const DataNode& n, bool& out, LoadContext& ctx);
void ReadField(const DataNode& n, int& out, LoadContext& ctx);
void ReadField(const DataNode& n, int64_t& out, LoadContext& ctx);
void ReadField(const DataNode& n, float& out, LoadContext& ctx);
void ReadField(const DataNode& n, double& out, LoadContext& ctx);
void ReadField(const DataNode& n, std::string& out, LoadContext& ctx);
void ReadField(const DataNode& n, Vector2& out, LoadContext& ctx);
void ReadField(const DataNode& n, Vector3& out, LoadContext& ctx);
void ReadField(const DataNode& n, Vector3Int& out, LoadContext& ctx);
// Euler angles [x, y, z] in degrees.
void ReadField(const DataNode& n, Quaternion& out, LoadContext& ctx);
// [r, g, b] or [r, g, b, a] in 0..1, or HTML notation "#RGB(A)" / "#RRGGBB(AA)".
void ReadField(const DataNode& n, Color& out, LoadContext& ctx);
void ReadField(const DataNode& n, AssetPath& out, LoadContext& ctx);

template <NamedEnum E>
void ReadField(const DataNode& n, E& out, LoadContext& ctx) {
    if (!n.isString()) {
        ctx.Error(n, "expected an enum name, found " + std::string(n.kindName()));
        return;
    }
    const std::string s = n.asString();
    for (auto& [name, v] : EnumNames<E>::values) {
        if (name == s) {
            out = v;
            return;
        }
    }
    std::string allowed;
    for (auto& [name, v] : EnumNames<E>::values)
        allowed += (allowed.empty() ? "" : ", ") + std::string(name);
    ctx.Error(n, "unknown enum value '" + s + "' (allowed: " + allowed + ")");
}

template <class T>
void ReadField(const DataNode& n, std::vector<T>& out, LoadContext& ctx) {
    if (!n.isArray()) {
        ctx.Error(n, "expected a list, found " + std::string(n.kindName()));
        return;
    }
    // Sized first: references resolved later point into the elements.
    out.clear();
    out.resize(n.size());
    for (size_t i = 0; i < n.size(); ++i) ReadField(n.at(i), out[i], ctx);
}

template <class T, size_t N>
void ReadField(const DataNode& n, std::array<T, N>& out, LoadContext& ctx) {
    if (!n.isArray() || n.size() != N) {
        ctx.Error(n, "expected a list of " + std::to_string(N));
        return;
    }
    for (size_t i = 0; i < N; ++i) ReadField(n.at(i), out[i], ctx);
}

namespace detail {
// Reads {"ref": path, "component": type, "index": i} into a pending reference.
bool ReadRefSpec(const DataNode& n, LoadContext& ctx, LoadContext::PendingRef& ref);
std::string AssignComponentRef(GameObject* o, Component* c, std::type_index wanted,
                               bool (*accept)(Component*), Handle<Object>& out);
}  // namespace detail

// A reference to an object or one of its components, resolved once all objects exist.
template <class T>
void ReadField(const DataNode& n, Handle<T>& out, LoadContext& ctx) {
    if (n.kind() == DataNode::Kind::Null) {
        out.reset();
        return;
    }
    LoadContext::PendingRef ref;
    if (!detail::ReadRefSpec(n, ctx, ref)) return;
    Handle<T>* target = &out;
    ref.assign = [target](GameObject* o, Component* c) -> std::string {
        if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) {
            *target = Handle<T>(c ? static_cast<T*>(static_cast<Object*>(c))
                                  : static_cast<T*>(static_cast<Object*>(o)));
            if constexpr (std::is_same_v<T, GameObject>)
                if (c) return "expected an object, found a component reference";
            return "";
        } else {
            Handle<Object> h;
            std::string err = detail::AssignComponentRef(
                o, c, typeid(T), [](Component* x) { return dynamic_cast<T*>(x) != nullptr; }, h);
            if (err.empty())
                *target = Handle<T>(dynamic_cast<T*>(static_cast<Component*>(h.get())));
            return err;
        }
    };
    ctx.AddRef(std::move(ref));
}

template <DeclaredRecord R>
void ReadField(const DataNode& n, R& out, LoadContext& ctx);

}  // namespace pw
