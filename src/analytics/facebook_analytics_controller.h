#pragma once
// Starts the Facebook SDK for the whole run and reports an app activation at start and
// whenever the app comes back from the background.
#include "platform/scene/registry.h"

namespace pw {

class FacebookAnalyticsController : public Component {
public:
    // The one among the loaded objects, else a new object "FacebookController" with one.
    static FacebookAnalyticsController* instance();

    // Initialises the SDK unless it is ready already, then reports the activation.
    void Awake() override;
    void OnApplicationPause(bool paused) override;

    static void Declare(TypeBuilder<FacebookAnalyticsController>& t);
};

}  // namespace pw
