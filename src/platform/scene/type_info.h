#pragma once
// What the scene data may do with a component type: its fields, events and operations.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/scene/object.h"

namespace pw {

class CheckReport;
class Component;
class CopyMap;
struct EventCall;
class DataNode;
class LoadContext;

// The argument of an operation called from scene data. Assets travel as resource paths.
using OpArg =
    std::variant<std::monostate, bool, int, float, std::string, Color, Vector3, Handle<Object>>;
enum class ArgKind { None, Bool, Int, Float, String, Color, Vector3, Object, Asset };
std::string_view ArgKindName(ArgKind kind);

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Object*, const OpArg&)> invoke;
};

struct ValueTypeDocs;

struct FieldInfo {
    std::string name;
    std::function<void(Component*, const DataNode&, LoadContext&)> read;
    // For the catalogue: the field's kind ("list of vector3"), noting the enums and records it
    // names, and its value on a component as scene data spells it.
    std::function<std::string(ValueTypeDocs&)> type;
    std::function<std::string(const Component&)> value;
    // Carries the field over to a copy of the component (see CopyObject).
    std::function<void(Component&, const Component&, const CopyMap&)> copy;
    // The class that holds the member: a field held by a registered base belongs there.
    std::type_index owner = typeid(void);
    bool event = false;
};

struct EventInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::optional<std::type_index> base;
    // Null for types that scene data cannot add (abstract ones, the transform).
    std::function<std::unique_ptr<Component>()> create;
    uint8_t phases = 0;
    std::function<bool(const Object*)> isInstance;
    std::vector<FieldInfo> fields;
    std::vector<EventInfo> events;
    std::vector<OperationInfo> operations;
    // Data checks run by `puzzlewright check` once the scene's references resolve; the
    // checks of base types run too (see RunChecks).
    std::vector<std::function<void(const Component&, CheckReport&)>> checks;
    using CallVisitor = std::function<void(const EventCall&)>;
    // One per field holding scene events (directly or inside records): visits their calls.
    std::vector<std::function<void(const Component&, const CallVisitor&)>> callVisitors;

    // Lookups walk the base types too.
    const FieldInfo* FindField(std::string_view field) const;
    const OperationInfo* FindOperation(std::string_view op) const;
    const EventInfo* FindEvent(std::string_view event) const;
    const TypeInfo* baseInfo() const;
    bool IsA(const TypeInfo& other) const;
    // Runs this type's checks and those of its bases on `c`, base checks first.
    void RunChecks(const Component& c, CheckReport& report) const;
    // Every data call of every scene event of `c`, records and base types included.
    void ForEachEventCall(const Component& c, const CallVisitor& fn) const;
};

// Every registered type. Game objects have an entry named "GameObject" (operations only).
class Registry {
public:
    static TypeInfo& Add(std::string name, std::type_index type);
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* FindByType(std::type_index type);
    static const TypeInfo& GameObjectType();
    static std::vector<const TypeInfo*> All();
};

}  // namespace pw
