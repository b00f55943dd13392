#include "core/back_manager.h"

#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/log/log.h"

namespace pw {

PW_REGISTER_COMPONENT(BackManager)

bool BackManager::RegisterObject(IBackAction* backObject) {
    if (!backObject) return false;
    for (const Entry& e : backObjects)
        if (e.action == backObject && e.owner.get()) return false;
    // Only components can be told apart from their dead predecessors at the same address.
    Component* owner = dynamic_cast<Component*>(backObject);
    if (!owner) {
        Log::Error("BackManager: a back action must be a component");
        return false;
    }
    backObjects.push_back({Handle<Component>(owner), backObject});
    return true;
}

bool BackManager::UnregisterObject(IBackAction* backObject) {
    for (auto it = backObjects.begin(); it != backObjects.end(); ++it) {
        if (it->action == backObject && it->owner.get()) {
            backObjects.erase(it);
            return true;
        }
    }
    return false;
}

void BackManager::InvokeBackAction() {
    for (int i = static_cast<int>(backObjects.size()) - 1; i >= 0; --i) {
        if (!backObjects[i].owner.get()) {
            backObjects.erase(backObjects.begin() + i);
            continue;
        }
        backObjects[i].action->OnBackAction();
        return;
    }
}

void BackManager::Update() {
    // Android's back key; the desktop build stands in for the editor, where Escape is it.
    if (Device::platform() == RuntimePlatform::IPhonePlayer) return;
    if (Input::Get().backKeyDown()) InvokeBackAction();
}

}  // namespace pw
