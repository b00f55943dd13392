#pragma once
// The object model of one parsed MS-NRBF message: every object by id, the libraries, the root.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/serialization/nrbf_types.h"

namespace pw::nrbf {

// Objects or libraries by id, in the order they were read. A message usually holds a handful,
// so they are found by a scan; past a few dozen a hash index takes over.
template <class T>
class IdTable {
public:
    const T* Find(std::int32_t id) const {
        if (!index_.empty()) {
            auto it = index_.find(id);
            return it == index_.end() ? nullptr : &entries_[it->second].second;
        }
        for (const auto& [key, value] : entries_) {
            if (key == id) return &value;
        }
        return nullptr;
    }
    bool contains(std::int32_t id) const { return Find(id) != nullptr; }
    // The entry of an id that must be there.
    const T& at(std::int32_t id) const {
        const T* found = Find(id);
        if (!found) throw std::out_of_range("no entry with id " + std::to_string(id));
        return *found;
    }
    // False, and nothing stored, when the id is taken.
    bool Insert(std::int32_t id, T&& value) {
        if (contains(id)) return false;
        if (entries_.empty()) entries_.reserve(4);
        entries_.emplace_back(id, std::move(value));
        if (entries_.size() > kScanLimit) {
            if (index_.empty()) {
                for (std::size_t i = 0; i < entries_.size(); ++i)
                    index_.emplace(entries_[i].first, i);
            } else {
                index_.emplace(id, entries_.size() - 1);
            }
        }
        return true;
    }
    std::size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    static constexpr std::size_t kScanLimit = 32;
    std::vector<std::pair<std::int32_t, T>> entries_;
    std::unordered_map<std::int32_t, std::size_t> index_;
};

// A null member or element (ObjectNull, or one slot of an ObjectNullMultiple run).
struct Null {
    bool operator==(const Null&) const = default;
};

// An object of the message, by id: inline objects and member references both end up here.
struct ObjectRef {
    std::int32_t id = 0;
    bool operator==(const ObjectRef&) const = default;
};

// A member or element value.
using Value = std::variant<Null, Primitive, ObjectRef>;

// The declared type of one member or of an array's elements.
struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Boolean;  // Primitive and PrimitiveArray only
    std::string className;                             // SystemClass and Class only
    std::int32_t libraryId = 0;                        // Class only
};

// The metadata of a class record, shared by later ClassWithId records.
struct ClassInfo {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;    // empty when the record carried no types
    std::optional<std::int32_t> libraryId;  // none for system classes
};

struct ClassObject {
    std::shared_ptr<const ClassInfo> info;
    std::vector<Value> values;  // in member order

    const std::string& name() const { return info->name; }
    // The value of the named member, or null when the class has no such member. `hint` is
    // where the member is expected; it is looked at first.
    const Value* Member(std::string_view memberName, std::size_t hint = 0) const;
};

struct StringObject {
    std::string value;
};

struct ArrayObject {
    BinaryArrayType arrayType = BinaryArrayType::Single;
    std::vector<std::int32_t> lengths;
    std::vector<std::int32_t> lowerBounds;  // offset arrays only
    MemberType elementType;
    std::vector<Value> elements;  // row-major
};

using Object = std::variant<StringObject, ClassObject, ArrayObject>;

struct Message {
    std::int32_t rootId = 0;
    std::int32_t headerId = 0;
    IdTable<std::string> libraries;
    IdTable<Object> objects;

    const Object* Find(std::int32_t id) const;
    const Object* Root() const { return Find(rootId); }
    // The object a value refers to, or null for nulls, primitives and unknown ids.
    const Object* Resolve(const Value& value) const;
    // The class object a value refers to, or null.
    const ClassObject* ResolveClass(const Value& value) const;
    // The text of a string value; an empty optional when it is not a string or null.
    std::optional<std::string_view> ResolveString(const Value& value) const;
};

}  // namespace pw::nrbf
