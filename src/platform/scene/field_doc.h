#pragma once
// How the component catalogue names the kind of a field ("list of vector3") and writes a
// value of it the way scene data spells it. FieldDoc<T> gives both for each type a field
// can have; types with a reader of their own add a specialisation beside that reader.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/object.h"

namespace pw {

template <class R>
class RecordBuilder;
template <class... A>
class SceneEvent;
struct EventCall;
enum class ArgKind;

// One field as the catalogue shows it.
struct FieldSummary {
    std::string name;
    std::string type;
    std::string value;
};

// Enums and records the fields name, gathered while the catalogue is written.
struct ValueTypeDocs {
    struct Entry {
        std::vector<std::string> enumNames;  // an enum's names, in order
        std::vector<FieldSummary> fields;    // a record's fields with their defaults
    };
    std::map<std::string, Entry, std::less<>> types;
};

namespace doc {
// JSON spellings of plain values.
std::string Number(double v);
std::string Text(std::string_view s);
std::string List(const std::vector<std::string>& items);
std::string Floats(std::initializer_list<float> v);
// The path of an object from its scene root, with the component's type for a component:
// {"ref": "A/B", "component": "Collider"}; null when gone.
std::string Reference(const Object* o);
std::string EventCalls(const std::vector<EventCall>& calls);
std::string EventType(ArgKind arg);
// "Ease" for pw::Ease: the name of a C++ type without the namespace.
std::string TypeName(std::type_index type);
std::string ComponentTypeName(std::type_index type);
}  // namespace doc

// Specialise with: static std::string Type(ValueTypeDocs&); static std::string Value(const T&).
template <class T, class = void>
struct FieldDoc;

#define PW_SIMPLE_FIELD_DOC(T, name, expr)                       \
    template <>                                                  \
    struct FieldDoc<T> {                                         \
        static std::string Type(ValueTypeDocs&) { return name; } \
        static std::string Value(const T& v) { return expr; }    \
    };
PW_SIMPLE_FIELD_DOC(bool, "bool", v ? "true" : "false")
PW_SIMPLE_FIELD_DOC(int, "integer", std::to_string(v))
PW_SIMPLE_FIELD_DOC(int64_t, "integer", std::to_string(v))
PW_SIMPLE_FIELD_DOC(float, "number", doc::Number(v))
PW_SIMPLE_FIELD_DOC(double, "number", doc::Number(v))
PW_SIMPLE_FIELD_DOC(std::string, "string", doc::Text(v))
PW_SIMPLE_FIELD_DOC(Vector2, "vector2", doc::Floats({v.x, v.y}))
PW_SIMPLE_FIELD_DOC(Vector3, "vector3", doc::Floats({v.x, v.y, v.z}))
PW_SIMPLE_FIELD_DOC(Vector3Int, "integer vector3",
                    "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " +
                        std::to_string(v.z) + "]")
PW_SIMPLE_FIELD_DOC(Quaternion, "euler angles", FieldDoc<Vector3>::Value(v.eulerAngles()))
PW_SIMPLE_FIELD_DOC(Color, "colour", doc::Floats({v.r, v.g, v.b, v.a}))
PW_SIMPLE_FIELD_DOC(AssetPath, "asset",
                    v.empty() ? "null" : "{\"asset\": " + doc::Text(v.path) + "}")
#undef PW_SIMPLE_FIELD_DOC

template <NamedEnum E>
struct FieldDoc<E> {
    static std::string Type(ValueTypeDocs& docs) {
        const std::string name = doc::TypeName(typeid(E));
        auto& entry = docs.types[name];
        entry.enumNames.clear();
        for (auto& [n, v] : EnumNames<E>::values) entry.enumNames.emplace_back(n);
        return "enum " + name;
    }
    static std::string Value(const E& v) { return doc::Text(EnumName(v)); }
};

template <class T>
struct FieldDoc<std::vector<T>> {
    static std::string Type(ValueTypeDocs& docs) { return "list of " + FieldDoc<T>::Type(docs); }
    static std::string Value(const std::vector<T>& v) {
        std::vector<std::string> items;
        for (const T& item : v) items.push_back(FieldDoc<T>::Value(item));
        return doc::List(items);
    }
};

template <class T, size_t N>
struct FieldDoc<std::array<T, N>> {
    static std::string Type(ValueTypeDocs& docs) {
        return "list of " + std::to_string(N) + " " + FieldDoc<T>::Type(docs);
    }
    static std::string Value(const std::array<T, N>& v) {
        std::vector<std::string> items;
        for (const T& item : v) items.push_back(FieldDoc<T>::Value(item));
        return doc::List(items);
    }
};

template <class T>
struct FieldDoc<Handle<T>> {
    static std::string Type(ValueTypeDocs&) {
        if constexpr (std::is_same_v<T, Object>)
            return "reference to an object or component";
        else if constexpr (std::is_same_v<T, GameObject>)
            return "reference to an object";
        else
            return "reference to " + doc::ComponentTypeName(typeid(T));
    }
    static std::string Value(const Handle<T>& v) { return doc::Reference(v.get()); }
};

template <class... A>
struct FieldDoc<SceneEvent<A...>> {
    static std::string Type(ValueTypeDocs&) { return doc::EventType(SceneEvent<A...>::argKind()); }
    static std::string Value(const SceneEvent<A...>& v) { return doc::EventCalls(v.calls()); }
};

// Types that are scene events under another name (records' step events).
template <class T>
struct FieldDoc<
    T, std::enable_if_t<std::is_base_of_v<SceneEvent<>, T> && !std::is_same_v<T, SceneEvent<>>>>
    : FieldDoc<SceneEvent<>> {
    static std::string Value(const T& v) { return FieldDoc<SceneEvent<>>::Value(v); }
};

// Assets loaded by path and shared (materials, textures, clips).
template <class T>
requires requires(const T& t) {
    { t.path } -> std::convertible_to<std::string>;
}
struct FieldDoc<std::shared_ptr<T>> {
    static std::string Type(ValueTypeDocs&) { return "asset"; }
    static std::string Value(const std::shared_ptr<T>& v) {
        return v ? FieldDoc<AssetPath>::Value(AssetPath{v->path}) : "null";
    }
};

// Records inside fields ({"field": value, ...}, documented once under their own name) are
// described in registry.h, beside the record builder they read.

// Records held by shared pointer.
template <DeclaredRecord R>
struct FieldDoc<std::shared_ptr<R>> {
    static std::string Type(ValueTypeDocs& docs) { return FieldDoc<R>::Type(docs); }
    static std::string Value(const std::shared_ptr<R>& v) {
        return v ? FieldDoc<R>::Value(*v) : "null";
    }
};

}  // namespace pw
