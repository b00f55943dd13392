/*
 * Turns nodes of scene data into C++ values, with one ReadField overload per target type and
 * separate readers for references and event calls. Each overload checks the node first and, on a
 * mismatch, reports to the LoadContext and leaves the destination as it was, so reading can go on
 * and gather further errors. References are not set while reading: ReadRefSpec parses the path,
 * component and index, then ReadEventCalls attaches a callback that writes the handle and passes
 * it all to ctx.AddRef. AssignComponentRef picks the component for a typed handle once an object
 * is known.
 */
#include "platform/scene/field_codec.h"

#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_event.h"

namespace pw {
namespace {

// Returns void so that the void readers can report and leave in one statement, "return
// Expected(...)".
void Expected(const DataNode& n, std::string_view what, LoadContext& ctx) {
    ctx.Error(n, "expected " + std::string(what) + ", found " + std::string(n.kindName()));
}

// The caller's array must hold max floats. A list shorter than max is accepted down to min, and
// the slots past its end keep what the caller put there.
bool ReadFloats(const DataNode& n, float* out, size_t min, size_t max, LoadContext& ctx) {
    if (!n.isArray() || n.size() < min || n.size() > max) {
        ctx.Error(n, "expected a list of " + std::to_string(min) +
                         (min == max ? "" : " to " + std::to_string(max)) + " numbers");
        return false;
    }
    // All elements are checked before the first is written, so a bad third number does not leave
    // the first two changed.
    for (size_t i = 0; i < n.size(); ++i) {
        if (!n.at(i).isFloatLike()) {
            Expected(n.at(i), "a number", ctx);
            return false;
        }
    }
    for (size_t i = 0; i < n.size(); ++i) out[i] = static_cast<float>(n.at(i).asFloat());
    return true;
}

}  // namespace

void ReadField(const DataNode& n, bool& out, LoadContext& ctx) {
    if (!n.isBool()) return Expected(n, "a bool", ctx);
    out = n.asBool();
}

// Only the Integer kind is taken; other numeric kinds are refused rather than rounded.
void ReadField(const DataNode& n, int& out, LoadContext& ctx) {
    if (n.kind() != DataNode::Kind::Integer) return Expected(n, "an integer", ctx);
    int64_t v = n.asInt();
    // The range is compared in 64 bits before narrowing: 2147483648 is one past the maximum of a
    // 32-bit int and is reported instead of wrapping to a negative value.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return ctx.Error(n, "integer out of range");
    out = static_cast<int>(v);
}

void ReadField(const DataNode& n, int64_t& out, LoadContext& ctx) {
    if (n.kind() != DataNode::Kind::Integer) return Expected(n, "an integer", ctx);
    out = n.asInt();
}

void ReadField(const DataNode& n, float& out, LoadContext& ctx) {
    if (!n.isFloatLike()) return Expected(n, "a number", ctx);
    out = static_cast<float>(n.asFloat());
}

void ReadField(const DataNode& n, double& out, LoadContext& ctx) {
    if (!n.isFloatLike()) return Expected(n, "a number", ctx);
    out = n.asFloat();
}

void ReadField(const DataNode& n, std::string& out, LoadContext& ctx) {
    if (!n.isString()) return Expected(n, "a string", ctx);
    out = n.asString();
}

void ReadField(const DataNode& n, Vector2& out, LoadContext& ctx) {
    float v[2];
    if (ReadFloats(n, v, 2, 2, ctx)) out = {v[0], v[1]};
}

void ReadField(const DataNode& n, Vector3& out, LoadContext& ctx) {
    float v[3];
    if (ReadFloats(n, v, 3, 3, ctx)) out = {v[0], v[1], v[2]};
}

void ReadField(const DataNode& n, Vector3Int& out, LoadContext& ctx) {
    if (!n.isArray() || n.size() != 3) return ctx.Error(n, "expected a list of 3 integers");
    int v[3];
    for (size_t i = 0; i < 3; ++i) {
        if (n.at(i).kind() != DataNode::Kind::Integer) return Expected(n.at(i), "an integer", ctx);
        v[i] = static_cast<int>(n.at(i).asInt());
    }
    // Reached only when all three elements were integers, so out never holds a mix of old and new
    // coordinates.
    out = {v[0], v[1], v[2]};
}

// Scene data holds a rotation as three Euler angles, not as four quaternion components; a list of
// four numbers is an error.
void ReadField(const DataNode& n, Quaternion& out, LoadContext& ctx) {
    float v[3];
    if (ReadFloats(n, v, 3, 3, ctx)) out = Quaternion::Euler(v[0], v[1], v[2]);
}

void ReadField(const DataNode& n, Color& out, LoadContext& ctx) {
    if (n.isString()) {
        auto c = FromHex(n.asString());
        if (!c)
            return ctx.Error(n,
                             "expected a colour \"#RRGGBB\", \"#RRGGBBAA\", \"#RGB\" or \"#RGBA\"");
        out = *c;
        return;
    }
    // Alpha starts at 1 because the list may leave it out: [1, 0.5, 0] gives an opaque colour,
    // while [1, 0.5, 0, 0.2] overwrites all four.
    float v[4] = {0, 0, 0, 1};
    if (ReadFloats(n, v, 3, 4, ctx)) out = {v[0], v[1], v[2], v[3]};
}

// Accepts null, a plain string or an object whose only key is "asset". Null clears the path, which
// is how data removes a default.
void ReadField(const DataNode& n, AssetPath& out, LoadContext& ctx) {
    if (n.kind() == DataNode::Kind::Null) {
        out.path.clear();
        return;
    }
    DataNode p = n.isObject() ? n["asset"] : n;
    if (n.isObject() && n.size() != 1) return ctx.Error(n, "expected {\"asset\": path}");
    if (!p.isString()) return Expected(p, "an asset path", ctx);
    std::string s = p.asString();
    // The test is on the text alone: ".." anywhere is refused, even inside a name such as "a..b",
    // and so is a leading slash. An empty string passes.
    if (s.find("..") != std::string::npos || (!s.empty() && s.front() == '/'))
        return ctx.Error(p, "asset path '" + s + "' leaves the assets folder");
    out.path = std::move(s);
}

namespace detail {

// Fills everything in ref except assign, which the caller must set before passing it to AddRef. On
// false an error has been reported and ref may be half filled, so it has to be dropped.
bool ReadRefSpec(const DataNode& n, LoadContext& ctx, LoadContext::PendingRef& ref) {
    if (!n.isObject() || !n["ref"].isString()) {
        ctx.Error(n, "expected a reference {\"ref\": path}, found " + std::string(n.kindName()));
        return false;
    }
    // Refusing unknown keys turns a misspelt "component" into an error; otherwise the reference
    // would quietly point at the object itself.
    for (const std::string& key : n.keys()) {
        if (key != "ref" && key != "component" && key != "index") {
            ctx.Error(n[key], "unknown key '" + key + "' in a reference");
            return false;
        }
    }
    ref.path = n["ref"].asString();
    ref.where = n;
    if (n.has("component")) {
        if (!n["component"].isString()) {
            Expected(n["component"], "a component type name", ctx);
            return false;
        }
        ref.component = n["component"].asString();
        // ReadEventCalls looks this name up again and uses the result without a null check, so the
        // check here must stay.
        if (!Registry::Find(ref.component)) {
            ctx.Error(n["component"], "unknown component type '" + ref.component + "'");
            return false;
        }
    }
    if (n.has("index")) {
        if (n["index"].kind() != DataNode::Kind::Integer || n["index"].asInt() < 0) {
            Expected(n["index"], "a non-negative integer", ctx);
            return false;
        }
        ref.index = static_cast<int>(n["index"].asInt());
    }
    return true;
}

// Returns an empty string on success and otherwise the error text, leaving out unchanged. A
// component passed in must itself be accepted; with none, the first accepted one in the object's
// component order is taken.
std::string AssignComponentRef(GameObject* o, Component* c, std::type_index wanted,
                               bool (*accept)(Component*), Handle<Object>& out) {
    // An unregistered type still gets a name for the message, though type_index::name() is
    // implementation-defined and may be hard to read.
    const TypeInfo* info = Registry::FindByType(wanted);
    const std::string wantedName = info ? info->name : std::string(wanted.name());
    if (c) {
        if (!accept(c))
            return "component '" + std::string(c->typeName()) + "' is not a " + wantedName;
        out = Handle<Object>(c);
        return "";
    }
    for (auto& comp : o->components()) {
        if (accept(comp.get())) {
            out = Handle<Object>(comp.get());
            return "";
        }
    }
    return "object '" + o->name + "' has no " + wantedName + " component";
}

void ReadEventCalls(const DataNode& n, std::vector<EventCall>& calls, ArgKind eventArg,
                    LoadContext& ctx) {
    // Null keeps the calls already in the list, whereas an empty list removes them.
    if (n.kind() == DataNode::Kind::Null) return;
    if (!n.isArray()) return Expected(n, "a list of calls", ctx);
    calls.clear();
    // Sized once, up front, because the callbacks below hold pointers into these elements. Growing
    // the vector while reading, or resizing it before the references are assigned, would leave
    // them dangling. Clearing first makes every element start from defaults.
    calls.resize(n.size());
    for (size_t i = 0; i < n.size(); ++i) {
        DataNode entry = n.at(i);
        EventCall& call = calls[i];
        if (!entry.isObject()) {
            Expected(entry, "a call {target, call, arg}", ctx);
            continue;
        }
        // Remembers a bad key without leaving at once, so that all unknown keys and any fault in
        // the target are reported in one pass.
        bool bad = false;
        for (const std::string& key : entry.keys()) {
            if (key != "target" && key != "call" && key != "arg") {
                ctx.Error(entry[key], "unknown key '" + key + "' in a call");
                bad = true;
            }
        }
        if (!entry["call"].isString()) {
            Expected(entry["call"], "an operation name", ctx);
            continue;
        }
        LoadContext::PendingRef ref;
        if (!ReadRefSpec(entry["target"], ctx, ref) || bad) continue;
        // With no component named, the operation is looked up on the game object type itself.
        const TypeInfo* type =
            ref.component.empty() ? &Registry::GameObjectType() : Registry::Find(ref.component);
        const std::string opName = entry["call"].asString();
        const OperationInfo* op = type->FindOperation(opName);
        if (!op) {
            ctx.Error(entry["call"], "unknown operation '" + opName + "' on " + type->name);
            continue;
        }
        DataNode arg = entry["arg"];
        if (op->arg == ArgKind::None) {
            if (arg.exists()) ctx.Error(arg, "operation '" + opName + "' takes no argument");
        } else if (!arg.exists()) {
            ctx.Error(entry,
                      "operation '" + opName + "' needs " + std::string(ArgKindName(op->arg)));
            continue;
        } else if (arg.isObject() && arg.has("event")) {
            // An Int event may feed a Float operation, but a Float event may not feed an Int one;
            // all other kinds must match exactly.
            const bool compatible =
                eventArg == op->arg || (eventArg == ArgKind::Int && op->arg == ArgKind::Float);
            if (!arg["event"].asBool() || !compatible) {
                ctx.Error(arg, "the event passes " + std::string(ArgKindName(eventArg)) +
                                   ", operation '" + opName + "' needs " +
                                   std::string(ArgKindName(op->arg)));
                continue;
            }
            call.passEventArg = true;
        } else {
            // ReadField returns nothing, so failure is detected by a grown error count: 2 before
            // and 3 after means the argument was bad.
            const size_t before = ctx.errors().size();
            switch (op->arg) {
                case ArgKind::Bool: {
                    bool v = false;
                    ReadField(arg, v, ctx);
                    call.arg = v;
                    break;
                }
                case ArgKind::Int: {
                    int v = 0;
                    ReadField(arg, v, ctx);
                    call.arg = v;
                    break;
                }
                case ArgKind::Float: {
                    float v = 0;
                    ReadField(arg, v, ctx);
                    call.arg = v;
                    break;
                }
                case ArgKind::String: {
                    std::string v;
                    ReadField(arg, v, ctx);
                    call.arg = v;
                    break;
                }
                case ArgKind::Color: {
                    Color v;
                    ReadField(arg, v, ctx);
                    call.arg = v;
                    break;
                }
                case ArgKind::Vector3: {
                    Vector3 v;
                    ReadField(arg, v, ctx);
                    call.arg = v;
                    break;
                }
                case ArgKind::Asset: {
                    AssetPath v;
                    ReadField(arg, v, ctx);
                    // Stored as a plain string, the same form as a String argument, after the path
                    // checks have run.
                    call.arg = v.path;
                    break;
                }
                case ArgKind::Object: {
                    // Holds an empty handle until the callback overwrites it through slot.
                    call.arg = Handle<Object>();
                    LoadContext::PendingRef argRef;
                    // This break leaves only the switch; the error count check after it then skips
                    // the entry.
                    if (!ReadRefSpec(arg, ctx, argRef)) break;
                    OpArg* slot = &call.arg;
                    argRef.assign = [slot](GameObject* o, Component* c) {
                        *slot = Handle<Object>(c ? static_cast<Object*>(c) : o);
                        return std::string();
                    };
                    ctx.AddRef(std::move(argRef));
                    break;
                }
                case ArgKind::None:
                    break;
            }
            if (ctx.errors().size() != before) continue;
        }
        // Set only after the checks above have let the entry through, so a skipped entry keeps its
        // place in the list with its default operation. The pointer is kept, not a copy, so the
        // operation's description must outlive the call.
        call.operation = op;
        Handle<Object>* target = &call.target;
        ref.assign = [target](GameObject* o, Component* c) {
            *target = Handle<Object>(c ? static_cast<Object*>(c) : o);
            return std::string();
        };
        ctx.AddRef(std::move(ref));
    }
}

}  // namespace detail
}  // namespace pw
