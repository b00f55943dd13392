/*
 * Looks up class members by name and follows references to objects in a decoded message. The
 * Resolve functions build on one another and answer null or nullopt for a value that is no
 * reference, an unknown id or an object of another kind.
 */
#include "platform/serialization/nrbf_message.h"

namespace pw::nrbf {

const Value* ClassObject::Member(std::string_view memberName, std::size_t hint) const {
    // The hint is a guess at the index; a wrong one costs only the search below.
    if (hint < info->memberNames.size() && hint < values.size() &&
        info->memberNames[hint] == memberName) {
        return &values[hint];
    }
    for (std::size_t i = 0; i < info->memberNames.size() && i < values.size(); ++i) {
        if (info->memberNames[i] == memberName) return &values[i];
    }
    return nullptr;
}

const Object* Message::Find(std::int32_t id) const {
    return objects.Find(id);
}

const Object* Message::Resolve(const Value& value) const {
    const auto* ref = std::get_if<ObjectRef>(&value);
    return ref ? Find(ref->id) : nullptr;
}

const ClassObject* Message::ResolveClass(const Value& value) const {
    const Object* object = Resolve(value);
    return object ? std::get_if<ClassObject>(object) : nullptr;
}

std::optional<std::string_view> Message::ResolveString(const Value& value) const {
    const Object* object = Resolve(value);
    const auto* text = object ? std::get_if<StringObject>(object) : nullptr;
    if (!text) return std::nullopt;
    // The view points into the stored object, so it must not outlive it.
    return std::string_view(text->value);
}

}  // namespace pw::nrbf
