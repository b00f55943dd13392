/*
 * Gives each object a slot in the handle table for its lifetime and passes destruction requests to
 * the current engine. The constructor takes the slot and the destructor returns it; the Destroy
 * calls delete nothing themselves.
 */
#include "platform/scene/object.h"

#include "platform/scene/engine.h"

namespace pw {

ObjectTable& ObjectTable::Get() {
    static ObjectTable table;
    return table;
}

ObjectTable::Id ObjectTable::Add(Object* object) {
    uint32_t index;
    // A reused slot keeps the generation that Remove advanced, so the new object's id differs from
    // the old one.
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = object;
    return {index, slots_[index].generation};
}

void ObjectTable::Remove(Id id) {
    if (id.index >= slots_.size()) return;
    Slot& s = slots_[id.index];
    // A stale id must not empty a slot that already belongs to a newer object, nor put it on the
    // free list twice.
    if (s.generation != id.generation) return;
    s.object = nullptr;
    // With slot 3 at generation 1, a handle {3, 1} stops matching once this makes it 2, even after
    // the slot is reused.
    ++s.generation;
    if (s.generation == 0) s.generation = 1;  // 0 marks the empty handle
    free_.push_back(id.index);
}

Object::Object() : id_(ObjectTable::Get().Add(this)) {}

Object::~Object() {
    ObjectTable::Get().Remove(id_);
}

void Object::Destroy(Object* object) {
    if (!object || object->destroyRequested_) return;
    object->destroyRequested_ = true;
    Engine::Current().QueueDestroy(object);
}

void Object::Destroy(Object* object, float seconds) {
    if (!object || object->destroyRequested_) return;
    if (seconds <= 0) {
        Destroy(object);
        return;
    }
    // The flag stays unset here, which lets a plain Destroy still go through before the time is
    // up.
    Engine::Current().QueueDestroyAfter(object, seconds);
}

}  // namespace pw
