#pragma once
// Base of everything that lives in a scene, and the weak handles that refer to it.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace pw {

class Object;

// Slot table behind the handles: an index and a generation that changes when the slot's
// object is destroyed, so that an old handle answers "gone" instead of dangling.
class ObjectTable {
public:
    struct Id {
        uint32_t index = 0;
        uint32_t generation = 0;
        bool operator==(const Id&) const = default;
    };
    static ObjectTable& Get();
    Id Add(Object* object);
    void Remove(Id id);
    Object* Find(Id id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

// A game object or a component.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectTable::Id id() const { return id_; }
    // True once Destroy was asked for (the object goes at the end of the frame).
    bool destroyRequested() const { return destroyRequested_; }

    // Deferred to the end of the frame.
    static void Destroy(Object* object);
    // At the end of the first frame at least `seconds` of game time later (0 or less: this
    // frame). A plain Destroy meanwhile still destroys at once.
    static void Destroy(Object* object, float seconds);

protected:
    friend class Engine;
    bool destroyRequested_ = false;

private:
    ObjectTable::Id id_;
};

// Weak reference: an id and a generation. Gone once the object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {
        if (object) id_ = static_cast<const Object*>(object)->id();
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) : id_(other.id()) {}

    T* get() const {
        Object* o = ObjectTable::Get().Find(id_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool gone() const { return get() == nullptr; }
    // True when the handle never referred to anything.
    bool empty() const { return id_.generation == 0; }
    ObjectTable::Id id() const { return id_; }
    void reset() { id_ = {}; }
    bool operator==(const Handle& o) const { return id_ == o.id_; }
    bool operator==(const T* o) const { return get() == o; }

private:
    ObjectTable::Id id_;
};

}  // namespace pw
