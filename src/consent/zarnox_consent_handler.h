#pragma once
// Polls the consent plug-in every two seconds ("ConsentTimer") until consent is settled,
// then starts ads and attribution. One handler per run: a second one stays idle.
#include <cstdint>

#include "consent/consent_status.h"
#include "platform/scene/registry.h"
#include "timers/persistent_timer.h"

namespace pw {

class ZarnoxConsentHandler : public Component {
public:
    // The live handler, made on the Utilities object when there is none.
    static ZarnoxConsentHandler* instance();

    void Awake() override;
    void OnDestroy() override;
    // One poll of the plug-in.
    void CheckConsent();
    // Polls again from now (after the consent form was shown again).
    void Repoll();
    bool polling() const;

    static void Declare(TypeBuilder<ZarnoxConsentHandler>& t);

private:
    TimerTask timer_;
    uint64_t listener_ = 0;
    bool active_ = false;
};

}  // namespace pw
