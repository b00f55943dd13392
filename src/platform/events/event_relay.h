#pragma once
// A scene event with an operation to raise it: lets scene data chain calls (a button's
// event raises a relay that several objects listen to).
#include "platform/scene/registry.h"

namespace pw {

class EventRelay : public Component {
public:
    SceneEvent<> OnInvoke;
    void Invoke() { OnInvoke.Invoke(); }
    static void Declare(TypeBuilder<EventRelay>& t) {
        t.event("OnInvoke", &EventRelay::OnInvoke).op("Invoke", &EventRelay::Invoke);
    }
};

}  // namespace pw
