/*
 * Turns live values into the JSON text scene data would use, and names field types for the
 * component catalogue. Number, Text and List are the base pieces; Floats, Reference and EventCalls
 * build on them, so strings are escaped in one place. The functions share no state: each takes a
 * value and returns new text. References become paths by walking up from the live object, so they
 * show the tree as it is at the time of the call.
 */
#include "platform/scene/field_doc.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_event.h"
#include "platform/scene/type_info.h"

namespace pw::doc {

std::string Number(double v) {
    // JSON has no literal for infinity or NaN, so these go out as quoted strings.
    if (std::isinf(v)) return v > 0 ? "\"inf\"" : "\"-inf\"";
    if (std::isnan(v)) return "\"nan\"";
    // The shortest text that reads back as the same float: 0.1f is 0.1, not 0.100000001.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
    return std::string(buf, r.ptr);
}

std::string Text(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[(c >> 4) & 15];
            out += hex[c & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string List(const std::vector<std::string>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + items[i];
    return out + "]";
}

std::string Floats(std::initializer_list<float> v) {
    std::vector<std::string> items;
    for (float f : v) items.push_back(Number(f));
    return List(items);
}

namespace {
// Prepends each ancestor's name in turn: C under B under A gives A/B/C.
std::string PathOf(const GameObject* o) {
    std::string path = o->name;
    for (const GameObject* p = o->parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}
}  // namespace

std::string Reference(const Object* o) {
    if (!o) return "null";
    if (auto* go = dynamic_cast<const GameObject*>(o)) return "{\"ref\": " + Text(PathOf(go)) + "}";
    auto* c = dynamic_cast<const Component*>(o);
    // A component without an object has no path to name, so it is written as null.
    if (!c || !c->gameObject()) return "null";
    std::string out =
        "{\"ref\": " + Text(PathOf(c->gameObject())) + ", \"component\": " + Text(c->typeName());
    // The index among the object's components of the same type, as a reference names it.
    int index = 0;
    for (auto& other : c->gameObject()->components()) {
        if (other.get() == c) break;
        if (other->typeInfo() == c->typeInfo()) ++index;
    }
    // Index 0 is left out: the first Collider carries no index, the third carries 2.
    if (index) out += ", \"index\": " + std::to_string(index);
    return out + "}";
}

namespace {
std::string ArgText(const OpArg& arg) {
    struct Visit {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return Number(f); }
        std::string operator()(const std::string& s) const { return Text(s); }
        std::string operator()(const Color& c) const { return Floats({c.r, c.g, c.b, c.a}); }
        std::string operator()(const Vector3& v) const { return Floats({v.x, v.y, v.z}); }
        std::string operator()(const Handle<Object>& h) const { return Reference(h.get()); }
    };
    return std::visit(Visit{}, arg);
}
}  // namespace

std::string EventCalls(const std::vector<EventCall>& calls) {
    std::vector<std::string> items;
    for (const EventCall& call : calls) {
        std::string item = "{\"target\": " + Reference(call.target.get()) +
                           ", \"call\": " + Text(call.operation ? call.operation->name : "");
        // The event's own argument wins over a stored one, and a stored one is written only when
        // the operation takes an argument.
        if (call.passEventArg)
            item += ", \"arg\": {\"event\": true}";
        else if (call.operation && call.operation->arg != ArgKind::None)
            item += ", \"arg\": " + ArgText(call.arg);
        items.push_back(item + "}");
    }
    return List(items);
}

std::string EventType(ArgKind arg) {
    return arg == ArgKind::None ? "event" : "event passing " + std::string(ArgKindName(arg));
}

std::string TypeName(std::type_index type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Copied before raw is freed. If demangling fails the mangled name is used, and freeing a null
    // raw does nothing.
    std::string name = status == 0 && raw ? raw : type.name();
    std::free(raw);
    // Strips only a leading namespace; one inside template arguments stays.
    if (name.rfind("pw::", 0) == 0) name.erase(0, 4);
    return name;
}

std::string ComponentTypeName(std::type_index type) {
    // Prefers the registered name; types unknown to the registry get their C++ name.
    if (const TypeInfo* info = Registry::FindByType(type)) return info->name;
    return TypeName(type);
}

}  // namespace pw::doc
