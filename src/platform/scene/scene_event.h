#pragma once
// Scene events: calls configured in scene data, then listeners added by code. A call whose
// target is gone is skipped; listeners may be added or removed while the event runs.
#include <string>
#include <type_traits>
#include <vector>

#include "platform/events/notification.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/field_copy.h"
#include "platform/scene/type_info.h"

namespace pw {

// One call of a scene event's data.
struct EventCall {
    Handle<Object> target;
    const OperationInfo* operation = nullptr;
    OpArg arg;
    bool passEventArg = false;
};

template <class T>
constexpr ArgKind ArgKindOf() {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_same_v<D, int> || std::is_enum_v<D>)
        return ArgKind::Int;
    else if constexpr (std::is_same_v<D, float>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string>)
        return ArgKind::String;
    else if constexpr (std::is_same_v<D, Color>)
        return ArgKind::Color;
    else if constexpr (std::is_same_v<D, Vector3>)
        return ArgKind::Vector3;
    else if constexpr (std::is_same_v<D, AssetPath>)
        return ArgKind::Asset;
    else if constexpr (std::is_pointer_v<D>)
        return ArgKind::Object;
    else
        static_assert(sizeof(D) == 0, "unsupported scene-event argument type");
}

template <class T>
OpArg ToOpArg(const T& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_enum_v<D>)
        return OpArg(static_cast<int>(v));
    else if constexpr (std::is_same_v<D, AssetPath>)
        return OpArg(v.path);
    else if constexpr (std::is_pointer_v<D>)
        return OpArg(Handle<Object>(static_cast<Object*>(v)));
    else
        return OpArg(v);
}

template <class... Args>
class SceneEvent {
    static_assert(sizeof...(Args) <= 1, "a scene event carries at most one argument");

public:
    SceneEvent() = default;
    SceneEvent(const SceneEvent&) = delete;
    SceneEvent& operator=(const SceneEvent&) = delete;

    void Invoke(const Args&... args) const {
        for (size_t i = 0; i < calls_.size(); ++i) {
            const EventCall& call = calls_[i];
            Object* target = call.target.get();
            if (!target || !call.operation) continue;
            if constexpr (sizeof...(Args) == 1) {
                if (call.passEventArg) {
                    call.operation->invoke(target, ToOpArg(args...));
                    continue;
                }
            }
            call.operation->invoke(target, call.arg);
        }
        listeners_.Raise(args...);
    }

    // Stays until RemoveListener.
    uint64_t AddListener(std::function<void(Args...)> fn) { return listeners_.Add(std::move(fn)); }
    void RemoveListener(uint64_t id) { listeners_.Remove(id); }
    // Stays while the token lives: keep it in the listening component.
    Subscription Listen(std::function<void(Args...)> fn) {
        return listeners_.Subscribe(std::move(fn));
    }
    void RemoveAllListeners() { listeners_.Clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    const std::vector<EventCall>& calls() const { return calls_; }
    std::vector<EventCall>& calls() { return calls_; }
    static constexpr ArgKind argKind() {
        if constexpr (sizeof...(Args) == 0)
            return ArgKind::None;
        else
            return (ArgKindOf<Args>(), ...);
    }

private:
    std::vector<EventCall> calls_;
    CallbackList<Args...> listeners_;
};

namespace detail {
// Reads a list of calls (target, call, arg) into `calls`; targets resolve later.
void ReadEventCalls(const DataNode& n, std::vector<EventCall>& calls, ArgKind eventArg,
                    LoadContext& ctx);
}  // namespace detail

template <class... Args>
void ReadField(const DataNode& n, SceneEvent<Args...>& out, LoadContext& ctx) {
    detail::ReadEventCalls(n, out.calls(), SceneEvent<Args...>::argKind(), ctx);
}

// The data calls only: listeners belong to the code that added them.
template <class... Args>
void CopyField(SceneEvent<Args...>& dst, const SceneEvent<Args...>& src, const CopyMap& map) {
    dst.calls() = src.calls();
    for (EventCall& call : dst.calls()) {
        call.target = Handle<Object>(map.Map(call.target.get()));
        if (auto* h = std::get_if<Handle<Object>>(&call.arg))
            *h = Handle<Object>(map.Map(h->get()));
    }
}

}  // namespace pw
