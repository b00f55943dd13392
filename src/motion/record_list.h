#pragma once
// RecordList<R>: a list of plain records set from scene data, for records that hold scene
// events (which are neither copied nor moved, so a std::vector cannot hold them). Each
// record keeps its address for its whole life, so references into it stay good.
#include <memory>
#include <vector>

#include "platform/scene/registry.h"

namespace pw {

template <class R>
class RecordList {
public:
    RecordList() = default;
    RecordList(const RecordList&) = delete;
    RecordList& operator=(const RecordList&) = delete;

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    R& operator[](size_t i) { return *items_[i]; }
    const R& operator[](size_t i) const { return *items_[i]; }
    // Appends a default record and answers it.
    R& Add() {
        items_.push_back(std::make_unique<R>());
        return *items_.back();
    }
    void Clear() { items_.clear(); }

    struct Iterator {
        typename std::vector<std::unique_ptr<R>>::const_iterator it;
        R& operator*() const { return **it; }
        Iterator& operator++() {
            ++it;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return it != o.it; }
    };
    Iterator begin() const { return {items_.begin()}; }
    Iterator end() const { return {items_.end()}; }

private:
    std::vector<std::unique_ptr<R>> items_;
};

template <DeclaredRecord R>
void ReadField(const DataNode& n, RecordList<R>& out, LoadContext& ctx) {
    if (!n.isArray()) {
        ctx.Error(n, "expected a list, found " + std::string(n.kindName()));
        return;
    }
    out.Clear();
    for (size_t i = 0; i < n.size(); ++i) out.Add();
    for (size_t i = 0; i < n.size(); ++i) ReadField(n.at(i), out[i], ctx);
}

template <DeclaredRecord R>
void CopyField(RecordList<R>& dst, const RecordList<R>& src, const CopyMap& map) {
    dst.Clear();
    for (size_t i = 0; i < src.size(); ++i) dst.Add();
    for (size_t i = 0; i < src.size(); ++i) CopyField(dst[i], src[i], map);
}

template <DeclaredRecord R>
struct FieldDoc<RecordList<R>> {
    static std::string Type(ValueTypeDocs& docs) { return "list of " + FieldDoc<R>::Type(docs); }
    static std::string Value(const RecordList<R>& v) {
        std::vector<std::string> items;
        for (const R& item : v) items.push_back(FieldDoc<R>::Value(item));
        return doc::List(items);
    }
};

}  // namespace pw
