#pragma once
// Base of a game-wide component of which exactly one lives for the whole run: found or
// created on first use, kept across scene loads.
#include <mutex>
#include <string>
#include <vector>

#include "core/type_name.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace pw {

template <class T>
class Singleton : public Component {
public:
    // The one T; nullptr once a T was destroyed (the app is quitting).
    static T* instance() {
        State& s = state();
        if (s.applicationIsQuitting) {
            Log::Warning("[Singleton] Instance '" + TypeDisplayName<T>() +
                         "' already destroyed on application quit. Won't create again - "
                         "returning null.");
            return nullptr;
        }
        std::lock_guard lock(s.lock);
        if (T* existing = s.instance.get()) return existing;
        std::vector<T*> found = Engine::Current().FindObjectsOfType<T>(false);
        s.instance = found.empty() ? nullptr : found.front();
        if (found.size() > 1) {
            Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 "
                "singleton! Reopening the scene might fix it.");
            return found.front();
        }
        if (found.empty()) {
            GameObject* go = GameObject::Create("(singleton) " + TypeDisplayName<T>());
            GameObject::DontDestroyOnLoad(go);
            // Adding runs the component's Awake at once: it is ready when we return.
            T* created = go->AddComponent<T>();
            s.instance = created;
            Log::Info("[Singleton] An instance of " + TypeDisplayName<T>() +
                      " is needed in the scene, so '" + go->name +
                      "' was created with DontDestroyOnLoad.");
            return created;
        }
        Log::Info("[Singleton] Using instance already created: " +
                  found.front()->gameObject()->name);
        return found.front();
    }

    ~Singleton() override { state().applicationIsQuitting = true; }

private:
    struct State {
        Handle<T> instance;
        std::recursive_mutex lock;  // creation may ask for other singletons
        bool applicationIsQuitting = false;
        uint64_t epoch = 0;
    };
    // Per type; starts afresh with every new engine (tests run many).
    static State& state() {
        static State s;
        const uint64_t epoch = Engine::Current().epoch();
        if (s.epoch != epoch) {
            s.instance.reset();
            s.applicationIsQuitting = false;
            s.epoch = epoch;
        }
        return s;
    }
};

}  // namespace pw
