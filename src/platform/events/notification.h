#pragma once
// Code-level notifications: plain lists of callbacks. Subscribing gives a token; the
// subscription lasts as long as the token, so a destroyed subscriber leaves by itself.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace pw {

namespace detail {
struct CallbackListBase {
    virtual ~CallbackListBase() = default;
    virtual void Remove(uint64_t id) = 0;
};
}  // namespace detail

// Ends its subscription when destroyed or reset. Movable, not copyable.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::CallbackListBase> list, uint64_t id)
        : list_(std::move(list)), id_(id) {}
    Subscription(Subscription&& o) noexcept : list_(std::move(o.list_)), id_(o.id_) { o.id_ = 0; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            reset();
            list_ = std::move(o.list_);
            id_ = o.id_;
            o.id_ = 0;
        }
        return *this;
    }
    ~Subscription() { reset(); }
    void reset() {
        if (id_ == 0) return;
        if (auto list = list_.lock()) list->Remove(id_);
        list_.reset();
        id_ = 0;
    }
    bool active() const { return id_ != 0 && !list_.expired(); }

private:
    std::weak_ptr<detail::CallbackListBase> list_;
    uint64_t id_ = 0;
};

// Ordered callbacks. Adding or removing while raising is safe: removed entries are skipped
// at once, added ones first run at the next raise.
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    CallbackList() : state_(std::make_shared<State>()) {}
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    // Adds a callback for good; returns an id for Remove.
    uint64_t Add(Callback callback) {
        uint64_t id = ++state_->nextId;
        state_->entries.push_back({id, std::move(callback), true});
        return id;
    }
    // Adds a callback for as long as the returned token lives.
    Subscription Subscribe(Callback callback) {
        uint64_t id = Add(std::move(callback));
        return Subscription(std::weak_ptr<detail::CallbackListBase>(state_), id);
    }
    void Remove(uint64_t id) { state_->Remove(id); }
    void Clear() {
        for (auto& e : state_->entries) e.alive = false;
        state_->dirty = true;
        state_->Compact();
    }
    size_t size() const {
        size_t n = 0;
        for (auto& e : state_->entries) n += e.alive ? 1 : 0;
        return n;
    }
    bool empty() const { return size() == 0; }

    void Raise(Args... args) const {
        auto state = state_;  // a callback may destroy the list itself
        ++state->depth;
        const size_t n = state->entries.size();
        for (size_t i = 0; i < n; ++i) {
            auto& e = state->entries[i];
            if (e.alive) e.callback(args...);
        }
        --state->depth;
        state->Compact();
    }

private:
    struct Entry {
        uint64_t id;
        Callback callback;
        bool alive;
    };
    struct State : detail::CallbackListBase {
        // A deque keeps entries in place while callbacks add more during a raise.
        std::deque<Entry> entries;
        uint64_t nextId = 0;
        int depth = 0;
        bool dirty = false;
        void Remove(uint64_t id) override {
            for (auto& e : entries) {
                if (e.id == id && e.alive) {
                    e.alive = false;
                    dirty = true;
                    break;
                }
            }
            Compact();
        }
        void Compact() {
            if (depth > 0 || !dirty) return;
            std::erase_if(entries, [](const Entry& e) { return !e.alive; });
            dirty = false;
        }
    };
    std::shared_ptr<State> state_;
};

// A notification that components join at creation (keeping the token) and leave when
// destroyed.
template <class... Args>
using Notification = CallbackList<Args...>;

}  // namespace pw
