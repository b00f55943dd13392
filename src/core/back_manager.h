#pragma once
// The back key goes to the topmost open panel: panels register when they open, last
// registered first.
#include <vector>

#include "core/singleton.h"
#include "platform/scene/registry.h"

namespace pw {

// A panel that closes on the back key. Implemented by components.
class IBackAction {
public:
    virtual ~IBackAction() = default;
    virtual void OnBackAction() = 0;
};

class BackManager : public Singleton<BackManager> {
public:
    // Appends the panel unless it is listed already; false when it was.
    bool RegisterObject(IBackAction* backObject);
    // Removes the panel's entry; false when there was none.
    bool UnregisterObject(IBackAction* backObject);
    // The last live entry gets OnBackAction(); entries of destroyed panels are dropped.
    void InvokeBackAction();
    size_t count() const { return backObjects.size(); }

    // The back key of this frame, on Android only.
    void Update() override;

    static void Declare(TypeBuilder<BackManager>&) {}

private:
    struct Entry {
        Handle<Component> owner;  // the panel's component, to tell when it is gone
        IBackAction* action;
    };
    std::vector<Entry> backObjects;
};

}  // namespace pw
