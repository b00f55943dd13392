#pragma once
// Calls from the app frame into subsystems built on top of it (ads, install attribution).
// Each subsystem links itself at start-up; until then the calls do nothing.
#include <functional>

namespace pw {

// What the consent answer switches on and off.
class IAdsLifecycle {
public:
    virtual ~IAdsLifecycle() = default;
    virtual void InitializeAds() = 0;
    virtual void Reconfigure(bool personalised) = 0;
};

class IAttributionLifecycle {
public:
    virtual ~IAttributionLifecycle() = default;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
};

struct GameLinks {
    // Resolved at each call, so that a singleton is found (or made) only when needed.
    static inline std::function<IAdsLifecycle*()> ads;
    static inline std::function<IAttributionLifecycle*()> attribution;
};

}  // namespace pw
