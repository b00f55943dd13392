#pragma once
// How a field's value is carried over when a live object is copied. References to objects
// and components inside the copied tree are pointed at their copies; references outside
// it stay as they are. Types that cannot simply be assigned (scene events, records, record
// lists) add a CopyField overload beside their reader.
#include <array>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/scene/field_codec.h"
#include "platform/scene/object.h"

namespace pw {

// Original object (or component) -> its copy, for one copy of a tree.
class CopyMap {
public:
    void Add(const Object* original, Object* copy) { map_[Key(original)] = copy; }
    // The copy of `o` when it lies inside the copied tree, else `o` itself.
    Object* Map(Object* o) const {
        if (!o) return nullptr;
        auto it = map_.find(Key(o));
        return it == map_.end() ? o : it->second;
    }

private:
    static uint64_t Key(const Object* o) {
        return (uint64_t{o->id().index} << 32) | o->id().generation;
    }
    std::unordered_map<uint64_t, Object*> map_;
};

template <class T>
requires(std::is_copy_assignable_v<T> && !DeclaredRecord<T>) void CopyField(T& dst, const T& src,
                                                                            const CopyMap&) {
    dst = src;
}

template <class T>
void CopyField(Handle<T>& dst, const Handle<T>& src, const CopyMap& map) {
    T* o = src.get();
    if (!o) {
        dst = src;
        return;
    }
    dst = Handle<T>(static_cast<T*>(map.Map(static_cast<Object*>(o))));
}

template <class T>
void CopyField(std::vector<T>& dst, const std::vector<T>& src, const CopyMap& map) {
    dst.clear();
    dst.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) CopyField(dst[i], src[i], map);
}

template <class T, size_t N>
void CopyField(std::array<T, N>& dst, const std::array<T, N>& src, const CopyMap& map) {
    for (size_t i = 0; i < N; ++i) CopyField(dst[i], src[i], map);
}

template <DeclaredRecord R>
void CopyField(R& dst, const R& src, const CopyMap& map);

}  // namespace pw
