#pragma once
// Observable::Subject: a list of callbacks that ad providers raise. Callbacks compare equal
// when they call the same operation on the same object, so registering twice keeps one.
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/scene/object.h"

namespace pw {

// A callback with an identity: target object plus operation.
template <class... Args>
class Action {
public:
    Action() = default;
    // A member operation of an object. Scene objects are held weakly: once destroyed, the
    // action is empty and a subject drops it instead of calling into a dead object.
    template <class T>
    Action(T* target, void (T::*operation)(Args...)) : owner_(typeid(T)) {
        static_assert(sizeof(operation) <= sizeof(key_));
        std::memcpy(key_.data(), &operation, sizeof(operation));
        target_ = target;
        if constexpr (std::is_base_of_v<Object, T>) {
            handle_ = Handle<Object>(static_cast<Object*>(target));
            weak_ = true;
        }
        fn_ = [target, operation](Args... args) { (target->*operation)(args...); };
    }
    // A free function.
    Action(void (*function)(Args...)) : owner_(typeid(void)) {
        std::memcpy(key_.data(), &function, sizeof(function));
        fn_ = function;
    }

    bool empty() const { return !fn_ || (weak_ && handle_.gone()); }
    explicit operator bool() const { return !empty(); }
    void operator()(Args... args) const { fn_(args...); }
    // The handle tells a destroyed object from a new one made at its address.
    bool operator==(const Action& o) const {
        return target_ == o.target_ && owner_ == o.owner_ && key_ == o.key_ && handle_ == o.handle_;
    }

private:
    const void* target_ = nullptr;
    std::type_index owner_ = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> key_{};
    Handle<Object> handle_;
    bool weak_ = false;
    std::function<void(Args...)> fn_;
};

namespace Observable {

template <class... Args>
class Subject {
public:
    using Callback = Action<Args...>;

    // Appends the callback unless an equal one is in the list.
    void Register(const Callback& action) {
        for (auto& o : _observers)
            if (o == action) return;
        _observers.push_back(action);
    }
    // Removes the first equal callback.
    void Unregister(const Callback& action) {
        for (auto it = _observers.begin(); it != _observers.end(); ++it) {
            if (*it == action) {
                _observers.erase(it);
                return;
            }
        }
    }
    // Calls the callbacks from the last registered to the first, dropping empty ones. The
    // count is read afresh at each step, so a callback may unregister itself.
    void Rise(Args... args) {
        for (int i = static_cast<int>(_observers.size()) - 1; i >= 0; --i) {
            if (i >= static_cast<int>(_observers.size())) continue;
            if (_observers[i].empty()) {
                _observers.erase(_observers.begin() + i);
                continue;
            }
            Callback call = _observers[i];  // the list may change while it runs
            call(args...);
        }
    }
    void Clear() requires(sizeof...(Args) == 0) { _observers.clear(); }
    friend Subject& operator+(Subject& s, const Callback& a) requires(sizeof...(Args) == 0) {
        s.Register(a);
        return s;
    }
    friend Subject& operator-(Subject& s, const Callback& a) requires(sizeof...(Args) == 0) {
        s.Unregister(a);
        return s;
    }
    Subject& operator+=(const Callback& a) requires(sizeof...(Args) == 0) {
        Register(a);
        return *this;
    }
    Subject& operator-=(const Callback& a) requires(sizeof...(Args) == 0) {
        Unregister(a);
        return *this;
    }
    size_t size() const { return _observers.size(); }

private:
    std::vector<Callback> _observers;
};

}  // namespace Observable
}  // namespace pw
