#pragma once
// Shows the device's local time in the short time format of the device's culture.
#include "platform/scene/registry.h"

namespace pw {

class Text;

class SetSystemTimeText : public Component {
public:
    Handle<Text> text;
    // Show the time again every 30 seconds while the component lives.
    bool updateTime = false;
    static constexpr float kUpdateInterval = 30.0f;

    void Start() override;
    void SetTime();

    static void Declare(TypeBuilder<SetSystemTimeText>& t);

private:
    Routine KeepUpdating();
};

}  // namespace pw
