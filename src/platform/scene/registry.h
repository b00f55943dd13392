/*
 * Turns a class's Declare function into tables of closures that load, document, copy and call its
 * members without knowing the class. RegisterComponent gets a TypeInfo from the registry and
 * passes it to Declare wrapped in a TypeBuilder, which appends fields, events, operations and
 * checks. Records go through RecordBuilder instead, whose field list is built on first use and
 * then shared by reading, copying, documenting and event visiting. What happens to a member is
 * chosen at compile time from its type, so records nested in records pass through the same
 * functions again.
 */
#pragma once
// Declaring a component type for scene data, next to its class:
//
//   class Spinner : public Component {
//   public:
//       float speed = 90;
//       SceneEvent<> OnTurned;
//       void Stop();
//       static void Declare(TypeBuilder<Spinner>& t) {
//           t.field("speed", &Spinner::speed).event("OnTurned", &Spinner::OnTurned)
//            .op("Stop", &Spinner::Stop);
//       }
//   };
//   PW_REGISTER_COMPONENT(Spinner)   // in spinner.cpp
#include <iterator>
#include <string>
#include <type_traits>

#include "platform/scene/component.h"
#include "platform/scene/component_check.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/field_copy.h"
#include "platform/scene/field_doc.h"
#include "platform/scene/scene_event.h"
#include "platform/scene/type_info.h"

namespace pw {

class GameObject;

namespace detail {
// Unpacks a stored argument into the parameter type of an operation. std::get throws
// std::bad_variant_access when the argument holds another kind, so callers must store the kind
// that the operation's `arg` announces.
template <class A>
std::decay_t<A> FromOpArg(const OpArg& a) {
    using D = std::decay_t<A>;
    if constexpr (std::is_enum_v<D>)
        return static_cast<D>(std::get<int>(a));
    else if constexpr (std::is_same_v<D, AssetPath>)
        return AssetPath{std::get<std::string>(a)};
    else if constexpr (std::is_pointer_v<D>) {
        Object* o = std::get<Handle<Object>>(a).get();
        // Null comes out both when the object is gone and when it is of another type, so an
        // operation taking a pointer has to cope with null.
        return o ? dynamic_cast<D>(o) : static_cast<D>(nullptr);
    } else if constexpr (std::is_same_v<D, float>) {
        // Whole numbers are accepted for float parameters: an int 3 arrives as 3.0f.
        if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
        return std::get<float>(a);
    } else
        return std::get<D>(a);
}

// Wraps a member function so that it can be called on a plain Object. The casts to T are
// unchecked, so `invoke` must only be given an object that really is a T; the function's return
// value is dropped.
template <class T, class C, class R, class... A>
OperationInfo MakeOperation(std::string name, R (C::*fn)(A...)) {
    static_assert(sizeof...(A) <= 1, "an operation takes at most one argument");
    OperationInfo op;
    op.name = std::move(name);
    if constexpr (sizeof...(A) == 0) {
        op.arg = ArgKind::None;
        op.invoke = [fn](Object* o, const OpArg&) { (static_cast<T*>(o)->*fn)(); };
    } else {
        // The pack holds exactly one type here, so the fold just yields that parameter's kind.
        op.arg = (ArgKindOf<A>(), ...);
        op.invoke = [fn](Object* o, const OpArg& a) {
            (static_cast<T*>(o)->*fn)(FromOpArg<A...>(a));
        };
    }
    return op;
}
template <class F>
struct IsSceneEvent : std::false_type {};
template <class... A>
struct IsSceneEvent<SceneEvent<A...>> : std::true_type {};
// Events under another name (events inside records) count too.
template <class F>
requires(std::is_base_of_v<SceneEvent<>, F> &&
         !std::is_same_v<F, SceneEvent<>>) struct IsSceneEvent<F> : std::true_type {
};

// Strips const and reference first, because dereferencing an iterator usually yields a reference
// to the record, not the record type itself.
template <class X>
concept DeclaredRecordRef = DeclaredRecord<std::remove_cvref_t<X>>;
template <class F>
concept RecordRange = requires(const F& v) {
    { *std::begin(v) } -> DeclaredRecordRef;
};

// True for a field whose value can hold scene events: an event, a record, a list of records.
template <class F>
constexpr bool MayHoldEvents() {
    return IsSceneEvent<F>::value || DeclaredRecord<F> || RecordRange<F>;
}

// Declared ahead because the builders below call it, while its body needs RecordFieldsOf, which in
// turn needs RecordBuilder.
template <class F>
void VisitCalls(const F& v, const TypeInfo::CallVisitor& fn);
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // Fields, events and operations of B count for T too.
    template <class B>
    TypeBuilder& base() {
        static_assert(std::is_base_of_v<B, T>);
        // Only the link is stored; the base's entries are not copied into T's lists, so users of
        // the info must follow the chain. There is room for one base, and a second call replaces
        // the first.
        info_.base = std::type_index(typeid(B));
        return *this;
    }
    // C is deduced apart from T because a pointer to an inherited member names the class that
    // declares it. The closures hold the member pointer and no object, so one FieldInfo serves
    // every instance of T.
    template <class C, class F>
    TypeBuilder& field(std::string name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](Component* c, const DataNode& n, LoadContext& ctx) {
            ReadField(n, static_cast<T*>(c)->*member, ctx);
        };
        f.type = [](ValueTypeDocs& docs) { return FieldDoc<F>::Type(docs); };
        f.value = [member](const Component& c) {
            return FieldDoc<F>::Value(static_cast<const T&>(c).*member);
        };
        f.copy = [member](Component& dst, const Component& src, const CopyMap& map) {
            CopyField(static_cast<T&>(dst).*member, static_cast<const T&>(src).*member, map);
        };
        // This is the declaring class, which differs from T for an inherited member.
        f.owner = typeid(C);
        info_.fields.push_back(std::move(f));
        // Fields that cannot hold events get no visitor, so a walk over event calls does not visit
        // them.
        if constexpr (detail::MayHoldEvents<F>())
            info_.callVisitors.push_back(
                [member](const Component& c, const TypeInfo::CallVisitor& fn) {
                    detail::VisitCalls(static_cast<const T&>(c).*member, fn);
                });
        return *this;
    }
    template <class C, class... A>
    TypeBuilder& event(std::string name, SceneEvent<A...> C::*member) {
        // The name is copied here because the next line moves it away.
        info_.events.push_back({name, SceneEvent<A...>::argKind()});
        field(std::move(name), member);
        // field() has just appended this entry, so it is the last one; the flag must be set before
        // another field is added.
        info_.fields.back().event = true;
        return *this;
    }
    template <class C, class R, class... A>
    TypeBuilder& op(std::string name, R (C::*fn)(A...)) {
        info_.operations.push_back(detail::MakeOperation<T>(std::move(name), fn));
        return *this;
    }
    // A data check: fn(const T&, CheckReport&) reports what would make the riddle
    // unsolvable or crash, after the scene's references have resolved.
    template <class F>
    TypeBuilder& check(F fn) {
        // The cast is unchecked: the check may only be run on a component that is a T.
        info_.checks.push_back([fn](const Component& c, CheckReport& report) {
            fn(static_cast<const T&>(c), report);
        });
        return *this;
    }

private:
    TypeInfo& info_;
};

// The counterpart of TypeBuilder for plain records. Its closures take R directly, so they need no
// casts.
template <class R>
class RecordBuilder {
public:
    template <class F>
    RecordBuilder& field(std::string name, F R::*member) {
        fields_.push_back(
            {std::move(name),
             [member](R& r, const DataNode& n, LoadContext& ctx) { ReadField(n, r.*member, ctx); },
             [](ValueTypeDocs& docs) { return FieldDoc<F>::Type(docs); },
             [member](const R& r) { return FieldDoc<F>::Value(r.*member); },
             [member](R& dst, const R& src, const CopyMap& map) {
                 CopyField(dst.*member, src.*member, map);
             }});
        if constexpr (detail::MayHoldEvents<F>())
            visitors_.push_back([member](const R& r, const TypeInfo::CallVisitor& fn) {
                detail::VisitCalls(r.*member, fn);
            });
        return *this;
    }
    struct Field {
        std::string name;
        std::function<void(R&, const DataNode&, LoadContext&)> read;
        std::function<std::string(ValueTypeDocs&)> type;
        std::function<std::string(const R&)> value;
        std::function<void(R&, const R&, const CopyMap&)> copy;
    };
    const std::vector<Field>& fields() const { return fields_; }
    // Visits the calls of the record's scene events.
    void VisitCalls(const R& r, const TypeInfo::CallVisitor& fn) const {
        for (auto& v : visitors_) v(r, fn);
    }

private:
    std::vector<Field> fields_;
    std::vector<std::function<void(const R&, const TypeInfo::CallVisitor&)>> visitors_;
};

// The declared fields of record type R, built once.
template <DeclaredRecord R>
const RecordBuilder<R>& RecordFieldsOf() {
    // field() only stores closures and runs none of them, so a record that holds a list of itself
    // does not re-enter this initialisation.
    static const RecordBuilder<R> builder = [] {
        RecordBuilder<R> b;
        R::Declare(b);
        return b;
    }();
    return builder;
}

namespace detail {
// Finds event calls at any depth: an event yields its calls, a record passes each event-holding
// field back here, and a list does so for each element. A record with a list of records that each
// own an event is thus covered in full.
template <class F>
void VisitCalls(const F& v, const TypeInfo::CallVisitor& fn) {
    if constexpr (IsSceneEvent<F>::value) {
        for (const EventCall& call : v.calls()) fn(call);
    } else if constexpr (DeclaredRecord<F>) {
        RecordFieldsOf<F>().VisitCalls(v, fn);
    } else if constexpr (RecordRange<F>) {
        for (const auto& r : v) VisitCalls(r, fn);
    }
}
}  // namespace detail

template <DeclaredRecord R>
struct FieldDoc<R> {
    static std::string Type(ValueTypeDocs& docs) {
        const std::string name = doc::TypeName(typeid(R));
        // Each record type is described once per `docs`; later uses only repeat its name.
        if (docs.types.find(name) == docs.types.end()) {
            docs.types[name];  // noted first: a record may hold lists of itself
            // A value-initialised record supplies the default shown for each field.
            const R defaults{};
            std::vector<FieldSummary> fields;
            for (auto& f : RecordFieldsOf<R>().fields())
                fields.push_back({f.name, f.type(docs), f.value(defaults)});
            // Describing the fields may have added other types to the map, so the entry is looked
            // up again by name.
            docs.types[name].fields = std::move(fields);
        }
        return "record " + name;
    }
    static std::string Value(const R& v) {
        std::string out = "{";
        bool first = true;
        for (auto& f : RecordFieldsOf<R>().fields()) {
            out += (first ? "" : ", ") + doc::Text(f.name) + ": " + f.value(v);
            first = false;
        }
        return out + "}";
    }
};

// Reads the keys present in the data into `out`. A field without a key keeps the value it already
// had.
template <DeclaredRecord R>
void ReadField(const DataNode& n, R& out, LoadContext& ctx) {
    const RecordBuilder<R>& builder = RecordFieldsOf<R>();
    // The wrong kind of node leaves `out` untouched.
    if (!n.isObject()) {
        ctx.Error(n, "expected an object, found " + std::string(n.kindName()));
        return;
    }
    for (const std::string& key : n.keys()) {
        bool known = false;
        // Names are compared in declaration order, and the first match takes the key.
        for (auto& f : builder.fields()) {
            if (f.name == key) {
                f.read(out, n[key], ctx);
                known = true;
                break;
            }
        }
        // The error sits at the offending key and the loop goes on, so several unknown fields show
        // up in one load.
        if (!known) ctx.Error(n[key], "unknown field '" + key + "'");
    }
}

template <DeclaredRecord R>
void CopyField(R& dst, const R& src, const CopyMap& map) {
    // The map is passed down to each field, so references inside nested records can be pointed at
    // the copies too.
    for (auto& f : RecordFieldsOf<R>().fields()) f.copy(dst, src, map);
}

template <class T>
bool RegisterComponent(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    TypeInfo& info = Registry::Add(std::move(name), typeid(T));
    // Abstract types and those without a default constructor get no `create`; CopyObject leaves
    // such components out with a warning.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = [] { return std::unique_ptr<Component>(new T()); };
    info.phases = ComponentPhasesOf<T>();
    // Also true for objects of types derived from T, as dynamic_cast accepts them.
    info.isInstance = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
    // Declare is optional. One inherited from a base that takes the base's own builder does not
    // match, so T then registers without entries of its own.
    if constexpr (requires(TypeBuilder<T> & b) { T::Declare(b); }) {
        TypeBuilder<T> builder(info);
        T::Declare(builder);
    }
    // The value carries no result; it lets the macro below run the call as a variable's
    // initialiser.
    return true;
}

}  // namespace pw

// Registers T during static initialisation. T is pasted into a variable name, so it must be a
// plain identifier without `::`. The variable is static to its source file, so in a header the
// call would run once for each file that includes it.
#define PW_REGISTER_COMPONENT(T) \
    [[maybe_unused]] static const bool pw_registered_##T = ::pw::RegisterComponent<T>(#T);
