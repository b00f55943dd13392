/*
 * Holds the table of types that scene data can refer to and answers lookups by name or by C++
 * type. Entries are added through Registry::Add, for Transform and GameObject during static
 * initialisation, and the caller fills in the returned TypeInfo. Member lookups start at a type
 * and follow its base links through the same table, so a type's inherited fields, operations and
 * events are found only if its base is registered.
 */
#include "platform/scene/type_info.h"

#include <map>
#include <unordered_map>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

namespace pw {
namespace {

struct RegistryState {
    // Owns the entries. Each sits in its own allocation, so pointers and references to it stay
    // valid as the map grows. std::less<> allows a search by string_view without building a
    // string.
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    // Borrows the entries owned by byName.
    std::unordered_map<std::type_index, TypeInfo*> byType;
};

RegistryState& State() {
    // Created on first use, so static initialisers in other source files can register types
    // whatever order they run in.
    static RegistryState s;
    return s;
}

}  // namespace

std::string_view ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "no argument";
        case ArgKind::Bool:
            return "a bool";
        case ArgKind::Int:
            return "an integer";
        case ArgKind::Float:
            return "a number";
        case ArgKind::String:
            return "a string";
        case ArgKind::Color:
            return "a colour";
        case ArgKind::Vector3:
            return "a vector";
        case ArgKind::Object:
            return "an object reference";
        case ArgKind::Asset:
            return "an asset";
    }
    return "?";
}

// The base is stored as a type index and looked up at each call, so a derived type may be
// registered before its base. An unregistered base gives null and ends the walk.
const TypeInfo* TypeInfo::baseInfo() const {
    return base ? Registry::FindByType(*base) : nullptr;
}

// The type's own fields come first, so a field hides one of the same name in a base. FindOperation
// and FindEvent follow the same order.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->baseInfo())
        for (auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view op) const {
    for (const TypeInfo* t = this; t; t = t->baseInfo())
        for (auto& o : t->operations)
            if (o.name == op) return &o;
    return nullptr;
}

const EventInfo* TypeInfo::FindEvent(std::string_view event) const {
    for (const TypeInfo* t = this; t; t = t->baseInfo())
        for (auto& e : t->events)
            if (e.name == event) return &e;
    return nullptr;
}

// Comparing addresses is enough because a type is represented by its single registry entry. A type
// is also itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->baseInfo())
        if (t == &other) return true;
    return false;
}

void TypeInfo::RunChecks(const Component& c, CheckReport& report) const {
    // Recursing before the loop gives base-first order: if C derives from B and B from A, the
    // checks of A run, then B, then C.
    if (const TypeInfo* b = baseInfo()) b->RunChecks(c, report);
    for (auto& check : checks) check(c, report);
}

void TypeInfo::ForEachEventCall(const Component& c, const CallVisitor& fn) const {
    if (const TypeInfo* b = baseInfo()) b->ForEachEventCall(c, fn);
    for (auto& visit : callVisitors) visit(c, fn);
}

TypeInfo& Registry::Add(std::string name, std::type_index type) {
    RegistryState& s = State();
    auto it = s.byName.find(name);
    if (it != s.byName.end()) {
        Log::Error("Component type registered twice: " + name);
        // The name is taken, so the caller gets the existing entry and byType is left alone; the
        // returned reference is valid either way.
        return *it->second;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    // Taken before the move below, which leaves `info` empty.
    TypeInfo* raw = info.get();
    s.byName.emplace(std::move(name), std::move(info));
    s.byType[type] = raw;
    return *raw;
}

const TypeInfo* Registry::Find(std::string_view name) {
    RegistryState& s = State();
    auto it = s.byName.find(name);
    return it == s.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::FindByType(std::type_index type) {
    RegistryState& s = State();
    auto it = s.byType.find(type);
    return it == s.byType.end() ? nullptr : it->second;
}

// The list comes out sorted by name, as byName is an ordered map, and so does not depend on
// registration order.
std::vector<const TypeInfo*> Registry::All() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : State().byName) out.push_back(info.get());
    return out;
}

const TypeInfo& Registry::GameObjectType() {
    // The lambda runs once, on the first call; later calls return the same entry without reaching
    // Add again.
    static const TypeInfo& info = []() -> const TypeInfo& {
        TypeInfo& t = Add("GameObject", typeid(GameObject));
        t.isInstance = [](const Object* o) {
            return dynamic_cast<const GameObject*>(o) != nullptr;
        };
        t.operations.push_back(
            detail::MakeOperation<GameObject>("SetActive", &GameObject::SetActive));
        // The name in data differs from the method here: "Destroy" calls DestroyAfter.
        t.operations.push_back(
            detail::MakeOperation<GameObject>("Destroy", &GameObject::DestroyAfter));
        return t;
    }();
    return info;
}

// The transform: referable and callable from data, never added by it.
[[maybe_unused]] static const bool kTransformRegistered = [] {
    TypeInfo& t = Registry::Add("Transform", typeid(Transform));
    t.isInstance = [](const Object* o) { return dynamic_cast<const Transform*>(o) != nullptr; };
    t.operations.push_back(
        detail::MakeOperation<Transform>("SetLocalPosition", &Transform::SetLocalPosition));
    t.operations.push_back(
        detail::MakeOperation<Transform>("SetPosition", &Transform::SetPosition));
    t.operations.push_back(
        detail::MakeOperation<Transform>("SetLocalEulerAngles", &Transform::SetLocalEulerAngles));
    t.operations.push_back(
        detail::MakeOperation<Transform>("SetLocalScale", &Transform::SetLocalScale));
    // Called for its side effect: the GameObject entry then exists from startup, and Find and All
    // see it even if nobody has asked for GameObjectType.
    Registry::GameObjectType();
    return true;
}();

}  // namespace pw
